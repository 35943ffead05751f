// The settings window's frame across runs, on a real X server: each run is a
// fresh start of this test program on the test's own Xvfb, over one settings file.
#include "model/base/WindowFrame.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/ChildRun.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"
#include "views/settingswindow/SettingsWindow.h"
#include "views/window/MainWindowState.h"

#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Run in a child: shows the window, moves it when asked, and prints its frame.
TEST(SettingsFrame, DISABLED_Run)
{
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    const QString move = qEnvironmentVariable("QUON_MOVE_TO");
    if (!move.isEmpty()) {
        const QStringList parts = move.split(u',');
        window->setGeometry(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
        const QString moved
            = WindowFrame::rectText(QRectF(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt()));
        ASSERT_TRUE(
            test::turnedUntil([&] { return AppSettings::shared().defaults().text(u"QuondeckSettings"_s) == moved; }));
    }
    const QRect frame = window->geometry();
    std::printf("frame: %d,%d,%d,%d\n", frame.x(), frame.y(), frame.width(), frame.height());
}

class SettingsFrameTest : public ::testing::Test {
protected:
    // One start of the program; the frame it showed, or what went wrong.
    QString run(const QString& moveTo = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"DISPLAY"_s, display.name());
        environment.remove(u"XAUTHORITY"_s);
        environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
        environment.insert(u"QUON_KEEP_PLACES"_s, u"1"_s);
        if (!moveTo.isEmpty())
            environment.insert(u"QUON_MOVE_TO"_s, moveTo);
        return test::childReport(u"SettingsFrame.DISABLED_Run"_s, environment, u"frame"_s);
    }

    void store(const QString& frame)
    {
        UserDefaults(config.file(u"Quondeck/Quondeck.json"_s)).set(u"QuondeckSettings"_s, frame);
    }

    test::VirtualDisplay display; // 1280 by 1024, no window manager
    test::TempDir config;
};

// Frames are taller than the General pane needs and wider than the pane bar,
// so the window keeps them as they are rather than growing to fit them. The
// first frame grows sideways, its left edge fixed, until the bar's nine
// buttons fit.
TEST_F(SettingsFrameTest, TheFrameComesBackAtTheNextStart)
{
    EXPECT_EQ(run(), u"260,212,903,600"_s); // nothing stored: centred
    EXPECT_EQ(run(u"130,90,960,640"_s), u"130,90,960,640"_s);
    EXPECT_EQ(run(), u"130,90,960,640"_s);
}

TEST_F(SettingsFrameTest, AFrameNoOneCouldSeeComesBackOnTheScreen)
{
    const std::pair<QString, QString> cases[] = {
        {u"{{5000, -4000}, {960, 640}}"_s, u"160,192,960,640"_s},
        {u"{{0, 100}, {1000000000, 640}}"_s, u"0,100,1280,640"_s},
        {u"{{10, 10}, {1e308, 1e308}}"_s, u"0,0,1280,1024"_s},
        {u"not a frame"_s, u"260,212,903,600"_s},
    };
    for (const auto& [stored, shown] : cases) {
        store(stored);
        EXPECT_EQ(run(), shown) << stored.toStdString();
    }
}

} // namespace
} // namespace quon
