/*
 * Checks the colours of a preview tool button against a table of states. Disabled outranks
 * everything, then pressed or on, then hovering, and a plain button has no fill.
 */
#include "model/settings/PreviewToolButtonStyle.h"
#include "model/settings/Theme.h"

#include <gtest/gtest.h>

using quon::PreviewToolButtonStyle;
using quon::Theme;
using quon::ThemeColor;

TEST(PreviewToolButtonStyle, OnLooksPressedAndDisabledButtonsStayClear)
{
    struct Case {
        PreviewToolButtonStyle::State state; // pressed, hovering, on, enabled
        // Pointers let null mean "no fill" and let the label be compared by address.
        const ThemeColor* background; // null: clear
        const ThemeColor* label;
    };
    const Case cases[] = {
        {{false, false, false, true}, nullptr, &Theme::toolbarText()},
        {{false, true, false, true}, &Theme::toolbarHover(), &Theme::toolbarActiveText()},
        {{true, false, false, true}, &Theme::toolbarPressed(), &Theme::toolbarActiveText()},
        // On without the pointer anywhere near: drawn as pressed.
        {{false, false, true, true}, &Theme::toolbarPressed(), &Theme::toolbarActiveText()},
        {{false, true, true, true}, &Theme::toolbarPressed(), &Theme::toolbarActiveText()},
        // Disabled: the disabled colour and no fill, even when on or hovered.
        {{false, true, true, false}, nullptr, &Theme::toolbarDisabled()},
        {{true, false, false, false}, nullptr, &Theme::toolbarDisabled()},
    };
    for (const Case& c : cases) {
        const auto& s = c.state;
        SCOPED_TRACE(testing::Message() << s.pressed << s.hovering << s.on << s.enabled);
        const std::optional<ThemeColor> background = PreviewToolButtonStyle::background(s);
        // This has to stop the test on a mismatch, as the block below would otherwise dereference
        // a null expected colour.
        ASSERT_EQ(background.has_value(), c.background != nullptr);
        if (background) {
            EXPECT_EQ(background->dark, c.background->dark);
            EXPECT_EQ(background->light, c.background->light);
        }
        // Compares addresses, so labelColour() must return a reference to the Theme's own colour;
        // an equal copy would fail.
        EXPECT_EQ(&PreviewToolButtonStyle::labelColour(s), c.label);
    }
}
