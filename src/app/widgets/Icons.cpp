/*
 * Builds the icons, from the desktop theme with a bundled picture to fall back on or from the
 * bundled picture alone.
 */
#include "app/widgets/Icons.h"

namespace quon::Icons {

namespace {

// QIcon::fromTheme returns its second argument when the theme lacks the name, so ownName must
// match a file under :/icons/, extension included.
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

QIcon audio()
{
    return themed(QStringLiteral("audio-x-generic"), QStringLiteral("music.svg"));
}

QIcon moveUp()
{
    return themed(QStringLiteral("go-up"), QStringLiteral("arrow-up.svg"));
}

QIcon moveDown()
{
    return themed(QStringLiteral("go-down"), QStringLiteral("arrow-down.svg"));
}

QIcon remove()
{
    return themed(QStringLiteral("list-remove"), QStringLiteral("minus.svg"));
}

QIcon add()
{
    return themed(QStringLiteral("list-add"), QStringLiteral("plus.svg"));
}

// Skips the theme lookup, so the bundled picture is used whatever the desktop theme offers.
QIcon trashSlash()
{
    return QIcon(QStringLiteral(":/icons/trash-slash.svg"));
}

QIcon warning()
{
    return QIcon(QStringLiteral(":/icons/warning.svg"));
}

} // namespace quon::Icons
