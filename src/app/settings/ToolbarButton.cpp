/*
 * Draws a text button whose size, font and colours all come from ToolbarButtonStyle. The pointer
 * entering or leaving sets a hover flag and asks for a repaint, and painting picks the colours
 * from the pressed, hovering and enabled states together.
 */
#include "app/settings/ToolbarButton.h"

#include "app/settings/ToolbarButtonStyle.h"

#include <QPainter>

namespace quon {

ToolbarButton::ToolbarButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFont(ToolbarButtonStyle::font());
    setAttribute(Qt::WA_Hover);
}

QSize ToolbarButton::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    // paintEvent takes the same margins off again, so at this size the label just fits.
    return label.grownBy(ToolbarButtonStyle::margins());
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A checked button looks the same as one held down.
    const bool pressed = isDown() || isChecked();
    if (const auto background = ToolbarButtonStyle::backgroundColor(pressed, m_hovering, isEnabled()))
        painter.fillRect(rect(), background->resolve(this));
    painter.setPen(ToolbarButtonStyle::textColor(pressed, m_hovering, isEnabled()).resolve(this));
    painter.drawText(rect().marginsRemoved(ToolbarButtonStyle::margins()), Qt::AlignCenter, text());
}

void ToolbarButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ToolbarButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quon
