#pragma once

#include "core/fs/DirectorySizeState.h"
#include "core/fs/VirtualPath.h"

#include <QFuture>
#include <QHash>
#include <QStringList>
#include <functional>
#include <memory>

namespace quon {

class DirectorySizeCache;

// The folder-size cache of one size scope, as a panel uses it.
class FolderSizeSource {
public:
    virtual ~FolderSizeSource() = default;

    // The states of the paths that have one.
    virtual QFuture<QHash<QString, DirectorySizeState>> states(const QStringList& paths) = 0;
    // Walks the folder unless measured in this run: a known state, partial
    // when something below it could not be read.
    virtual QFuture<DirectorySizeState> measure(const QString& path) = 0;
    // Drops the totals of `path` and of everything below it.
    virtual QFuture<void> forget(const QString& path) = 0;
};

using SizeSourceHandle = std::shared_ptr<FolderSizeSource>;
// The scope serving a place; null where folders have no sizes.
using SizeScope = std::function<SizeSourceHandle(const VirtualPath& place)>;

// A scope's DirectorySizeCache: local folders walked on the disk, or, with a
// host, listed through that host's file system (root mode).
class CacheSizeSource final : public FolderSizeSource {
public:
    CacheSizeSource(DirectorySizeCache& cache, std::optional<RemoteHost> host);

    // The user's cache for plain local folders, the root cache for root
    // places, nothing inside archives and on other hosts.
    static SizeSourceHandle forPlace(const VirtualPath& place);

    QFuture<QHash<QString, DirectorySizeState>> states(const QStringList& paths) override;
    QFuture<DirectorySizeState> measure(const QString& path) override;
    QFuture<void> forget(const QString& path) override;

private:
    DirectorySizeCache& m_cache;
    std::optional<RemoteHost> m_host;
};

} // namespace quon
