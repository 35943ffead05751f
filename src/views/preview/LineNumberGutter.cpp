/*
 * Keeps the text positions where lines start and paints a number beside those in view. The list is
 * either replaced whole, from a full count or one made beforehand, or patched around a single
 * edit. Its length sets the width of the gutter, and painting maps its text positions to document
 * positions to ask the view where each line lies.
 */
#include "views/preview/LineNumberGutter.h"

#include "model/preview/TextLines.h"
#include "views/preview/PreviewTextView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QTextBlock>

namespace quon {

LineNumberGutter::LineNumberGutter(PreviewTextView* view) : QWidget(view), m_view(view) { }

void LineNumberGutter::textChanged()
{
    setLineStarts(TextLines::lineStarts(m_view->text()));
}

void LineNumberGutter::setLineStarts(QList<qsizetype> starts)
{
    m_starts = std::move(starts);
    update();
}

void LineNumberGutter::textChanged(const EditedText::Change& change)
{
    // A start depends on the unit before it and the one at it: those up to the
    // change's start and those after its old end are found as they were.
    const TextStretch around = m_view->edited().around(change);
    // Positions in the stretch count from its own beginning, so around.start is added to get
    // positions in the text. The loop begins at 1 because unit 0 has no neighbour before it here.
    QList<qsizetype> found;
    for (qsizetype i = 1; i < around.units.size(); ++i)
        if (TextLines::startsLine(around.units, i))
            found.append(around.start + i);
    // The first line's start at 0 does not depend on the text, so the replaced range begins at 1
    // or later. Replacing 3 units with 5 passes a shift of 2 for the starts behind the edit.
    const qsizetype from = std::max<qsizetype>(change.from, 1);
    PositionMap::splice(m_starts, from, change.from + change.removed, found, change.inserted - change.removed);
    // The width changes only when the number of digits does, as from 999 lines to 1000; other
    // edits just need a repaint.
    if (isVisible() && requiredWidth() != width())
        m_view->fitGutter();
    else
        update();
}

QFont LineNumberGutter::numberFont() const
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A view font of 12 points gives 10.2; one of 9 points would give 7.65 and is raised to 8.
    font.setPointSizeF(std::max(8.0, 0.85 * m_view->font().pointSizeF()));
    return font;
}

int LineNumberGutter::requiredWidth() const
{
    // Room for three digits is the least, so short texts share one width. Of the 14 extra pixels,
    // paintEvent leaves 8 to the right of the numbers.
    const int digits = std::max(3, static_cast<int>(QString::number(m_starts.size()).size()));
    return QFontMetrics(numberFont()).horizontalAdvance(QString(digits, u'8')) + 14;
}

void LineNumberGutter::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QPalette& colours = m_view->palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor label = colours.color(QPalette::Text);
    // Mixes two colours channel by channel: 0 gives `from`, 1 gives `to`. Mixing the view's own
    // base and text colours suits light and dark palettes alike.
    const auto blend = [](const QColor& from, const QColor& to, double fraction) {
        return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * fraction,
            from.greenF() + (to.greenF() - from.greenF()) * fraction,
            from.blueF() + (to.blueF() - from.blueF()) * fraction);
    };
    painter.fillRect(event->rect(), blend(base, label, 0.06));
    painter.fillRect(QRect(width() - 1, 0, 1, height()), colours.color(QPalette::Mid));
    painter.setFont(numberFont());
    painter.setPen(blend(base, label, 0.55));

    const PositionMap& positions = m_view->positions();
    qsizetype line = TextLines::index(positions.toText(m_view->firstVisiblePosition()), m_starts);
    const int bottom = event->rect().bottom();
    for (; line < m_starts.size(); ++line) {
        // The starts ascend, so the first line below the painted area ends the loop. A line whose
        // first visual line is above that area is skipped, though its wrapped rest may be in view.
        const QRectF rect = m_view->visualLine(static_cast<int>(positions.toDocument(m_starts[line])));
        if (rect.top() > bottom)
            break;
        if (rect.bottom() < event->rect().top())
            continue;
        painter.drawText(QRectF(0, rect.top(), width() - 8, rect.height()), Qt::AlignRight | Qt::AlignVCenter,
            QString::number(line + 1));
    }
}

} // namespace quon
