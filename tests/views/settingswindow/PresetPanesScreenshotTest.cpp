/*
 * Takes pictures of the image and PDF preset panes in the states a user can bring them to. One
 * window is walked through both tabs and both sizes by way of the shared navigation, then shown
 * with refused input and with no presets left. Window, navigation and settings are all reached
 * through static accessors, so the test puts the default presets and the general tab back before
 * it closes the window.
 */
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/settingswindow/CheckedField.h"
#include "views/settingswindow/ImagePresetDetail.h"
#include "views/settingswindow/PreferencesView.h"
#include "views/settingswindow/PresetPane.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// The Image Conversion and PDF Compression panes, each with its editor on a
// preset and with nothing to edit, at the window's first and smallest sizes.
TEST(PresetPanes, Screenshots)
{
    AppSettings& settings = AppSettings::shared();
    SettingsNavigation& navigation = SettingsNavigation::shared();
    SettingsWindow::present();
    SettingsWindow* window = SettingsWindow::window();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    for (const QString& tab : {u"images"_s, u"pdf"_s}) {
        navigation.setTab(tab);
        for (const QSize size : {SettingsWindow::firstSize, SettingsWindow::smallestSize}) {
            // The wait stands before the resize: a pass that fits the window to a newly chosen
            // pane could otherwise run afterwards and change the size the picture is named for.
            test::turnFor(std::chrono::milliseconds(200)); // the fit passes
            window->resize(size);
            auto* pane = qobject_cast<PresetPane*>(window->preferences().pane());
            ASSERT_TRUE(pane && pane->editor());
            EXPECT_TRUE(
                test::saveScreenshots(window, u"settings-%1-%2x%3"_s.arg(tab).arg(size.width()).arg(size.height())));
        }
    }
    // A refused suffix and side, with their reasons under them.
    navigation.setTab(u"images"_s);
    test::turnFor(std::chrono::milliseconds(200));
    // The loop ended on the pdf tab, so the editor is looked up again once the switch back to
    // images has had time to settle.
    auto* editor = qobject_cast<ImagePresetDetail*>(qobject_cast<PresetPane*>(window->preferences().pane())->editor());
    ASSERT_TRUE(editor);
    QTest::keyClicks(&editor->suffix().field(), u"/../x"_s);
    QTest::keyClicks(&editor->height().field(), u"99999"_s);
    EXPECT_TRUE(test::saveScreenshots(window, u"settings-images-refused"_s));
    settings.setImagePresets({});
    // The pane has to follow the emptied list before the picture is taken.
    test::turnFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(test::saveScreenshots(window, u"settings-images-empty"_s));
    settings.setImagePresets(ImagePreset::defaults());
    navigation.setTab(u"general"_s);
    window->close();
}

} // namespace
} // namespace quon
