/*
 * Picks the provider for a path and keeps the two installed makers that create remote and archive
 * providers. The makers sit in one mutex-guarded object, and a lookup copies a maker out under the
 * lock and calls it afterwards.
 */
#include "core/fs/FileSystems.h"

#include <mutex>

namespace quon {

namespace {

struct Makers {
    std::mutex lock;
    FileSystems::RemoteMaker remote;
    FileSystems::ArchiveMaker archive;
};

Makers& makers()
{
    static Makers installed;
    return installed;
}

// `maker` must be a member of makers(), as that is what the lock guards. The copy is made before
// the guard is released, so a slow maker holds up no other lookup.
template<typename Maker> Maker copyOf(const Maker& maker)
{
    std::lock_guard guard(makers().lock);
    return maker;
}

} // namespace

ProviderHandle FileSystems::provider(const VirtualPath& path, const WritableHandle& local)
{
    // The host is tested first: a path with both a host and an inside part goes to the remote
    // maker.
    if (path.remote || !path.inside)
        return writable(path, local);
    const auto archive = copyOf(makers().archive);
    return archive ? archive() : nullptr;
}

WritableHandle FileSystems::writable(const VirtualPath& path, const WritableHandle& local)
{
    if (path.remote) {
        const auto remote = copyOf(makers().remote);
        return remote ? remote(*path.remote) : nullptr;
    }
    return path.inside ? nullptr : local;
}

void FileSystems::installRemote(RemoteMaker remote)
{
    std::lock_guard guard(makers().lock);
    makers().remote = std::move(remote);
}

void FileSystems::installArchive(ArchiveMaker archive)
{
    std::lock_guard guard(makers().lock);
    makers().archive = std::move(archive);
}

} // namespace quon
