// Settings that cannot be saved, as the window tells them.
#include "WindowOnFolders.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/chrome/TabStrip.h"
#include "views/chrome/ThemeToggle.h"
#include "views/window/MainWindow.h"

#include <QDir>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

QList<QMessageBox*> warnings(QWidget& window)
{
    QList<QMessageBox*> out;
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible())
            out << box;
    return out;
}

// A settings file that cannot be written (a folder stands in its place, which no
// user may replace with a file): the window says so once, and the next change
// after the cause went saves what was changed meanwhile.
TEST(SettingsSavingInTheWindow, AChangeThatCannotBeSavedIsToldOnceInTheWindow)
{
    const test::TempDir dir;
    std::unique_ptr<QuondeckApp> app = test::windowOnFolders(dir.path(), dir.path());
    ASSERT_TRUE(app);
    MainWindow& window = app->window();
    AppSettings& settings = AppSettings::shared();
    const AppSettings::Theme before = settings.theme();
    const QString file = UserDefaults::standard().filePath();
    const auto restore = qScopeGuard([&] {
        QDir(file).removeRecursively();
        settings.setTheme(before);
    });
    ThemeToggle* toggle = window.findChild<TabStrip*>()->themeToggle();
    ASSERT_TRUE(toggle && toggle->isVisible());
    // A click, and the theme it chose showing, as the next click switches from what shows.
    const auto switchTheme = [toggle] {
        const bool dark = toggle->showsDark();
        QTest::mouseClick(toggle, Qt::LeftButton);
        return test::turnedUntil([&] { return toggle->showsDark() != dark; });
    };

    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkpath(file));
    ASSERT_TRUE(switchTheme());
    ASSERT_TRUE(test::turnedUntil([&] { return warnings(window).size() == 1; }));
    QMessageBox* box = warnings(window).first();
    EXPECT_EQ(box->windowTitle(), u"Quondeck can't save its settings"_s);
    EXPECT_TRUE(box->text().contains(file)) << box->text().toStdString();
    EXPECT_TRUE(test::saveScreenshots(box, u"settings-not-saved"_s));
    const AppSettings::Theme chosen = settings.theme();
    EXPECT_NE(chosen, before);

    // Told once: a second change that fails alike opens no other warning.
    box->close();
    ASSERT_TRUE(switchTheme());
    ASSERT_TRUE(switchTheme());
    test::turnFor(std::chrono::milliseconds(200));
    EXPECT_TRUE(warnings(window).isEmpty());

    ASSERT_TRUE(QDir(file).removeRecursively());
    ASSERT_TRUE(switchTheme());
    EXPECT_NE(settings.theme(), chosen);
    EXPECT_EQ(UserDefaults(file).text(u"theme"_s), UserDefaults::standard().text(u"theme"_s));
    EXPECT_FALSE(UserDefaults::standard().saveFailure());
    EXPECT_TRUE(warnings(window).isEmpty());
}

} // namespace
} // namespace quon
