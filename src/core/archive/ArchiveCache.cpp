/*
 * Keeps parsed indexes in a hash, next to a list that holds their order of use. Public calls post
 * lambdas to one serial executor, and the hash and the list are touched only inside those lambdas,
 * so neither needs a lock. Listing a folder uses the same lookup as fetching a whole index, so
 * both refresh the order and can evict.
 */
#include "core/archive/ArchiveCache.h"

#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "core/base/SerialExecutor.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace quon {

ArchiveCache::ArchiveCache() : m_executor(std::make_unique<SerialExecutor>("quon-archives")) { }

ArchiveCache::~ArchiveCache() = default;

ArchiveCache& ArchiveCache::shared()
{
    static ArchiveCache cache;
    return cache;
}

QFuture<ArchiveIndex> ArchiveCache::index(const QString& archive)
{
    return m_executor->run([this, archive] { return indexNow(archive); });
}

QFuture<QList<FileEntry>> ArchiveCache::entries(const QString& archive, const QString& inside)
{
    return m_executor->run([this, archive, inside] {
        const auto rows = indexNow(archive).entries(inside);
        if (!rows)
            throw ArchiveError::entryNotFound(inside);
        return *rows;
    });
}

QFuture<void> ArchiveCache::forget(const QString& archive)
{
    return m_executor->run([this, archive] {
        m_indexes.remove(archive);
        m_order.removeAll(archive);
    });
}

QFuture<QStringList> ArchiveCache::order()
{
    return m_executor->run([this] { return m_order; });
}

ArchiveIndex ArchiveCache::indexNow(const QString& archive)
{
    // Taken before the read: if the file's second or size changes meanwhile, the stored stamp is
    // outdated and the next call reads again.
    const Stamp now = stamp(archive);
    const auto cached = m_indexes.constFind(archive);
    if (cached != m_indexes.cend() && cached->stamp == now) {
        touch(archive);
        return cached->index;
    }
    ArchiveIndex read = ArchiveIndex::read(archive);
    m_indexes.insert(archive, Cached {now, read});
    touch(archive);
    // The archive just touched is last in the list, so a fifth one evicts the oldest, not itself.
    while (m_order.size() > limit)
        m_indexes.remove(m_order.takeFirst());
    return read;
}

void ArchiveCache::touch(const QString& archive)
{
    // Removing first keeps each path listed once: a, b, c touched with a becomes b, c, a.
    m_order.removeAll(archive);
    m_order.append(archive);
}

ArchiveCache::Stamp ArchiveCache::stamp(const QString& path)
{
    struct stat info { };
    if (::stat(FileName::encode(path).constData(), &info) != 0)
        throw ArchiveError::cannotOpen(path, QString::fromLocal8Bit(::strerror(errno)));
    return {int64_t(info.st_mtim.tv_sec), int64_t(info.st_size)};
}

} // namespace quon
