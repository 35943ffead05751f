#pragma once

#include "core/fs/FileEntry.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace quon {

// "3 files, 2 directories" and the files' bytes, which leave folders' contents out.
struct EntryCounts {
    Q_DECLARE_TR_FUNCTIONS(EntryCounts)

public:
    QString text;
    qint64 fileBytes = 0;
    qsizetype files = 0;

    static EntryCounts of(const QList<FileEntry>& entries);
};

} // namespace quon
