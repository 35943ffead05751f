/*
 * Checks how a stored pane colour maps to an entry of the picker and back, and the tooltip that
 * describes a preset.
 */
#include "model/settingswindow/PaneColourChoice.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

TEST(PaneColourChoice, AStoredColourShowsAsItsPresetElseAsCustom)
{
    // A preset must match exactly: a blue of 0x5F where Navy has 0x5E already counts as custom.
    const std::tuple<std::optional<QColor>, QString, bool> cases[] = {
        {std::nullopt, u""_s, false},
        {QColor(0x14, 0x13, 0x5E), u"Navy"_s, false},
        {QColor(0x0B, 0x00, 0x73), u"Blue"_s, false}, // the terminal presets come first
        {QColor(0x14, 0x13, 0x5F), u"custom"_s, true},
    };
    for (const auto& [stored, selection, custom] : cases) {
        EXPECT_EQ(PaneColourChoice::selection(stored), selection);
        EXPECT_EQ(PaneColourChoice::showsCustom(stored), custom) << selection.toStdString();
    }
}

TEST(PaneColourChoice, OnlyTheThemeAndThePresetsStoreSomething)
{
    // The outer optional says whether to store anything, the inner one what. The theme gives a
    // filled outer with an empty inner, which stores “no colour”, while “custom” gives an empty
    // outer and stores nothing.
    EXPECT_EQ(PaneColourChoice::chosen(u""_s), std::optional<std::optional<QColor>>(std::optional<QColor>()));
    EXPECT_EQ(PaneColourChoice::chosen(u"Sand"_s), std::optional<std::optional<QColor>>(QColor(0xF6, 0xEE, 0xDC)));
    EXPECT_EQ(PaneColourChoice::chosen(u"custom"_s), std::nullopt);
    EXPECT_EQ(PaneColourChoice::chosen(u"no such preset"_s), std::nullopt);
}

TEST(PaneColourChoice, APresetsTooltipNamesItsTwoColours)
{
    EXPECT_EQ(
        PaneColourChoice::help(AppSettings::terminalPresets().first()), u"Blue: background #0B0073, text #E0E0E0"_s);
}

} // namespace
} // namespace quon
