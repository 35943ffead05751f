/*
 * Paints one row of the command list and tells the view how tall that row is. Both methods build
 * the height from the same fonts, gap and margin, so a change to the vertical layout in one has to
 * be matched in the other, or lines overlap or get cut. The title arrives as the item's display
 * text, while the key, the detail and the enabled state come through roles of CommandListModel.
 */
#include "views/commands/CommandRowDelegate.h"

#include "model/commands/CommandListModel.h"
#include "widgets/ViewStyle.h"

#include <QApplication>
#include <QPainter>

namespace quon {

namespace {

constexpr int padding = 6; // left and right
constexpr int rowMargin = 3; // above and below
constexpr int lineGap = 2;
constexpr double disabledOpacity = 0.45;

QFont titleFont(const QStyleOptionViewItem& option)
{
    return option.font;
}

QFont detailFont()
{
    return ViewStyle::font(12);
}

QFont keyFont()
{
    return ViewStyle::monospace(13);
}

} // namespace

QSize CommandRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const int height = QFontMetrics(titleFont(option)).height() + lineGap + QFontMetrics(detailFont()).height();
    return {option.rect.width(), height + 2 * rowMargin};
}

void CommandRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const
{
    QStyleOptionViewItem option = given;
    initStyleOption(&option, index);
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    // Filled before the opacity drops, so a selected row that is disabled keeps a full highlight
    // and only its texts fade.
    if (selected)
        painter->fillRect(option.rect, palette.color(QPalette::Highlight));
    if (!index.data(CommandListModel::enabledRole).toBool())
        painter->setOpacity(disabledOpacity);

    QColor strong = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QColor soft = selected ? QColor(255, 255, 255) : palette.color(QPalette::Text);
    soft.setAlphaF(selected ? 0.92f : 0.72f);

    const QRect area = option.rect.adjusted(padding, rowMargin, -padding, -rowMargin);
    const QString key = index.data(CommandListModel::keyRole).toString();
    int keyWidth = 0;
    if (!key.isEmpty()) {
        painter->setFont(keyFont());
        painter->setPen(soft);
        // The key takes its width first and the texts are elided to the rest. In an area from x =
        // 6 to 393, a key 30 wide reserves 42, so it spans 352 to 393 and the texts end at 351;
        // the + 1 below is there because QRect::right() is the last pixel inside.
        keyWidth = QFontMetrics(keyFont()).horizontalAdvance(key) + 2 * padding;
        const QFontMetrics titleMetrics(titleFont(option));
        // On the title's line, as the text baselines line up.
        const QRect keyRect(area.right() - keyWidth + 1, area.top(), keyWidth, titleMetrics.height());
        painter->drawText(keyRect, Qt::AlignRight | Qt::AlignVCenter, key);
    }
    const QRect text = area.adjusted(0, 0, -keyWidth, 0);
    const QFontMetrics titleMetrics(titleFont(option));
    painter->setFont(titleFont(option));
    painter->setPen(strong);
    painter->drawText(QRect(text.left(), text.top(), text.width(), titleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, titleMetrics.elidedText(option.text, Qt::ElideRight, text.width()));
    const QFontMetrics detailMetrics(detailFont());
    painter->setFont(detailFont());
    painter->setPen(soft);
    const QString detail = index.data(CommandListModel::detailRole).toString();
    painter->drawText(
        QRect(text.left(), text.top() + titleMetrics.height() + lineGap, text.width(), detailMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, detailMetrics.elidedText(detail, Qt::ElideRight, text.width()));
    painter->restore();
}

} // namespace quon
