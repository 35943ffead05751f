#include "app/widgets/Icons.h"

namespace quon::Icons {

namespace {

QIcon themed(const QString& themeName, const QString& ownName)
{
    return QIcon::fromTheme(themeName, QIcon(u":/icons/" + ownName));
}

} // namespace

QIcon pause()
{
    return themed(QStringLiteral("media-playback-pause"), QStringLiteral("pause.svg"));
}

QIcon play()
{
    return themed(QStringLiteral("media-playback-start"), QStringLiteral("play.svg"));
}

QIcon stop()
{
    return themed(QStringLiteral("process-stop"), QStringLiteral("stop.svg"));
}

QIcon trashSlash()
{
    return QIcon(QStringLiteral(":/icons/trash-slash.svg"));
}

QIcon warning()
{
    return QIcon(QStringLiteral(":/icons/warning.svg"));
}

} // namespace quon::Icons
