#pragma once

#include "model/settings/ThemeColor.h"

#include <QFont>
#include <QMargins>
#include <optional>

namespace quon {

// The look of every text button in tool bars and path bars: 11-point system
// text, a margin of 10 by 4 points, and colours by its pressed, hover and
// enabled state. Pressing wins over hovering; a disabled button shows neither.
class ToolbarButtonStyle {
public:
    static QFont font();
    static QMargins margins() { return {10, 4, 10, 4}; }
    // The fill behind the label; none is clear.
    static std::optional<ThemeColor> backgroundColor(bool pressed, bool hovering, bool enabled);
    static const ThemeColor& textColor(bool pressed, bool hovering, bool enabled);
};

} // namespace quon
