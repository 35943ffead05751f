#pragma once

#include "core/fs/BulkLister.h"
#include "core/fs/FileSystems.h"
#include "core/fs/LocalFileSystem.h"
#include "core/ops/FileOperator.h"

#include <memory>

namespace quon::test {

// No SFTP server takes part: every host's paths are this machine's, served by the
// local provider, so the rules for places on a host can be seen at work.
inline void serveHostsFromLocalDisk()
{
    auto local = std::make_shared<LocalFileSystem>(std::make_shared<BulkLister>(), std::make_shared<FileOperator>());
    FileSystems::installRemote([local](const RemoteHost&) { return local; });
}

inline void stopServingHosts()
{
    FileSystems::installRemote({});
}

} // namespace quon::test
