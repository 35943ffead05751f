/*
 * Checks that the Colours pane and the stored settings stay in step for pane backgrounds and
 * terminal colours. The fixture gives each test its own store, set to the dark theme, and a shown
 * pane built on it. Tests act through pickers, wells and swatches and read the settings back, or
 * change the settings and read the controls. A recurring point is that dark and light colours are
 * stored apart: edits and the restore button touch the current appearance and leave the other
 * alone.
 */
#include "views/settingswindow/ColoursPane.h"
#include "PaneInput.h"
#include "model/settings/ColorText.h"
#include "model/settings/SettingsStore.h"
#include "support/PrintQString.h"
#include "views/settingswindow/ColourWell.h"
#include "views/settingswindow/TerminalSwatch.h"
#include "widgets/PaneColourMenu.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;
using Kind = AppSettings::PaneKind;
using test::choose;
using test::entries;

// A missing colour becomes "none", so a failed comparison prints something readable and the
// optional is not read while empty.
QString hex(const std::optional<QColor>& colour)
{
    return colour ? ColorText::hexString(*colour) : u"none"_s;
}

// Picks `colour` in a well's dialog and accepts it, or leaves with Escape.
void pick(ColourWell& well, const QColor& colour, bool accept = true)
{
    QTest::mouseClick(&well, Qt::LeftButton);
    QColorDialog* dialog = test::openedColourDialog();
    // A fatal assertion in a helper leaves only the helper. The calling test goes on and fails at
    // its own later checks.
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    dialog->setCurrentColor(colour);
    if (accept)
        dialog->accept();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    // The well drops its dialog some time after it closes. Waiting for that lets the next pick on
    // the same well open a fresh one.
    ASSERT_TRUE(test::turnedUntil([&] { return !well.dialog(); }));
}

class ColoursPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The theme is set before the pane is built, so the tests start with the pane showing dark
        // colours.
        settings().setTheme(AppSettings::Theme::dark);
        pane = std::make_unique<ColoursPane>(settings());
        pane->resize(760, 600);
        pane->show();
    }

    AppSettings& settings() { return store.settings(); }

    // The store is declared before the pane because members are destroyed in reverse order. The
    // pane works on the store's settings and so has to go first.
    test::SettingsStore store;
    std::unique_ptr<ColoursPane> pane;
};

