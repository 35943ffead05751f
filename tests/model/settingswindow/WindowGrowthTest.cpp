/*
 * Checks how a window frame grows to fit its content without leaving the screen, and how small a
 * growth is ignored. Both functions are pure: frame, growth and screen go in, a new frame or a yes
 * or no comes out.
 */
#include "model/settingswindow/WindowGrowth.h"
#include "RectText.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using test::rectText;

// A screen whose available area starts under a 30 px panel, 1280 by 770.
const QRectF screen(0, 30, 1280, 770);

TEST(WindowGrowth, GrowsDownAndRightWithinTheScreen)
{
    // Rectangles are x, y, width, height. For example, 760 + 40 makes a width of 800; from x 600
    // that would end at 1400, past 1280, so x becomes 480. The last case ends at the screen's
    // bottom, 800, which puts its top at -100.
    struct Case {
        const char* what;
        QRectF frame;
        QSizeF growth;
        QRectF screen;
        QRectF expected;
    };
    const Case cases[] = {
        {"a fraction of a pixel is a whole one, the top fixed", {100, 100, 760, 600}, {0, 10.2}, screen,
            {100, 100, 760, 611}},
        {"negative growth never shrinks", {100, 100, 760, 600}, {-40, -0.3}, screen, {100, 100, 760, 600}},
        {"past the right edge the window moves left", {600, 100, 760, 600}, {40, 0}, screen, {480, 100, 800, 600}},
        {"never wider than the screen, nor left of it", {300, 100, 760, 600}, {1000, 0}, QRectF(100, 30, 1180, 770),
            {100, 100, 1180, 600}},
        {"a bottom below the screen's is raised to it", {100, 200, 760, 600}, {0, 100}, screen, {100, 100, 760, 700}},
        {"a window taller than the screen keeps its height", {100, 0, 760, 900}, {0, 50}, screen,
            {100, -100, 760, 900}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(rectText(WindowGrowth::grown(each.frame, each.growth, each.screen)), rectText(each.expected))
            << each.what;
}

TEST(WindowGrowth, HalfAPixelOrLessIsNoGrowth)
{
    // The limit itself does not count: 0.5 is ignored, 0.51 is not, and one side over it is
    // enough.
    EXPECT_FALSE(WindowGrowth::needsGrowth({0.5, 0.5}));
    EXPECT_FALSE(WindowGrowth::needsGrowth({0, 0}));
    EXPECT_TRUE(WindowGrowth::needsGrowth({0.51, 0}));
    EXPECT_TRUE(WindowGrowth::needsGrowth({0, 10.2}));
}

} // namespace
} // namespace quon
