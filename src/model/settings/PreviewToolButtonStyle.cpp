/*
 * Picks a button's fill and label colours from its state; a disabled one gets no fill and the
 * disabled text colour even while pressed or on.
 */
#include "model/settings/PreviewToolButtonStyle.h"

#include "model/settings/Theme.h"

namespace quon {

std::optional<ThemeColor> PreviewToolButtonStyle::background(const State& state)
{
    // Tested before hovering, so a button that is on keeps its pressed fill under the pointer.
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

} // namespace quon
