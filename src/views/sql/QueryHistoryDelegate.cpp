/*
 * Paints the rows of the query history and handles the mouse on them without a widget per row:
 * everything is worked out from the row's rectangle. layOut divides the info line for both paint
 * and helpEvent, so a tooltip answers exactly where its item is drawn, and copyButtonRect does the
 * same for painting, tooltips and clicks. sizeHint and paint take the number of statement lines
 * from the list and must add up the same paddings, or the text would leave its row.
 */
#include "views/sql/QueryHistoryDelegate.h"

#include "model/base/Symbol.h"
#include "model/sql/QueryHistoryList.h"
#include "widgets/ViewStyle.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace quon {

namespace {

constexpr int sidePadding = 10;
constexpr int topPadding = 7;
constexpr int lineGap = 4; // between the info line and the statement
constexpr int itemGap = 6; // between the info line's items
constexpr int badgeSidePadding = 5;
constexpr int badgeTopPadding = 1;
constexpr int copySide = 16;
// A line longer than a row could show is cut before it is measured.
constexpr qsizetype measuredLineLimit = 400;

QFont infoFont()
{
    return ViewStyle::font(13);
}

QFont badgeFont()
{
    return ViewStyle::font(12, QFont::DemiBold);
}

QFont statementFont()
{
    return ViewStyle::monospace(14);
}

int infoHeight()
{
    // The taller of the info text and the padded badge: with fonts 16 and 15 high, the badge's 15
    // + 2 wins and the line is 17.
    return std::max(QFontMetrics(infoFont()).height(), QFontMetrics(badgeFont()).height() + 2 * badgeTopPadding);
}

// The cast is unchecked: the index must be valid and its model the list itself, not a proxy over
// it.
const QueryHistoryList& listOf(const QModelIndex& index)
{
    return *static_cast<const QueryHistoryList*>(index.model());
}

QColor kindColour(SQLLogEntry::Kind kind)
{
    switch (kind) {
    case SQLLogEntry::Kind::browse:
        return QColor(0x1f, 0x7a, 0xf0);
    case SQLLogEntry::Kind::change:
        return QColor(0xf0, 0x8a, 0x10);
    case SQLLogEntry::Kind::editor:
        return QColor(0xa0, 0x4c, 0xd8);
    case SQLLogEntry::Kind::catalog:
        return QColor(0x8e, 0x8e, 0x93);
    }
    return {};
}

// The locale's time with seconds and without its zone.
QString timeText(const QDateTime& date)
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // In Qt's time formats t stands for the zone: "HH:mm:ss t" becomes "HH:mm:ss ", and trimming
    // drops the space left behind.
    format.remove(QLatin1Char('t'));
    return QLocale().toString(date.time(), format.trimmed());
}

// The statement's first lines as a row shows them.
QStringList shownLines(const QString& sql, int count)
{
    QStringList lines;
    // Stops at `count` lines or at the end of the text. "a\nb\nc" with a count of 2 gives "a" and
    // "b"; an empty statement gives one empty line. The cut shortens only the copy, as the next
    // line starts after the real line break.
    for (qsizetype from = 0; lines.size() < count;) {
        const qsizetype end = sql.indexOf(u'\n', from);
        lines.append(sql.mid(from, std::min(end < 0 ? sql.size() - from : end - from, measuredLineLimit)));
        if (end < 0)
            break;
        from = end + 1;
    }
    return lines;
}

// The error's place on the info line, where it is painted and its tooltip shows.
struct InfoLayout {
    QRect badge;
    QRect time;
    QRect place;
    QRect result;
    QRect duration;
    QRect copy;
};

// Badge and time are set from the left, copy button and duration from the right. The result takes
// what it needs up to half of the space between, and the place gets the rest. With the place
// starting at 150 and the duration at 456, 300 pixels are free: a long result gets 150 and starts
// at 300, which leaves the place 300 - 6 - 150 = 144.
InfoLayout layOut(const QRect& row, const SQLLogEntry& entry)
{
    const QRect line(row.left() + sidePadding, row.top() + topPadding, row.width() - 2 * sidePadding, infoHeight());
    const QFontMetrics info(infoFont());
    InfoLayout layout;
    const int badgeWidth = QFontMetrics(badgeFont()).horizontalAdvance(SQLLogEntry::title(entry.kind));
    layout.badge = QRect(line.left(), line.top(), badgeWidth + 2 * badgeSidePadding, line.height());
    const int timeWidth = info.horizontalAdvance(timeText(entry.date));
    // QRect::right() is the last pixel inside the rectangle, so the next free one is a pixel
    // further.
    layout.time = QRect(layout.badge.right() + 1 + itemGap, line.top(), timeWidth, line.height());
    layout.copy = QueryHistoryDelegate::copyButtonRect(row);
    const int durationWidth = info.horizontalAdvance(QString::asprintf("%.3f s", entry.duration));
    layout.duration = QRect(layout.copy.left() - itemGap - durationWidth, line.top(), durationWidth, line.height());
    // An error wins over an outcome, in the same order as in paint; with neither the text is
    // empty.
    const QString result = entry.error.value_or(entry.outcome.value_or(QString())).left(measuredLineLimit);
    const int placeLeft = layout.time.right() + 1 + itemGap;
    // A pixel over the measured width: the advance is rounded, and eliding would cut a text that fits.
    const int resultWidth
        = std::min(info.horizontalAdvance(result) + 1, std::max(0, (layout.duration.left() - itemGap - placeLeft) / 2));
    layout.result = QRect(layout.duration.left() - itemGap - resultWidth, line.top(), resultWidth, line.height());
    layout.place = QRect(placeLeft, line.top(), std::max(0, layout.result.left() - itemGap - placeLeft), line.height());
    return layout;
}

} // namespace

