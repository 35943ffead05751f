#pragma once

#include "model/settings/ThemeColor.h"

#include <QMargins>
#include <optional>

namespace quon {

// The look of the small buttons of a preview's tool bar and find bar: a label
// 5 by 3 points inside a rounded rectangle that lights up while hovered, while
// pressed and while the state it stands for is on. A disabled button shows
// neither fill nor highlight.
class PreviewToolButtonStyle {
public:
    struct State {
        bool pressed = false;
        bool hovering = false;
        bool on = false;
        bool enabled = true;
    };

    static QMargins margins() { return {5, 3, 5, 3}; }
    static constexpr qreal radius = 4;

    // The fill behind the label; none is clear.
    static std::optional<ThemeColor> background(const State& state);
    static const ThemeColor& labelColour(const State& state);
};

} // namespace quon
