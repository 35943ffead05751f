#include "core/ops/LocalCopyScratch.h"

#include "core/base/FileName.h"
#include "core/fs/Scratch.h"
#include "core/ops/FileOperationError.h"

#include <cerrno>
#include <sys/stat.h>

namespace quon::LocalCopyScratch {

QString make()
{
    const QString root = Scratch::path(prefix.toString(), Scratch::temporary());
    if (::mkdir(FileName::encode(root).constData(), 0700) != 0)
        throw FileOperationError::failed(root, errno);
    return root;
}

void sweep(double age)
{
    const QString folder = Scratch::temporary();
    for (const QString& leftover : Scratch::leftovers(prefix.toString(), folder, age))
        Scratch::remove(leftover, prefix.toString(), folder);
}

} // namespace quon::LocalCopyScratch
