/*
 * Measures the contrast between text and its background and fails below 4.5 to 1. For each theme
 * the test collects the colours as named pairs and puts them through contrast(), which compares
 * the two results of luminance().
 */
#include "app/settings/Appearance.h"
#include "app/settings/Theme.h"
#include "app/widgets/ViewStyle.h"
#include "support/GuiApplication.h"

#include <cmath>
#include <gtest/gtest.h>

namespace quon {
namespace {

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve, which is a straight line near black and a power above it. Channels
    // run from 0 to 1, so 0 stays 0 and 1 stays 1.
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const auto [dark, light] = std::minmax(luminance(a), luminance(b));
    return (light + 0.05) / (dark + 0.05);
}

TEST(Contrast, TextThatWasHardToReadReachesFourAndAHalfToOneInBothThemes)
{
    test::guiApplication();
    // The widest ratio there is, (1 + 0.05) / (0 + 0.05) = 21, checks the formula before it judges
    // the themes.
    EXPECT_NEAR(contrast(Qt::white, Qt::black), 21, 1e-9);
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const QPalette palette = dark ? Appearance::darkPalette() : Appearance::lightPalette();
        // The button's colours take no theme, so both rounds measure the same pair for it.
        const std::pair<const char*, std::pair<QColor, QColor>> pairs[] = {
            {"marked row under the cursor",
                {Theme::markedSelectionText().resolve(dark), Theme::markedSelection().resolve(dark)}},
            {"Delete Permanently button", {Qt::white, ViewStyle::destructiveFill()}},
            {"dimmed explanation line",
                {palette.color(QPalette::PlaceholderText), palette.color(QPalette::Window)}},
            {"dimmed status line text",
                {palette.color(QPalette::PlaceholderText), Theme::statusBackground().resolve(dark)}},
        };
        for (const auto& [what, colours] : pairs)
            EXPECT_GE(contrast(colours.first, colours.second), 4.5) << what;
    }
}

} // namespace
} // namespace quon
