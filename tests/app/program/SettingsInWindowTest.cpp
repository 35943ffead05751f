// The settings window as the program opens it: Edit › Settings…, its key and
// the command palette, with real clicks and key presses.
#include "WindowClicks.h"
#include "WindowOnFolders.h"
#include "app/Relaunch.h"
#include "model/keys/Keymap.h"
#include "model/language/AppLanguage.h"
#include "model/ops/OperationCenter.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/commands/CommandPalette.h"
#include "views/settingswindow/ColoursPane.h"
#include "views/settingswindow/KeyCap.h"
#include "views/settingswindow/KeyboardPane.h"
#include "views/settingswindow/KeyboardRow.h"
#include "views/settingswindow/LanguagePicker.h"
#include "views/settingswindow/ListFontPane.h"
#include "views/settingswindow/PreferencesView.h"
#include "views/settingswindow/SettingsWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QRawFont>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

class SettingsInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.write(u"alpha.txt"_s, "x");
        app = test::windowOnFolders(dir.path(), dir.path());
        ASSERT_TRUE(app);
        ASSERT_TRUE(test::turnedUntil([this] { return test::shows(app->tabs().selected().left(), u"alpha.txt"_s); }));
    }

    void TearDown() override
    {
        if (SettingsWindow* settings = SettingsWindow::window())
            settings->close();
        SettingsNavigation::shared().setTab(u"general"_s);
        Keymap::shared().resetAll();
        app.reset();
    }

    // The settings window once it shows and has the keys.
    static SettingsWindow* shownSettings()
    {
        SettingsWindow* shown = nullptr;
        test::turnedUntil([&] {
            shown = SettingsWindow::window();
            return shown && shown->isVisible() && QApplication::activeWindow() == shown;
        });
        return shown && shown->isVisible() ? shown : nullptr;
    }

    QWidget* focusInMainWindow()
    {
        app->window().activateWindow();
        QWidget* focus = nullptr;
        test::turnedUntil([&] {
            focus = QApplication::focusWidget();
            return focus && focus->window() == &app->window();
        });
        return focus;
    }

    // The language picker of the settings window opened by its key at the General pane, once it shows.
    LanguagePicker* languagePicker()
    {
        QWidget* focus = focusInMainWindow();
        if (!focus)
            return nullptr;
        SettingsNavigation::shared().setTab(u"general"_s);
        QTest::keyClick(focus, Qt::Key_Comma, Qt::ControlModifier);
        SettingsWindow* settings = shownSettings();
        auto* picker = settings ? settings->findChild<LanguagePicker*>() : nullptr;
        return picker && picker->isVisible() ? picker : nullptr;
    }

    test::TempDir dir;
    std::unique_ptr<QuondeckApp> app;
};

TEST_F(SettingsInWindowTest, TheMenuItemAndTheKeyOpenTheWindowAtItsLastPane)
{
    // The menu writes no pane: the one asked for last shows.
    SettingsNavigation::shared().setTab(u"colours"_s);
    QMenuBar* bar = app->window().menuBar();
    QAction* edit = nullptr;
    for (QAction* title : bar->actions())
        if (title->text() == u"&Edit"_s)
            edit = title;
    ASSERT_TRUE(edit && edit->isVisible());
    test::clickThroughWindow(bar, Qt::LeftButton, bar->actionGeometry(edit).center());
    QMenu* menu = test::openedMenu();
    ASSERT_TRUE(menu);
    QAction* item = nullptr;
    for (QAction* each : menu->actions())
        if (each->text() == u"Settings…"_s)
            item = each;
    ASSERT_TRUE(item && item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(u"Ctrl+,"_s));
    test::clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(item).center());
    SettingsWindow* settings = shownSettings();
    ASSERT_TRUE(settings);
    EXPECT_TRUE(qobject_cast<ColoursPane*>(settings->preferences().pane()));

    // Escape closes it as its close button does; the key brings back the same window and pane.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : settings, Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return !settings->isVisible(); }));
    QWidget* focus = focusInMainWindow();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_Comma, Qt::ControlModifier);
    ASSERT_EQ(shownSettings(), settings);
    EXPECT_TRUE(qobject_cast<ColoursPane*>(settings->preferences().pane()));

    // A click on a pane button changes the pane.
    QAbstractButton* font = settings->preferences().bar().button(u"font"_s);
    ASSERT_TRUE(font);
    test::clickThroughWindow(font, Qt::LeftButton, font->rect().center());
    EXPECT_TRUE(test::turnedUntil([&] { return qobject_cast<ListFontPane*>(settings->preferences().pane()); }));
}

TEST_F(SettingsInWindowTest, ThePalettesPreferencesOpensTheWindow)
{
    QWidget* focus = focusInMainWindow();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_F2); // the palette's key
    CommandPalette* palette = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* each = qobject_cast<CommandPalette*>(widget); each && each->isVisible())
                palette = each;
        return palette && palette->filterField().hasFocus();
    }));
    QTest::keyClicks(&palette->filterField(), u"Preferences"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return palette->selection() == u"settings.open"_s; }));
    QTest::keyClick(&palette->filterField(), Qt::Key_Return);
    EXPECT_TRUE(shownSettings());
}

