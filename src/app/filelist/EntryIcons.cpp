/*
 * Finds a row's icon by way of its MIME type and keeps it per extension, so a long list asks the
 * theme once for each extension. Directories branch off first and share one icon.
 */
#include "app/filelist/EntryIcons.h"

#include <QHash>
#include <QMimeDatabase>

namespace quon {

namespace {

QIcon themed(const QMimeType& type)
{
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    return icon;
}

// The part after the last dot, in lower case: "a.tar.GZ" gives "gz". A leading dot doesn't count,
// so ".profile" has none.
QString extension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot > 0 ? name.mid(dot + 1).toLower() : QString();
}

} // namespace

QIcon EntryIcons::folder()
{
    static const QIcon icon = themed(QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")));
    return icon;
}

QIcon EntryIcons::icon(const FileEntry& entry)
{
    if (entry.isDirectory())
        return folder();
    static QHash<QString, QIcon> byExtension;
    const QString ext = extension(entry.name);
    if (const auto it = byExtension.constFind(ext); it != byExtension.constEnd())
        return *it;
    const QMimeDatabase types;
    // Names without an extension share one cache entry under the empty key, so they get a fixed
    // type; otherwise the first such name, say a Makefile, would set the icon for all of them.
    const QMimeType type = ext.isEmpty() ? types.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                         : types.mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
    const QIcon icon = themed(type);
    byExtension.insert(ext, icon);
    return icon;
}

QString EntryIcons::sign(const FileEntry& entry)
{
    if (entry.isDirectory())
        return QStringLiteral("▸");
    if (entry.isSymlink)
        return QStringLiteral("↪");
    return QStringLiteral("·");
}

} // namespace quon
