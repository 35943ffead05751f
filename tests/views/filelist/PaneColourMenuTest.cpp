/*
 * These tests drive the background colour menus through their actions and compare the outcome with
 * the settings store. Triggering an entry writes a colour or clears it, and a newly built menu
 * shows the stored choice by its check mark. The dialog behind the last entry is shared through
 * ColourPanelTarget and writes to the same settings while it is open.
 */
#include "widgets/PaneColourMenu.h"
#include "widgets/ColourPanelTarget.h"

#include "model/settings/SettingsStore.h"
#include "support/GuiApplication.h"

#include <QColorDialog>
#include <QMenu>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::ColourPanelTarget;
using quon::PaneColourMenu;
using Kind = AppSettings::PaneKind;

namespace {

// Returning every checked title, not just the first, lets a comparison with a one-element list
// also prove that no second entry is checked.
QStringList checkedTitles(const QMenu& menu)
{
    QStringList titles;
    for (const QAction* action : menu.actions())
        if (action->isChecked())
            titles << action->text();
    return titles;
}

// Titles must match exactly. The result is null when none does, and callers here trigger it
// directly, so a renamed entry would crash the test instead of failing an expectation.
QAction* entry(const QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->text() == title)
            return action;
    return nullptr;
}

} // namespace

TEST(PaneColourMenu, ChecksTheStoredChoiceOfTheAppearanceInUse)
{
    quon::test::guiApplication();
    quon::test::SettingsStore store;
    AppSettings& settings = store.settings();
    settings.setTheme(AppSettings::Theme::dark);
    // The menu is built without a parent, so the unique_ptr owns it and each reset below deletes
    // the previous one.
    std::unique_ptr<QMenu> menu(PaneColourMenu::item(settings, Kind::filesLeft, nullptr));
    EXPECT_EQ(menu->title(), QStringLiteral("Background Colour"));
    EXPECT_EQ(checkedTitles(*menu), QStringList {QStringLiteral("Theme")});
    const int presets = int(AppSettings::paneColours().size());
    EXPECT_EQ(menu->actions().size(), presets + 4); // default, separator, presets, separator, other
    EXPECT_EQ(menu->actions().last()->text(), QStringLiteral("Other…"));

    const AppSettings::PaneColour& navy = AppSettings::paneColours().at(4);
    entry(*menu, navy.title())->trigger();
    EXPECT_EQ(settings.paneBackground(Kind::filesLeft), navy.color);
    // The check is read from a newly built menu, which shows that it comes from the stored colour
    // and not from the click itself.
    menu.reset(PaneColourMenu::item(settings, Kind::filesLeft, nullptr));
    EXPECT_EQ(checkedTitles(*menu), QStringList {navy.title()});

    // The light appearance keeps its own choice.
    settings.setTheme(AppSettings::Theme::light);
    // Navy was stored under the dark theme only, so the light menu must still have its default
    // entry checked.
    menu.reset(PaneColourMenu::item(settings, Kind::filesLeft, nullptr));
    EXPECT_EQ(checkedTitles(*menu), QStringList {QStringLiteral("Theme")});
    settings.setTheme(AppSettings::Theme::dark);
    menu.reset(PaneColourMenu::item(settings, Kind::filesLeft, nullptr));
    entry(*menu, QStringLiteral("Theme"))->trigger();
    // Choosing the default removes the stored value instead of saving the theme's colour as a
    // fixed one.
    EXPECT_EQ(settings.paneBackground(Kind::filesLeft), std::nullopt);
}

TEST(PaneColourMenu, OtherOpensTheDialogWithoutAlphaAndAPresetColourChecksThatPreset)
{
    quon::test::guiApplication();
    quon::test::SettingsStore store;
    AppSettings& settings = store.settings();
    std::unique_ptr<QMenu> menu(PaneColourMenu::item(settings, Kind::previewRight, nullptr));
    menu->actions().last()->trigger();
    QColorDialog* panel = ColourPanelTarget::shared().panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(panel->currentColor(), PaneColourMenu::themeDefault(settings, Kind::previewRight));
    EXPECT_EQ(settings.paneBackground(Kind::previewRight), std::nullopt); // opening stores nothing

    const AppSettings::PaneColour& sand = AppSettings::paneColours().at(9);
    // Changing the current colour is enough to store it; the dialog is not accepted first.
    panel->setCurrentColor(sand.color);
    EXPECT_EQ(settings.paneBackground(Kind::previewRight), sand.color);
    menu.reset(PaneColourMenu::item(settings, Kind::previewRight, nullptr));
    EXPECT_EQ(checkedTitles(*menu), QStringList {sand.title()});
    // The dialog is shared, so it is closed here instead of staying open after the test.
    panel->close();
}

TEST(PaneColourMenu, TerminalDefaultIsCheckedWhileNothingIsStored)
{
    quon::test::guiApplication();
    quon::test::SettingsStore store;
    AppSettings& settings = store.settings();
    settings.setTheme(AppSettings::Theme::dark);
    std::unique_ptr<QMenu> menu(PaneColourMenu::terminalItem(settings, nullptr));
    EXPECT_EQ(checkedTitles(*menu), QStringList {QStringLiteral("Default")});
    // The centre is computed from the image's own size, because the pixmap may differ from the 28
    // by 28 asked for. Comparing colour names compares the RGB values as text.
    const QImage swatch = menu->actions().first()->icon().pixmap(28, 28).toImage();
    EXPECT_EQ(
        swatch.pixelColor(swatch.width() / 2, swatch.height() / 2).name(), PaneColourMenu::terminalDefault().name());

    const AppSettings::PaneColour& petrol = AppSettings::paneColours().at(2);
    entry(*menu, petrol.title())->trigger();
    EXPECT_EQ(settings.terminalColor(AppSettings::TerminalColor::darkBackground), petrol.color);
    menu.reset(PaneColourMenu::terminalItem(settings, nullptr));
    EXPECT_EQ(checkedTitles(*menu), QStringList {petrol.title()});
    entry(*menu, QStringLiteral("Default"))->trigger();
    // Going back to the default must leave no changed terminal colour behind, not merely store the
    // default colour.
    EXPECT_FALSE(settings.terminalColoursChanged());
}

TEST(PaneColourMenu, AppendAddsASeparatorOnlyAfterEntries)
{
    quon::test::guiApplication();
    quon::test::SettingsStore store;
    QMenu empty;
    // With nothing in the menu before it, the submenu is the single action and no separator leads
    // the list.
    PaneColourMenu::append(PaneColourMenu::item(store.settings(), Kind::filesLeft, &empty), &empty);
    EXPECT_EQ(empty.actions().size(), 1);
    QMenu context;
    context.addAction(QStringLiteral("Copy"));
    PaneColourMenu::append(PaneColourMenu::item(store.settings(), Kind::filesLeft, &context), &context);
    // The three actions are Copy, the separator and the submenu. The assertion also guards the
    // index used on the next line.
    ASSERT_EQ(context.actions().size(), 3);
    EXPECT_TRUE(context.actions().at(1)->isSeparator());
}
