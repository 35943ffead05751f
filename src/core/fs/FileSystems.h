#pragma once

#include "core/fs/WritableFileSystem.h"

#include <functional>
#include <memory>

namespace quon {

using ProviderHandle = std::shared_ptr<const FileSystemProvider>;
using WritableHandle = std::shared_ptr<const WritableFileSystem>;

// Chooses the provider of a place: the remote provider for a path with a host
// (root mode included), the archive provider inside an archive, else the
// caller's own local provider, handed back as it is. Never fails.
class FileSystems {
public:
    FileSystems() = delete;

    static ProviderHandle provider(const VirtualPath& path, const WritableHandle& local);
    // Nothing for a read-only place (inside an archive).
    static WritableHandle writable(const VirtualPath& path, const WritableHandle& local);

    // The remote and archive subsystems install how their providers are made; a
    // kind of place whose maker is not installed has no provider (nothing).
    using RemoteMaker = std::function<WritableHandle(const RemoteHost&)>;
    using ArchiveMaker = std::function<ProviderHandle()>;
    static void installRemote(RemoteMaker remote);
    static void installArchive(ArchiveMaker archive);
};

} // namespace quon