TEST_F(ColoursPaneTest, APaneKindsPickerAndWellStoreItsColourForThisThemeOnly)
{
    QComboBox& picker = pane->picker(Kind::previewRight);
    // Nothing stored: the theme's own colour, and no "Custom".
    EXPECT_EQ(picker.currentText(), u"Theme"_s);
    // The list has 16 entries while no custom colour is stored. The later check with mid(16)
    // relies on this count to pick out what was added behind them.
    EXPECT_EQ(entries(picker).size(), 16);
    EXPECT_FALSE(entries(picker).contains(u"Custom"_s));
    EXPECT_EQ(pane->well(Kind::previewRight).colour(), PaneColourMenu::themeDefault(settings(), Kind::previewRight));

    ASSERT_TRUE(choose(picker, u"Sand"_s));
    // The second argument selects the appearance to read, true for dark and false for light. The
    // setter used further down has no such argument and writes to the theme in force.
    EXPECT_EQ(hex(settings().paneBackground(Kind::previewRight, true)), u"#F6EEDC"_s);
    EXPECT_EQ(pane->well(Kind::previewRight).colour(), QColor(0xF6, 0xEE, 0xDC));

    // A well's colour that is a preset shows as that preset.
    pick(pane->well(Kind::previewRight), QColor(0x14, 0x13, 0x5E));
    EXPECT_EQ(picker.currentText(), u"Navy"_s);
    // One of no preset adds "Custom", selected; choosing it again changes nothing.
    pick(pane->well(Kind::previewRight), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(entries(picker).mid(16), QStringList({u"-"_s, u"Custom"_s}));
    EXPECT_EQ(picker.currentText(), u"Custom"_s);
    ASSERT_TRUE(choose(picker, u"custom"_s));
    EXPECT_EQ(hex(settings().paneBackground(Kind::previewRight, true)), u"#123456"_s);
    // Escape in the dialog stores nothing.
    pick(pane->well(Kind::previewRight), QColor(0x65, 0x43, 0x21), false);
    EXPECT_EQ(hex(settings().paneBackground(Kind::previewRight, true)), u"#123456"_s);

    // "Theme" removes this appearance's colour; the light one stays.
    settings().setTheme(AppSettings::Theme::light);
    settings().setPaneBackground(Kind::previewRight, QColor(0xE4, 0xF5, 0xEC));
    EXPECT_EQ(picker.currentText(), u"Mint"_s);
    settings().setTheme(AppSettings::Theme::dark);
    EXPECT_EQ(picker.currentText(), u"Custom"_s);
    // The empty string stands for the "Theme" entry, so choosing it removes the stored colour
    // instead of storing the theme's present one.
    ASSERT_TRUE(choose(picker, QString()));
    EXPECT_EQ(settings().paneBackground(Kind::previewRight, true), std::nullopt);
    EXPECT_EQ(hex(settings().paneBackground(Kind::previewRight, false)), u"#E4F5EC"_s);
    EXPECT_FALSE(entries(picker).contains(u"Custom"_s));
}

TEST_F(ColoursPaneTest, StoredColoursThatDoNotReadShowAsTheTheme)
{
    // Each value fails in its own way: letters that are not hex digits, a colour name instead of a
    // hex string, and five digits where six are needed.
    settings().setPaneBackgrounds(
        {{u"dark.filesLeft"_s, u"#GGGGGG"_s}, {u"dark.filesRight"_s, u"red"_s}, {u"dark.previewLeft"_s, u"#12345"_s}});
    for (Kind kind : {Kind::filesLeft, Kind::filesRight, Kind::previewLeft}) {
        EXPECT_EQ(pane->picker(kind).currentText(), u"Theme"_s);
        EXPECT_FALSE(entries(pane->picker(kind)).contains(u"Custom"_s));
    }
    // Colours that cannot be read do not count as changes, so there is nothing to restore even
    // though the strings are stored.
    EXPECT_FALSE(pane->restoreDefaults().isEnabled());
}

TEST_F(ColoursPaneTest, TerminalSwatchesAndWellsSetTheCurrentThemesTerminal)
{
    // Lists the presets whose swatch is marked as chosen. Comparing the whole list also catches a
    // second swatch that stays marked, and an empty list means that none matches.
    const auto chosen = [this] {
        QStringList names;
        for (const AppSettings::TerminalPreset& preset : AppSettings::terminalPresets())
            if (pane->swatch(preset.name).isChosen())
                names << preset.name;
        return names;
    };
    // The defaults are Blue's colours: nothing stored, nothing to restore.
    EXPECT_EQ(chosen(), QStringList {u"Blue"_s});
    EXPECT_FALSE(pane->restoreDefaults().isEnabled());
    EXPECT_EQ(pane->swatch(u"Blue"_s).toolTip(), u"Blue: background #0B0073, text #E0E0E0"_s);

    // One click on a swatch stores both colours of the preset, the background and the text. The
    // wells change one of them at a time.
    QTest::mouseClick(&pane->swatch(u"White"_s), Qt::LeftButton);
    EXPECT_EQ(hex(settings().terminalColor(AppSettings::TerminalColor::darkBackground)), u"#FFFFFF"_s);
    EXPECT_EQ(hex(settings().terminalColor(AppSettings::TerminalColor::darkText)), u"#000000"_s);
    EXPECT_EQ(chosen(), QStringList {u"White"_s});
    EXPECT_TRUE(pane->restoreDefaults().isEnabled());

    // A text colour of no preset leaves every swatch plain, and the background as it was.
    pick(pane->terminalText(), QColor(0x80, 0x10, 0x10));
    EXPECT_EQ(chosen(), QStringList());
    EXPECT_EQ(hex(settings().terminalColor(AppSettings::TerminalColor::darkBackground)), u"#FFFFFF"_s);
    EXPECT_EQ(hex(settings().terminalColor(AppSettings::TerminalColor::darkText)), u"#801010"_s);
    EXPECT_EQ(pane->terminalText().colour(), QColor(0x80, 0x10, 0x10));
}

TEST_F(ColoursPaneTest, RestoreDefaultsClearsTheCurrentAppearanceOnly)
{
    // Both appearances get colours of their own before the restore. The theme is switched in
    // between because setPaneBackground writes to the current one, while the terminal colours name
    // their appearance themselves.
    settings().setTheme(AppSettings::Theme::dark);
    settings().setPaneBackground(Kind::sqlResults, QColor(0x2B, 0x2B, 0x2E));
    settings().setTerminalColor(AppSettings::TerminalColor::darkBackground, QColor(Qt::black));
    settings().setTheme(AppSettings::Theme::light);
    for (Kind kind : AppSettings::allPaneKinds())
        settings().setPaneBackground(kind, QColor(0xFB, 0xE8, 0xEE));
    settings().setTerminalColor(AppSettings::TerminalColor::lightText, QColor(Qt::darkGreen));
    ASSERT_TRUE(pane->restoreDefaults().isEnabled());

    QTest::mouseClick(&pane->restoreDefaults(), Qt::LeftButton);
    for (Kind kind : AppSettings::allPaneKinds())
        EXPECT_EQ(settings().paneBackground(kind, false), std::nullopt);
    // This holds although the dark background is still black, as checked below, so the answer
    // concerns the current, light appearance.
    EXPECT_FALSE(settings().terminalColoursChanged());
    EXPECT_FALSE(pane->restoreDefaults().isEnabled());
    EXPECT_EQ(hex(settings().paneBackground(Kind::sqlResults, true)), u"#2B2B2E"_s);
    EXPECT_EQ(hex(settings().terminalColor(AppSettings::TerminalColor::darkBackground)), u"#000000"_s);
}

} // namespace
} // namespace quon
