#include "views/filelist/ThumbnailItemDelegate.h"

#include "core/base/ControlPictures.h"
#include "model/filelist/EntryIcons.h"
#include "model/filelist/FileTableModel.h"
#include "model/filelist/ThumbnailCache.h"
#include "model/settings/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace quon {

namespace {

constexpr int padding = 6, labelGap = 4, labelInset = 3, radius = 6;

} // namespace

ThumbnailItemDelegate::ThumbnailItemDelegate(ThumbnailCache& cache, QObject* parent)
    : QStyledItemDelegate(parent), m_cache(cache)
{
}

QSize ThumbnailItemDelegate::itemSize(int size, const QFont& font)
{
    const int line = int(std::ceil(QFontMetricsF(font).height()));
    // For a size of 128 and a 17 pixel line this gives 144 by 178: 34 for two lines, 4 for the
    // gap, 128 for the picture and 12 around them. Small pictures still get 80 across, to leave
    // room for the name.
    return {std::max(80, size + 16), 2 * line + 4 + size + 12};
}

QSize ThumbnailItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return itemSize(m_size, option.font);
}

// Null means the cache has no picture yet. The pointer leads into the hash, so it holds only until
// the next insertion or forgetPixmaps.
const QPixmap* ThumbnailItemDelegate::pixmap(const QString& name) const
{
    auto it = m_pixmaps.find(name);
    if (it == m_pixmaps.end()) {
        const std::optional<QImage> image = m_cache.thumbnail(name);
        if (!image)
            return nullptr;
        it = m_pixmaps.insert(name, QPixmap::fromImage(*image));
    }
    return &*it;
}

QStringList ThumbnailItemDelegate::labelLines(const QString& name, const QFont& font, int width)
{
    QTextLayout layout(name, font);
    QTextOption wrapping(Qt::AlignHCenter);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == 1) { // the second line takes the rest, shortened in the middle
            // The text is taken from where the second line starts to the end of the name, not just
            // what would fit, so the elided line still shows how the name ends.
            lines.append(QFontMetrics(font).elidedText(name.mid(line.textStart()), Qt::ElideMiddle, width));
            break;
        }
        // A line broken at a space keeps that space, which would push the centred text off the
        // middle.
        lines.append(name.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

void ThumbnailItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    auto* model = qobject_cast<FileTableModel*>(const_cast<QAbstractItemModel*>(index.model()));
    const FileEntry* entry = model ? model->entry(index.row()) : nullptr;
    if (!entry)
        return;
    const QWidget* widget = option.widget;
    const bool selected = option.state & QStyle::State_Selected;
    const bool marked = model->isMarked(index.row());
    const QRect box = option.rect.adjusted(1, 1, -1, -1);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QColor fill;
    // Selection wins over a mark for the fill, while the mark wins for the ink below, so an item
    // that is both still shows both.
    if (selected)
        fill = (m_panelActive ? Theme::selection() : Theme::selectionInactive()).resolve(widget->palette());
    else if (marked) {
        fill = Theme::marked().resolve(widget->palette());
        fill.setAlphaF(0.16f);
    }
    QPainterPath shape;
    shape.addRoundedRect(box, radius, radius);
    if (fill.isValid())
        painter->fillPath(shape, fill);
    if (index.row() == m_dropRow)
        painter->strokePath(shape, QPen(Theme::selection().resolve(widget->palette()), 2));

    const QRect picture(box.left() + (box.width() - m_size) / 2, box.top() + padding, m_size, m_size);
    QColor ink;
    if (marked)
        ink = Theme::marked().resolve(widget->palette());
    else if (selected && m_panelActive)
        ink = Qt::white;
    else
        ink = widget ? widget->palette().color(QPalette::Text) : Qt::black;

    const QPixmap* pixmap = this->pixmap(entry->name);
    if (pixmap) {
        // The longer side fills the square and the other follows: a 256 by 128 thumbnail is drawn
        // at 128 by 64 in a square of 128.
        const QSize fitted = pixmap->size().scaled(picture.size(), Qt::KeepAspectRatio);
        const QRect target(picture.center().x() - fitted.width() / 2, picture.center().y() - fitted.height() / 2,
            fitted.width(), fitted.height());
        painter->drawPixmap(target, *pixmap);
    } else {
        const bool parentRow = entry->name == u"..";
        const std::optional<QString> path = parentRow ? std::nullopt : model->value().actions.pathForRow(index.row());
        // Loading starts from painting, so items never scrolled into view cost nothing. Folders
        // and the parent row are not asked for.
        if (path && !entry->isDirectory())
            m_cache.load(*path, entry->name, widget ? widget->devicePixelRatioF() : 1);
        const QIcon icon = parentRow ? QIcon() : EntryIcons::icon(*entry);
        const QRect standIn = picture.adjusted(m_size / 5, m_size / 5, -m_size / 5, -m_size / 5);
        if (!icon.isNull()) {
            icon.paint(painter, picture);
        } else if (parentRow) {
            QFont big = option.font;
            big.setPixelSize(std::max(m_size / 2, 8));
            painter->setFont(big);
            painter->setPen(ink);
            painter->drawText(picture, Qt::AlignCenter, QStringLiteral("↰"));
        } else {
            EntryIcons::paintStandIn(*painter, standIn, *entry, ink);
        }
    }

    painter->setFont(option.font);
    painter->setPen(ink);
    const int lineHeight = int(std::ceil(QFontMetricsF(option.font).height()));
    const int width = box.width() - 2 * labelInset;
    // QRect's bottom is its last row of pixels, hence the extra 1 before the gap.
    int y = picture.bottom() + 1 + labelGap;
    // Only the label uses the displayable form of the name; the pixmap and the cache are looked up
    // by the real one.
    for (const QString& line : labelLines(ControlPictures::shown(entry->name), option.font, width)) {
        painter->drawText(
            QRect(box.left() + labelInset, y, width, lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += lineHeight;
    }
    painter->restore();
}

} // namespace quon
