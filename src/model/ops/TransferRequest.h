#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"
#include "model/ops/FileAction.h"

#include <QCoreApplication>
#include <QList>
#include <QUuid>

namespace quon {

// A copy or move waiting for its destination: what the destination sheet is
// opened with. Immutable once raised.
struct TransferRequest {
    Q_DECLARE_TR_FUNCTIONS(TransferRequest)

public:
    QUuid id;
    FileAction action = FileAction::copy; // copy or move
    QList<VirtualPath> sources;
    QList<FileEntry> entries; // the sources' rows, named by their last component
    VirtualPath sourceDirectory; // bare names resolve against it
    VirtualPath destination; // the other panel's folder

    // "Copy" or "Move", the confirming button.
    QString verb() const;
    // The destination's display text, for one item followed by its name.
    QString initialText() const;
    // "Copy report.txt", "Move 3 files, 2 directories (1,234 bytes)".
    QString headline() const;
};

} // namespace quon
