/*
 * Finds a row's icon by way of its MIME type and the icon theme, and draws a simple shape for
 * callers that got a null icon. icon sends directories to folder and looks up everything else by
 * extension in a static table, filled on first use. These statics are not locked, which is why the
 * calls must stay on one thread.
 */
#include "model/filelist/EntryIcons.h"

#include "model/base/Symbol.h"

#include <QHash>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>

namespace quon {

namespace {

QIcon themed(const QMimeType& type)
{
    QIcon icon = QIcon::fromTheme(type.iconName());
    // The type's own icon may be missing from the theme while the broader one for its kind exists;
    // if both are missing the result is null.
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    return icon;
}

QString extension(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at position 0 does not count: ".profile" has no extension, "a.tar.GZ" gives "gz".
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
    const QMimeType type = ext.isEmpty() ? types.mimeTypeForName(QStringLiteral("application/octet-stream"))
                                         : types.mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
    const QIcon icon = themed(type);
    // Null icons are stored as well, so a theme without the icon is not searched again for each
    // row.
    byExtension.insert(ext, icon);
    return icon;
}

void EntryIcons::paintStandIn(QPainter& painter, const QRectF& box, const FileEntry& entry, const QColor& colour)
{
    if (entry.isDirectory()) {
        Symbols::paint(painter, box, Symbol::folder, colour);
        return;
    }
    // A page with a folded corner, three quarters as wide as it is high.
    const qreal height = box.height() * 0.9, width = height * 0.75, fold = width * 0.3;
    const QRectF page(box.center().x() - width / 2, box.center().y() - height / 2, width, height);
    QPainterPath outline;
    outline.moveTo(page.topLeft());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.bottomRight());
    outline.lineTo(page.bottomLeft());
    outline.closeSubpath();
    // The fold is a second, open subpath: both its ends already lie on the outline, so closing it
    // would only draw the slanted edge twice.
    outline.moveTo(page.right() - fold, page.top());
    outline.lineTo(page.right() - fold, page.top() + fold);
    outline.lineTo(page.right(), page.top() + fold);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The line grows with the box, 2 wide at a height of 32, but never gets thinner than 1.
    painter.setPen(QPen(colour, std::max(1.0, box.height() / 16), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

} // namespace quon
