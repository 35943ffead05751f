/*
 * Paints a colour tile with sample text and a caption below it. The size hint and the painting
 * share the tile size, the gap and the reduced caption font, so a change to one of these reaches
 * both. Being chosen is a flag of its own, apart from the button's checked state, and a click does
 * not set it: the owner has to.
 */
#include "views/settingswindow/TerminalSwatch.h"

#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>

namespace quon {

namespace {

constexpr QSize swatchTile(44, 28);
constexpr int swatchTitleGap = 4;

QFont captionFont(const QFont& font)
{
    QFont caption = font;
    caption.setPointSizeF(font.pointSizeF() * 0.85);
    return caption;
}

} // namespace

TerminalSwatch::TerminalSwatch(const QString& title, const QColor& background, const QColor& text, QWidget* parent)
    : QAbstractButton(parent), m_background(background), m_text(text)
{
    setText(title);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void TerminalSwatch::setChosen(bool chosen)
{
    if (chosen == m_chosen)
        return;
    m_chosen = chosen;
    update();
}

QSize TerminalSwatch::sizeHint() const
{
    // A caption 60 wide and 15 high gives max(44, 60) + 4 = 64 by 28 + 4 + 15 + 2 = 49.
    const QFontMetrics caption(captionFont(font()));
    return {std::max(swatchTile.width(), caption.horizontalAdvance(text())) + 4,
        swatchTile.height() + swatchTitleGap + caption.height() + 2};
}

void TerminalSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF((width() - swatchTile.width()) / 2.0, 1), QSizeF(swatchTile));
    QPainterPath shape;
    shape.addRoundedRect(box, 5, 5);
    painter.fillPath(shape, m_background);
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPixelSize(12);
    painter.setFont(mono);
    painter.setPen(m_text);
    painter.drawText(box, Qt::AlignCenter, QStringLiteral("Aa"));
    // The outline lies inside the shape.
    QColor edge = palette().color(QPalette::PlaceholderText);
    edge.setAlphaF(0.4f);
    const double line = m_chosen ? 2 : 1;
    QPainterPath inner;
    // A pen straddles its path, so the path moves in by half the line and the radius shrinks to
    // match: 1 and 4 when chosen, 0.5 and 4.5 otherwise.
    inner.addRoundedRect(box.adjusted(line / 2, line / 2, -line / 2, -line / 2), 5 - line / 2, 5 - line / 2);
    painter.setPen(QPen(m_chosen ? palette().color(QPalette::Highlight) : edge, line));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(inner);
    painter.setFont(captionFont(font()));
    painter.setPen(palette().color(QPalette::WindowText));
    // The tile ends at 29, so the caption starts at 33; a height of 49 leaves it 16.
    painter.drawText(QRectF(0, box.bottom() + swatchTitleGap, width(), height() - box.bottom() - swatchTitleGap),
        Qt::AlignHCenter | Qt::AlignTop, text());
}

} // namespace quon
