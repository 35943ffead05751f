/*
 * Builds a fingerprint from the size, modification time and inode that stat reports, so a symbolic
 * link yields its target's.
 */
#include "core/ops/FileFingerprint.h"

#include "core/base/FileName.h"

#include <sys/stat.h>

namespace quon {

std::optional<FileFingerprint> FileFingerprint::local(const QString& path)
{
    struct stat st { };
    if (::stat(FileName::encode(path).constData(), &st) != 0)
        return std::nullopt;
    return FileFingerprint {st.st_size, st.st_mtim.tv_sec, int32_t(st.st_mtim.tv_nsec), uint64_t(st.st_ino)};
}

} // namespace quon
