/*
 * Makes, disarms and sweeps the scratch folders for local copies; make and sweep share one prefix
 * and parent folder, which is how leftovers are found again.
 */
#include "core/ops/LocalCopyScratch.h"

#include "core/base/FileName.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"

#include <cerrno>
#include <ftw.h>
#include <sys/stat.h>

namespace quon::LocalCopyScratch {

QString make()
{
    const QString root = Scratch::path(prefix.toString(), Scratch::temporary());
    // mkdir fails on an existing path, so a folder made by someone else is not taken over.
    if (::mkdir(FileName::encode(root).constData(), 0700) != 0)
        throw FileOperationError::failed(root, errno);
    return root;
}

namespace {

int disarmOne(const char* path, const struct stat* info, int type, struct FTW*)
{
    // The mask clears only the execute bits: 0755 becomes 0644.
    if (type == FTW_F && S_ISREG(info->st_mode) && (info->st_mode & 0111) != 0)
        ::chmod(path, info->st_mode & 07666);
    // Zero keeps nftw walking, even after a failed chmod.
    return 0;
}

} // namespace

void disarm(const QString& path)
{
    ::nftw(FileName::encode(path).constData(), disarmOne, 32, FTW_PHYS);
}

void sweep(double age)
{
    const QString folder = Scratch::temporary();
    for (const QString& leftover : Scratch::leftovers(prefix.toString(), folder, age))
        Scratch::remove(leftover, prefix.toString(), folder);
}

} // namespace quon::LocalCopyScratch
