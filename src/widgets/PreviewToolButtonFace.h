#pragma once

#include "model/settings/PreviewToolButtonStyle.h"

class QPainter;
class QWidget;

namespace quon {

// Draws a preview tool button's look behind its label.
class PreviewToolButtonFace {
public:
    // Fills `widget`'s rectangle for `state` and gives the colour its label is drawn in.
    static QColor paint(QPainter& painter, const QWidget& widget, const PreviewToolButtonStyle::State& state);
};

} // namespace quon
