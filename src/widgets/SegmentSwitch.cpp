/*
 * Draws a row of segments by hand and turns clicks on them into a signal. Painting, hit testing,
 * tooltips and the size hint all take their geometry from segmentRect(), so what is drawn and what
 * takes a click agree. Widths depend on the selection, since the selected title has a heavier
 * font, so a new selection also moves the segments after it.
 */
#include "widgets/SegmentSwitch.h"

#include "model/settings/Theme.h"
#include "widgets/ViewStyle.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace quon {

namespace {

constexpr int outer = 2; // around the row
constexpr int spacing = 2; // between segments
constexpr int sideMargin = 12; // inside a segment, left and right
constexpr int segmentHeight = 26;
constexpr int iconPixels = 14;
constexpr int iconGap = 6;

} // namespace

SegmentSwitch::SegmentSwitch(QList<Segment> segments, QWidget* parent)
    : QWidget(parent), m_segments(std::move(segments))
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Emits nothing, so the owner can call it from its handler of the signal without starting a loop.
void SegmentSwitch::setSelection(const QVariant& value)
{
    if (value == m_selection)
        return;
    m_selection = value;
    updateGeometry(); // the selected title is bolder, so wider
    update();
}

QFont SegmentSwitch::titleFont(bool selected) const
{
    return ViewStyle::font(12, selected ? QFont::DemiBold : QFont::Normal);
}

int SegmentSwitch::segmentWidth(int index) const
{
    const Segment& segment = m_segments[index];
    const QFontMetrics metrics(titleFont(segment.value == m_selection));
    const int icon = segment.icon ? iconPixels + iconGap : 0;
    // A title 40 pixels wide takes 12 + 40 + 12 = 64, and with an icon 12 + 14 + 6 + 40 + 12 = 84.
    return sideMargin + icon + metrics.horizontalAdvance(segment.title) + sideMargin;
}

QRect SegmentSwitch::segmentRect(int index) const
{
    int x = outer;
    // With widths 60 and 70, segment 1 starts at 2 + 60 + 2 = 64.
    for (int i = 0; i < index; ++i)
        x += segmentWidth(i) + spacing;
    return QRect(x, outer, segmentWidth(index), segmentHeight);
}

QSize SegmentSwitch::sizeHint() const
{
    if (m_segments.isEmpty())
        return QSize(2 * outer, segmentHeight + 2 * outer);
    const QRect last = segmentRect(int(m_segments.size()) - 1);
    // QRect::right() is the last pixel inside, hence the 1: a last segment at 64 with width 70 has
    // right 133, which gives a total width of 136.
    return QSize(last.right() + 1 + outer, segmentHeight + 2 * outer);
}

int SegmentSwitch::segmentAt(const QPoint& point) const
{
    for (int i = 0; i < m_segments.size(); ++i)
        if (segmentRect(i).contains(point))
            return i;
    // The outer edge and the gaps between segments belong to no segment.
    return -1;
}

bool SegmentSwitch::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = segmentAt(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_segments[index].help, this, segmentRect(index));
        else
            QToolTip::hideText();
        // Handled even where no segment is hit, so the event does not go on to the parent widget.
        return true;
    }
    return QWidget::event(event);
}

void SegmentSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    // The half-pixel inset puts the one-pixel outline on pixel centres and keeps it inside the
    // widget.
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
    QColor fill = Theme::toolbarHover().resolve(palette());
    fill.setAlphaF(0.6);
    painter.fillPath(frame, fill);
    painter.setPen(QPen(Theme::toolbarBorder().resolve(palette()), 1));
    painter.drawPath(frame);

    for (int i = 0; i < m_segments.size(); ++i) {
        const Segment& segment = m_segments[i];
        const bool selected = segment.value == m_selection;
        const QRect box = segmentRect(i);
        if (selected) {
            QPainterPath back;
            back.addRoundedRect(QRectF(box), 5, 5);
            painter.fillPath(back, Theme::toolbarPressed().resolve(palette()));
        }
        const QColor colour = (selected ? Theme::toolbarActiveText() : Theme::toolbarText()).resolve(palette());
        int left = box.left() + sideMargin;
        if (segment.icon) {
            const QRectF icon(left, box.center().y() - iconPixels / 2.0 + 0.5, iconPixels, iconPixels);
            Symbols::paint(painter, icon, *segment.icon, colour);
            left += iconPixels + iconGap;
        }
        painter.setFont(titleFont(selected));
        painter.setPen(colour);
        // The 1 makes up for the inclusive right(), so the text gets just its measured width: a
        // box at 2 with width 64 has right 65, and 65 - 12 - 14 + 1 = 40.
        const QRect text(left, box.top(), box.right() - sideMargin - left + 1, box.height());
        painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, segment.title);
    }
}

void SegmentSwitch::mousePressEvent(QMouseEvent* event)
{
    // A press of another button stores -1 and so drops a left press still waiting for its release.
    m_pressed = event->button() == Qt::LeftButton ? segmentAt(event->position().toPoint()) : -1;
}

void SegmentSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared before the signal goes out, so one press gives at most one signal. The release must
    // land on the pressed segment; dragging off it cancels the click.
    const int pressed = std::exchange(m_pressed, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 && segmentAt(event->position().toPoint()) == pressed)
        emit chosen(m_segments[pressed].value);
}

} // namespace quon
