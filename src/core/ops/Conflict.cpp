/*
 * Fills one side of a clash from given values or from a stat result, and takes its name from the
 * path.
 */
#include "core/ops/Conflict.h"

namespace quon {

Conflict::Side::Side(QString path, int64_t size, int64_t modified, bool isDirectory)
    : path(std::move(path)), size(size), modified(modified), isDirectory(isDirectory)
{
}

Conflict::Side::Side(const QString& localPath, const struct stat& info)
    : path(localPath), size(S_ISDIR(info.st_mode) ? 0 : int64_t(info.st_size)), modified(int64_t(info.st_mtim.tv_sec)),
      isDirectory(S_ISDIR(info.st_mode))
{
}

QString Conflict::Side::name() const
{
    QStringView view(path);
    // "/a/b/" gives "b", while "/" keeps its one character and is returned whole.
    while (view.size() > 1 && view.endsWith(u'/'))
        view.chop(1);
    const qsizetype slash = view.lastIndexOf(u'/');
    return (slash < 0 || view.size() == 1 ? view : view.mid(slash + 1)).toString();
}

} // namespace quon
