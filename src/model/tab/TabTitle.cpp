#include "model/tab/TabTitle.h"

namespace quon::TabTitle {

QString abbreviatingHome(const QString& path, const QString& home)
{
    if (home.isEmpty() || home == u"/")
        return path;
    if (path == home)
        return QStringLiteral("~");
    if (path.startsWith(home) && path.size() > home.size() && path[home.size()] == u'/')
        return u'~' + path.mid(home.size());
    return path;
}

} // namespace quon::TabTitle
