/*
 * Tells what is at a path by lstat, which looks at a link itself and not at its target. When lstat
 * fails for whatever reason, the answer is false.
 */
#include "core/fs/PathProbe.h"

#include "core/base/FileName.h"

#include <sys/stat.h>

namespace quon::PathProbe {

bool occupied(const QString& path)
{
    struct stat info { };
    return ::lstat(FileName::encode(path).constData(), &info) == 0;
}

bool isRegularFile(const QString& path)
{
    struct stat info { };
    return ::lstat(FileName::encode(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace quon::PathProbe
