/*
 * Runs a table of stored frames through restored() and compares each result, as text from
 * rectText, with the expected frame. The screens are plain rectangles given to the call, so the
 * results do not depend on the displays of the machine. The laptop is the last argument in each
 * case, and centred frames land on it.
 */
#include "model/settingswindow/FramePlacement.h"
#include "RectText.h"

#include <gtest/gtest.h>
#include <limits>

namespace quon {
namespace {

using test::rectText;

const QRectF laptop(0, 0, 1280, 800);
const QRectF monitor(1280, 0, 1920, 1080);
const QSizeF first(760, 600);

TEST(FramePlacement, AStoredFrameComesBackOnlyWhereSomeoneCanSeeIt)
{
    struct Case {
        const char* what;
        std::optional<QRectF> stored;
        bool keepsPosition;
        QList<QRectF> screens;
        QRectF expected;
    };
    // Centring halves the spare room on the laptop: the first size gives x = (1280 - 760) / 2 =
    // 260 and y = (800 - 600) / 2 = 100, and a stored 800 by 650 gives 240 and 75. An ignored
    // frame loses its size too, while one that is merely out of sight keeps it.
    const Case cases[] = {
        {"nothing stored: the first size, centred", std::nullopt, true, {laptop}, {260, 100, 760, 600}},
        {"on a screen: kept", QRectF(50, 60, 800, 650), true, {laptop}, {50, 60, 800, 650}},
        {"on the second screen: kept there", QRectF(1400, 100, 800, 600), true, {laptop, monitor},
            {1400, 100, 800, 600}},
        {"its monitor unplugged: centred on the primary one", QRectF(1400, 100, 800, 600), true, {laptop},
            {240, 100, 800, 600}},
        {"far off every screen: centred", QRectF(5e6, -5e6, 800, 650), true, {laptop}, {240, 75, 800, 650}},
        {"a billion wide: as wide as its screen", QRectF(0, 0, 1e9, 600), true, {laptop}, {0, 0, 1280, 600}},
        {"smaller than 100 by 100: ignored", QRectF(10, 10, 50, 50), true, {laptop}, {260, 100, 760, 600}},
        {"not a number: ignored", QRectF(std::numeric_limits<double>::quiet_NaN(), 0, 800, 600), true, {laptop},
            {260, 100, 760, 600}},
        {"a window that does not keep its place: the stored size, centred", QRectF(50, 60, 800, 650), false, {laptop},
            {240, 75, 800, 650}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(rectText(FramePlacement::restored(each.stored, first, each.keepsPosition, each.screens, laptop)),
            rectText(each.expected))
            << each.what;
}

TEST(FramePlacement, WithoutScreensTheFrameStaysAsItIs)
{
    EXPECT_EQ(rectText(FramePlacement::visible({5, 6, 700, 500}, {}, std::nullopt)), rectText({5, 6, 700, 500}));
}

} // namespace
} // namespace quon
