/*
 * Picks a tool button's fill and label colour from its state. paint() draws the fill, if there is
 * one, and returns the label colour so that the caller can draw the content on top.
 */
#include "app/settings/PreviewToolButtonStyle.h"

#include "app/settings/Theme.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace quon {

std::optional<ThemeColor> PreviewToolButtonStyle::background(const State& state)
{
    // Pressed or switched on wins over hovering. A disabled button gets no fill, even when it is
    // on.
    if (state.enabled && (state.pressed || state.on))
        return Theme::toolbarPressed();
    if (state.enabled && state.hovering)
        return Theme::toolbarHover();
    return std::nullopt;
}

const ThemeColor& PreviewToolButtonStyle::labelColour(const State& state)
{
    if (!state.enabled)
        return Theme::toolbarDisabled();
    return state.pressed || state.hovering || state.on ? Theme::toolbarActiveText() : Theme::toolbarText();
}

QColor PreviewToolButtonStyle::paint(QPainter& painter, const QWidget& widget, const State& state)
{
    if (const std::optional<ThemeColor> fill = background(state)) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(widget.rect()), radius, radius);
        // Saving the state keeps the antialiasing hint from affecting what the caller draws next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, fill->resolve(&widget));
        painter.restore();
    }
    return labelColour(state).resolve(&widget);
}

} // namespace quon
