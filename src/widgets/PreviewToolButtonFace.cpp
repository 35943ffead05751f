/*
 * Fills a rounded background only when the style has one for the state, else leaves what lies
 * beneath visible; the label's colour is returned either way.
 */
#include "widgets/PreviewToolButtonFace.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace quon {

QColor PreviewToolButtonFace::paint(
    QPainter& painter, const QWidget& widget, const PreviewToolButtonStyle::State& state)
{
    if (const std::optional<ThemeColor> fill = PreviewToolButtonStyle::background(state)) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(widget.rect()), PreviewToolButtonStyle::radius, PreviewToolButtonStyle::radius);
        // Saved and restored so that the antialiasing hint does not carry over to the caller's
        // drawing.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape, fill->resolve(widget.palette()));
        painter.restore();
    }
    return PreviewToolButtonStyle::labelColour(state).resolve(widget.palette());
}

} // namespace quon
