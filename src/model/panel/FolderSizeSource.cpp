/*
 * Forwards a panel's size queries to one of two shared caches. forPlace picks the cache and
 * decides whether a host goes with it. With a host, measure hands the cache a function that lists
 * folders through that host's provider; without one, the cache walks by its own means.
 */
#include "model/panel/FolderSizeSource.h"

#include "core/base/Background.h"
#include "core/base/Then.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/FileSystems.h"

#include <stdexcept>

namespace quon {

CacheSizeSource::CacheSizeSource(DirectorySizeCache& cache, std::optional<RemoteHost> host)
    : m_cache(cache), m_host(std::move(host))
{
}

SizeSourceHandle CacheSizeSource::forPlace(const VirtualPath& place)
{
    if (place.isLocal())
        return std::make_shared<CacheSizeSource>(DirectorySizeCache::shared(), std::nullopt);
    if (place.isRoot() && !place.isInsideArchive())
        return std::make_shared<CacheSizeSource>(DirectorySizeCache::root(), place.remote);
    return nullptr;
}

QFuture<QHash<QString, DirectorySizeState>> CacheSizeSource::states(const QStringList& paths)
{
    return m_cache.states(paths);
}

QFuture<DirectorySizeState> CacheSizeSource::measure(const QString& path)
{
    QFuture<qint64> size;
    if (m_host) {
        // The host is copied into the function, so listing can go on after this source is gone.
        size = m_cache.size(path, [host = *m_host](const QString& folder) {
            const ProviderHandle provider = FileSystems::provider(VirtualPath(host, folder), nullptr);
            // A missing provider becomes a failed future, so it travels the same way as a failed
            // listing.
            if (!provider)
                return QtFuture::makeExceptionalFuture<QList<FileEntry>>(
                    std::make_exception_ptr(std::runtime_error("no file system for root mode")));
            return provider->list(VirtualPath(host, folder));
        });
    } else {
        size = m_cache.size(path);
    }
    // The walk's answer carries no flag; the cache's record of it does.
    return thenInBackground(size, [cache = &m_cache, path](qint64 bytes) {
        // The record may be absent by now; the total then counts as complete.
        const std::optional<DirectoryTotal> total = awaitOnPool(cache->known(path));
        return DirectorySizeState::known(bytes, total && total->partial);
    });
}

QFuture<void> CacheSizeSource::forget(const QString& path)
{
    return m_cache.forget(path);
}

} // namespace quon
