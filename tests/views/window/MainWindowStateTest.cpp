/*
 * Checks how the main window's place is chosen, stored and put back. The default frame and the fit
 * to the present screens are plain calculations on rectangles, and reading a saved value has to
 * refuse what is no usable frame. The last test runs the parts together: a saved state goes into
 * the defaults, the window takes it up and save() writes it back.
 */
#include "views/window/MainWindowState.h"
#include "model/base/WindowFrame.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

namespace quon {
namespace {

TEST(MainWindowState, TheFirstFrameIsMostOfTheScreenCentred)
{
    // The figures fit 85 percent of each side, capped at 1440 by 900. 1920 by 1080 gives 1632 by
    // 918 and is capped; 1280 by 800 gives 1088 by 680. Half of what is left sets the corner, as
    // (1920 - 1440) / 2 = 240.
    EXPECT_EQ(MainWindowState::defaultFrame(QRectF(0, 0, 1920, 1080)), QRectF(240, 90, 1440, 900));
    EXPECT_EQ(MainWindowState::defaultFrame(QRectF(0, 0, 1280, 800)), QRectF(96, 60, 1088, 680));
}

TEST(MainWindowState, AStoredFrameIsKeptOnAScreen)
{
    const QRectF main(0, 0, 1920, 1080);
    const QRectF side(1920, 0, 1280, 1024);
    struct Case {
        const char* what;
        QRectF frame;
        QList<QRectF> screens;
        QRectF expected;
    };
    // A frame is pushed inside the screen it overlaps most: 1500 + 800 ends at 2300, so x becomes
    // 1920 - 800 = 1120. With no overlap it is centred on the main screen, at (1920 - 800) / 2 =
    // 560, and cut to the screen's size if larger. From 1820 to 2020 both screens hold 100, and
    // the first wins.
    const Case cases[] = {
        {"inside", {100, 100, 800, 600}, {main, side}, {100, 100, 800, 600}},
        {"half on a screen that is gone", {1500, 100, 800, 600}, {main}, {1120, 100, 800, 600}},
        {"off every screen", {5000, 5000, 800, 600}, {main}, {560, 240, 800, 600}},
        {"off and larger", {-9000, 0, 2400, 1500}, {main}, {0, 0, 1920, 1080}},
        {"mostly on the second", {1800, 100, 800, 600}, {main, side}, {1920, 100, 800, 600}},
        {"equal overlaps keep the first", {1820, 100, 200, 100}, {main, side}, {1720, 100, 200, 100}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MainWindowState::visible(c.frame, c.screens, main), c.expected) << c.what;
    // Without a screen to fit to, the frame comes back as it was.
    EXPECT_EQ(MainWindowState::visible({5000, 0, 10, 10}, {}, std::nullopt), QRectF(5000, 0, 10, 10));
}

TEST(MainWindowState, StoredValuesThatAreNoFrameAreIgnored)
{
    const auto stored = [](const QVariant& frame) {
        return QVariant(QVariantMap {{QStringLiteral("frame"), frame}, {QStringLiteral("zoomed"), true}});
    };
    EXPECT_TRUE(MainWindowState::Saved::read(stored(QStringLiteral("{{10, 20}, {800, 600}}"))));
    // A side of 50 or 99.5 is too short, and the bare string is well formed but not wrapped in a
    // map.
    const QVariant broken[] = {
        stored(QStringLiteral("{{10, 20}, {50, 400}}")),
        stored(QStringLiteral("{{10, 20}, {400, 99.5}}")),
        stored(QStringLiteral("{{10, 20}, {800}}")),
        stored(QStringLiteral("{{10, x}, {800, 600}}")),
        stored(800),
        QVariant(QStringLiteral("{{10, 20}, {800, 600}}")),
        QVariant(),
    };
    for (const QVariant& value : broken)
        EXPECT_FALSE(MainWindowState::Saved::read(value)) << value.toString().toStdString();
    const auto saved = MainWindowState::Saved::read(stored(QStringLiteral("{{-10.5, 20}, {800, 600}}")));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->frame, QRectF(-10.5, 20, 800, 600));
    EXPECT_TRUE(saved->zoomed);
    EXPECT_FALSE(saved->fullScreen);
    EXPECT_EQ(MainWindowState::Saved::read(saved->plist()), saved);
}

TEST(MainWindowState, TheWindowGetsItsFrameBackAndTheNormalFrameSurvivesMaximising)
{
    test::TempDir dir;
    UserDefaults defaults(dir.file(QStringLiteral("d.json")));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRectF frame(screen.x() + 40, screen.y() + 30, 700, 500);
    defaults.set(QStringLiteral("mainWindow"), MainWindowState::Saved {frame, false, false}.plist());
    QMainWindow window;
    MainWindowState state(&window, defaults);
    EXPECT_EQ(MainWindowState::window(), &window);
    EXPECT_EQ(window.size(), QSize(700, 500));
    if (WindowFrame::placesWindows()) {
        EXPECT_EQ(window.geometry().topLeft(), frame.topLeft().toPoint());
    }
    window.showMaximized();
    state.save();
    auto saved = MainWindowState::Saved::read(defaults.object(QStringLiteral("mainWindow")));
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->zoomed);
    // Maximising must not replace the size to return to, so save() writes 700 by 500 and not the
    // window's present size.
    EXPECT_EQ(saved->frame.size(), QSizeF(700, 500));
    window.showNormal();
    window.resize(720, 520);
    state.save();
    saved = MainWindowState::Saved::read(defaults.object(QStringLiteral("mainWindow")));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->zoomed);
    EXPECT_EQ(saved->frame.size(), QSizeF(720, 520));
}

} // namespace
} // namespace quon