// A key changed in the Keyboard pane is the window's at once: in its menu and
// under the fingers, and the key it replaced does nothing any more.
TEST_F(SettingsInWindowTest, AKeyRecordedInTheKeyboardPaneWorksInTheWindowAtOnce)
{
    SettingsNavigation::shared().setTab(u"keyboard"_s);
    QWidget* focus = focusInMainWindow();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_Comma, Qt::ControlModifier);
    SettingsWindow* settings = shownSettings();
    ASSERT_TRUE(settings);
    auto* pane = qobject_cast<KeyboardPane*>(settings->preferences().pane());
    ASSERT_TRUE(pane);
    // The row is at the end of the list: the search brings it up.
    QTest::keyClicks(&pane->search(), u"new tab"_s);
    KeyboardRow* newTab = pane->row(u"tab.new"_s);
    ASSERT_TRUE(newTab);
    ASSERT_EQ(newTab->caps().size(), 1);
    QAbstractButton& cap = newTab->caps().first()->key();
    ASSERT_TRUE(test::turnedUntil([&] { return cap.isVisible(); }));
    test::clickThroughWindow(&cap, Qt::LeftButton, cap.rect().center());
    ASSERT_TRUE(test::turnedUntil([&] { return newTab->pill() && newTab->pill()->isVisible(); }));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : settings, Qt::Key_F9);
    ASSERT_EQ(newTab->caps().size(), 1);
    EXPECT_EQ(newTab->caps().first()->key().text(), u"F9"_s);

    QAction* item = nullptr;
    for (QAction* each : app->window().findChildren<QAction*>())
        if (each->objectName().startsWith(u"tab.new"_s) && !each->text().isEmpty())
            item = each;
    ASSERT_TRUE(item);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F9));

    settings->close();
    focus = focusInMainWindow();
    ASSERT_TRUE(focus);
    QTest::keyClick(focus, Qt::Key_T, Qt::ControlModifier);
    test::turnFor(std::chrono::milliseconds(150));
    EXPECT_EQ(app->tabs().tabs().size(), 1);
    QTest::keyClick(focus, Qt::Key_F9);
    EXPECT_TRUE(test::turnedUntil([this] { return app->tabs().tabs().size() == 2; }));
}

// Whether one of the fonts for `script` has every character of `text`: the one
// text layout falls back to, as the program's own font has none of them.
bool aFontDraws(QFontDatabase::WritingSystem script, const QString& text)
{
    const QStringList families = QFontDatabase::families(script);
    return std::any_of(families.begin(), families.end(), [&](const QString& family) {
        const QRawFont font = QRawFont::fromFont(QFont(family));
        return std::all_of(
            text.begin(), text.end(), [&](QChar character) { return font.supportsCharacter(character); });
    });
}

// Each language's name in its own script, never as boxes: the system has fonts for
// Devanagari and for Chinese and Japanese characters.
TEST_F(SettingsInWindowTest, TheLanguagePickerShowsEveryNameInItsOwnScript)
{
    LanguagePicker* picker = languagePicker();
    ASSERT_TRUE(picker);
    QComboBox& box = picker->picker();
    const struct {
        QFontDatabase::WritingSystem script;
        const char* name;
    } scripts[] = {{QFontDatabase::Devanagari, "हिन्दी"}, {QFontDatabase::Japanese, "日本語"},
        {QFontDatabase::SimplifiedChinese, "简体中文"}, {QFontDatabase::Cyrillic, "Русский"}};
    for (const auto& each : scripts) {
        const QString name = QString::fromUtf8(each.name);
        EXPECT_GE(box.findText(name), 0) << each.name;
        EXPECT_TRUE(aFontDraws(each.script, name)) << each.name;
    }
    box.showPopup();
    ASSERT_TRUE(test::turnedUntil([&] { return box.view()->isVisible(); }));
    EXPECT_TRUE(test::saveScreenshots(box.view(), u"settings-language-list"_s));
    box.hidePopup();
}

// The restart goes through the quit path: while a copy runs that quit is refused,
// and the restart is dropped with it, so a later ordinary quit does not reopen the program.
TEST_F(SettingsInWindowTest, RestartNowWhileACopyRunsIsRefusedAndDropped)
{
    LanguagePicker* picker = languagePicker();
    ASSERT_TRUE(picker);
    const auto copy = OperationCenter::shared().start(u"Copying"_s, dir.path());

    // From "Same as the system" past the separator to the first language.
    QTest::keyClick(&picker->picker(), Qt::Key_Down);
    EXPECT_EQ(AppLanguage::chosen(UserDefaults::standard()), u"de"_s);
    QMessageBox* question = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] { return (question = picker->restartQuestion()) && question->isVisible(); }));
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_FALSE(Relaunch::relaunching());

    QMessageBox* refusal = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] {
        refusal = app->window().findChild<QMessageBox*>();
        return refusal && refusal->isVisible();
    }));
    EXPECT_EQ(refusal->text(), u"Quondeck can't close yet"_s);
    QTest::keyClick(refusal, Qt::Key_Return);
    OperationCenter::shared().finish(copy);
    AppLanguage::choose(QString(), UserDefaults::standard());
}

} // namespace
} // namespace quon
