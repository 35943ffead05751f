/*
 * Paints a text button with the font, colours and margins of ToolbarButtonStyle. The size hint
 * adds the same margins that painting takes off again, so both have to change together or the text
 * no longer fits its rectangle.
 */
#include "widgets/ToolbarButton.h"

#include "model/settings/ToolbarButtonStyle.h"

#include <QPainter>

namespace quon {

ToolbarButton::ToolbarButton(const QString& text, QWidget* parent) : HoverButton(parent)
{
    setText(text);
    setFont(ToolbarButtonStyle::font());
}

QSize ToolbarButton::sizeHint() const
{
    const QSize label = fontMetrics().size(Qt::TextSingleLine, text());
    return label.grownBy(ToolbarButtonStyle::margins());
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A checked button looks the same as one held down.
    const bool pressed = isDown() || isChecked();
    if (const auto background = ToolbarButtonStyle::backgroundColor(pressed, isHovering(), isEnabled()))
        painter.fillRect(rect(), background->resolve(palette()));
    painter.setPen(ToolbarButtonStyle::textColor(pressed, isHovering(), isEnabled()).resolve(palette()));
    painter.drawText(rect().marginsRemoved(ToolbarButtonStyle::margins()), Qt::AlignCenter, text());
}

} // namespace quon
