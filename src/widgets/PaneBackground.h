#pragma once

#include <QColor>
#include <optional>

class QWidget;

namespace quon {

// A pane's user background, as drawn.
class PaneBackground {
public:
    // With a colour, the pane and what it holds draw in the light or dark scheme
    // that suits it; without, the scheme is inherited and the background is clear.
    static void fill(QWidget* pane, const std::optional<QColor>& colour);
};

} // namespace quon
