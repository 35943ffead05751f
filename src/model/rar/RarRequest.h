#pragma once

#include "core/archive/RarArchiver.h"
#include "core/fs/FileEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QUuid>

namespace quon {

// A RAR archive the user is about to make from a panel's items: what the RAR
// sheet opens with. Immutable once raised.
struct RarRequest {
    Q_DECLARE_TR_FUNCTIONS(RarRequest)

public:
    QUuid id;
    QString binary; // the rar tool that was found
    QStringList paths; // the items' absolute paths
    QList<FileEntry> entries; // their rows, in the same order
    QString directory; // the proposed folder of the archive
    QString name; // the proposed file name
    RarArchiver::Options options;

    // "Add report.pdf to a RAR archive", "Add 3 files, 2 directories (1,200 bytes) to a RAR archive".
    QString headline() const;
};

} // namespace quon
