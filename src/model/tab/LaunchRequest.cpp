#include "model/tab/LaunchRequest.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <sys/stat.h>

namespace quon {

bool LaunchRequest::launches(const QString& path)
{
    struct stat info { };
    if (::stat(FileName::encode(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    return (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0 || path.endsWith(u".desktop");
}

QString LaunchRequest::title() const
{
    if (paths.size() == 1)
        //: Title of the question before opening a program; %1 is its name.
        return tr("Run “%1”?").arg(PathText::lastComponent(paths.first()));
    //: Title of the question before opening programs; %1 is how many.
    return tr("Run %1 programs?").arg(paths.size());
}

QString LaunchRequest::message() const
{
    //: Warning before opening programs or desktop launchers.
    return tr("Opening these runs them as programs with your rights. Run them only if you trust where they come "
              "from.");
}

QString LaunchRequest::verb() const
{
    //: Button confirming that programs are run.
    return tr("Run");
}

} // namespace quon