QRect QueryHistoryDelegate::copyButtonRect(const QRect& row)
{
    const int middle = row.top() + topPadding + infoHeight() / 2;
    // The + 1 makes up for right() being inclusive: a row covering 0 to 499 puts the button at 474
    // to 489, with 10 pixels free after it.
    return QRect(row.right() - sidePadding - copySide + 1, middle - copySide / 2, copySide, copySide);
}

QSize QueryHistoryDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int lines = listOf(index).shownLines(index.row());
    // With an info line of 17 and two statement lines of 18, this is 7 + 17 + 4 + 36 + 7 = 71.
    const int height
        = topPadding + infoHeight() + lineGap + lines * QFontMetrics(statementFont()).lineSpacing() + topPadding;
    return {option.rect.width(), height};
}

void QueryHistoryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QueryHistoryList& list = listOf(index);
    const SQLLogEntry& entry = list.entry(index.row());
    const QRect row = option.rect;
    const QPalette& palette = option.palette;
    const InfoLayout layout = layOut(row, entry);
    QColor secondary = palette.color(QPalette::Text);
    secondary.setAlphaF(0.6f);

    // The painter is shared with the view's other rows, so its pen, font and hints are put back at
    // the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor kind = kindColour(entry.kind);
    QColor fill = kind;
    fill.setAlphaF(0.18f);
    QPainterPath badge;
    badge.addRoundedRect(QRectF(layout.badge).adjusted(0, badgeTopPadding, 0, -badgeTopPadding), 3, 3);
    painter->fillPath(badge, fill);
    painter->setFont(badgeFont());
    painter->setPen(kind);
    painter->drawText(layout.badge, Qt::AlignCenter, SQLLogEntry::title(entry.kind));

    painter->setFont(infoFont());
    const QFontMetrics info(infoFont());
    painter->setPen(secondary);
    painter->drawText(layout.time, Qt::AlignVCenter | Qt::AlignLeft, timeText(entry.date));
    // U+00B7 between the connection and the database.
    const QString place = entry.database ? entry.connection + u" \u00B7 " + *entry.database : entry.connection;
    painter->drawText(layout.place, Qt::AlignVCenter | Qt::AlignLeft,
        info.elidedText(place.left(measuredLineLimit), Qt::ElideRight, layout.place.width()));
    if (entry.error) {
        painter->setPen(ViewStyle::red(palette));
        painter->drawText(layout.result, Qt::AlignVCenter | Qt::AlignLeft,
            info.elidedText(entry.error->left(measuredLineLimit), Qt::ElideRight, layout.result.width()));
        // Back from red, as the duration and what follows use the current pen.
        painter->setPen(secondary);
    } else if (entry.outcome) {
        painter->drawText(layout.result, Qt::AlignVCenter | Qt::AlignLeft,
            info.elidedText(entry.outcome->left(measuredLineLimit), Qt::ElideRight, layout.result.width()));
    }
    painter->drawText(layout.duration, Qt::AlignVCenter | Qt::AlignLeft, QString::asprintf("%.3f s", entry.duration));
    // Compared by the entry's id, not its row, so the checkmark stays with its entry when rows
    // shift.
    const bool copied = list.copied() == entry.id;
    Symbols::paint(*painter, layout.copy, copied ? Symbol::checkmark : Symbol::docOnDoc, secondary);

    painter->setFont(statementFont());
    painter->setPen(palette.color(QPalette::Text));
    const QFontMetrics statement(statementFont());
    const int textLeft = row.left() + sidePadding;
    const int textWidth = row.width() - 2 * sidePadding;
    int top = row.top() + topPadding + infoHeight() + lineGap;
    // On the baseline, unclipped: a box of one line's height would cut off the underscores.
    for (const QString& line : shownLines(entry.sql, list.shownLines(index.row()))) {
        painter->drawText(
            QPoint(textLeft, top + statement.ascent()), statement.elidedText(line, Qt::ElideRight, textWidth));
        // The same step that sizeHint multiplies by the number of lines.
        top += statement.lineSpacing();
    }
    painter->setPen(palette.color(QPalette::Mid));
    // The separator lies on the row's own last pixel line, inside the bottom padding.
    painter->drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    painter->restore();
}

bool QueryHistoryDelegate::helpEvent(
    QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // An invalid index has no model, so it must be turned away before listOf follows the pointer.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const SQLLogEntry& entry = listOf(index).entry(index.row());
    // Laid out afresh from the row's current rectangle; no positions are kept between painting and
    // hovering.
    const InfoLayout layout = layOut(option.rect, entry);
    QString tip;
    if (layout.copy.contains(event->pos()))
        //: Tooltip of the button on a query history row.
        tip = tr("Copy this query");
    else if (entry.error && layout.result.contains(event->pos()))
        tip = *entry.error;
    // Takes away a tooltip left from another spot once the pointer is over neither target.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), tip, view);
    return true;
}

bool QueryHistoryDelegate::editorEvent(
    QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    const auto* click = static_cast<QMouseEvent*>(event);
    // Other releases return false, which leaves them to the view.
    if (click->button() != Qt::LeftButton || !copyButtonRect(option.rect).contains(click->position().toPoint()))
        return false;
    static_cast<QueryHistoryList*>(model)->copyMarked(index.row());
    return true;
}

} // namespace quon
