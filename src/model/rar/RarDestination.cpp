#include "model/rar/RarDestination.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <sys/stat.h>

namespace quon {

std::variant<QString, RarDestination::Problem> RarDestination::archivePath(
    const QString& directory, const QString& name)
{
    const QString folder = PathText::expandingTilde(directory.trimmed());
    struct stat info { };
    if (folder.isEmpty() || ::stat(FileName::encode(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        //: Problem line of the RAR sheet; %1 is the folder exactly as typed.
        return Problem {tr("No such directory: %1").arg(directory)};
    QString leaf = name.trimmed();
    if (leaf.isEmpty())
        return Problem {};
    // ":" is an ordinary character in Linux names; NUL can never be one.
    if (leaf.contains(u'/') || leaf.contains(QChar(0)) || leaf == u"." || leaf == u"..")
        //: Problem line of the RAR sheet; %1 is the name as typed, trimmed.
        return Problem {tr("Not a usable name: %1").arg(leaf)};
    if (!leaf.endsWith(QLatin1String(".rar"), Qt::CaseInsensitive))
        leaf += QStringLiteral(".rar");
    const QString path = PathText::appendingComponent(folder, leaf);
    // lstat: a dangling link is there too, and rar must never write through it.
    if (::lstat(FileName::encode(path).constData(), &info) == 0)
        //: Problem line of the RAR sheet; %1 is the archive's file name.
        return Problem {tr("Something named %1 is already there.").arg(leaf)};
    return path;
}

} // namespace quon
