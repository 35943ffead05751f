#pragma once

#include "core/archive/ArchiveIndex.h"

#include <QFuture>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

namespace quon {

class SerialExecutor;

// The indexes of the archives used most recently, so that moving between the
// folders of one archive reads it once. An index is served again only while
// its file's modification second and size are those it was read with. An
// actor: every call runs on its own thread, one at a time, a whole read
// included. Keys are the paths as callers pass them, not normalised.
class ArchiveCache final {
public:
    static constexpr int limit = 4;

    struct Stamp {
        int64_t mtime = 0; // whole seconds
        int64_t size = 0;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    ArchiveCache();
    ~ArchiveCache();
    ArchiveCache(const ArchiveCache&) = delete;
    ArchiveCache& operator=(const ArchiveCache&) = delete;

    static ArchiveCache& shared();

    // The archive's index, cached or read anew; ArchiveError when the file
    // cannot be examined or read (the cache then stays as it was).
    QFuture<ArchiveIndex> index(const QString& archive);
    // The rows of the folder `inside` ("" for the root); entryNotFound with
    // `inside` when the archive has no such folder.
    QFuture<QList<FileEntry>> entries(const QString& archive, const QString& inside);
    QFuture<void> forget(const QString& archive);
    // The cached archives, least recently used first.
    QFuture<QStringList> order();

private:
    struct Cached {
        Stamp stamp;
        ArchiveIndex index;
    };

    ArchiveIndex indexNow(const QString& archive);
    void touch(const QString& archive);
    static Stamp stamp(const QString& path);

    QHash<QString, Cached> m_indexes;
    QStringList m_order;
    std::unique_ptr<SerialExecutor> m_executor; // last: it goes first, with its queue
};

} // namespace quon
