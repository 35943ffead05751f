/*
 * Paints one line of text in the font last given to show, which becomes the widget's own font and
 * so sets both the size it asks for and the painting.
 */
#include "views/settingswindow/FontSample.h"

#include "model/settings/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace quon {

namespace {

constexpr int sideInset = 10;
constexpr int topInset = 8;

} // namespace

FontSample::FontSample(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FontSample::show(const QString& text, const QFont& font)
{
    m_text = text;
    setFont(font);
    // Text and font both enter sizeHint, so the layout has to ask again; update alone would
    // repaint at the old size.
    updateGeometry();
    update();
}

QSize FontSample::sizeHint() const
{
    return {fontMetrics().horizontalAdvance(m_text) + 2 * sideInset, fontMetrics().height() + 2 * topInset};
}

QSize FontSample::minimumSizeHint() const
{
    // Narrower windows cut the line's end rather than wrap it.
    return {2 * sideInset, sizeHint().height()};
}

void FontSample::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel in, the 1 pixel border lies whole inside the widget: centred on x = 0.5 it
    // covers 0 to 1.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    painter.fillPath(shape, Theme::listBackground().resolve(palette()));
    painter.setPen(QPen(Theme::listBorder().resolve(palette()), 1));
    painter.drawPath(shape);
    painter.setClipPath(shape);
    painter.setPen(Theme::listText().resolve(palette()));
    painter.drawText(rect().adjusted(sideInset, topInset, -sideInset, -topInset),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_text);
}

} // namespace quon
