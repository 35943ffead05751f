// The command palette in the program's window, driven by real key events and clicks.
#include "views/commands/CommandPalette.h"
#include "WindowFixture.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/window/NewFolderSheet.h"

#include <QLineEdit>
#include <QListView>
#include <cmath>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Drives the command palette with key events and clicks in the program's window, then checks its
// rows, its selection and what it does to the tab. Apart from the stored-size cases, a test opens
// it through openPalette, asserts the pointer, and types into the filter field before it presses
// Return, clicks a row or reads the rows. Closing and running a command are waited for with
// turnedUntil; where nothing may happen, the event loop is turned for 50 ms first.
class CommandPaletteTest : public WindowFixture {
protected:
    // The palette opened by its key from the file list.
    CommandPalette* openPalette()
    {
        FileListTableView* list = focusedList();
        if (!list)
            return nullptr;
        pressKeyOf(list, u"ui.menu"_s);
        CommandPalette* palette = nullptr;
        // The lambda assigns the pointer on each check, so it stays null when no palette appears
        // and the caller's ASSERT_TRUE stops the test. Focus is part of the condition because the
        // tests go on to send keys to the filter field.
        turnedUntil([&] { return (palette = shown<CommandPalette>()) && palette->filterField().hasFocus(); });
        return palette;
    }

    static QStringList listed(const CommandPalette& palette)
    {
        QStringList ids;
        const QAbstractItemModel& model = *palette.list().model();
        for (int row = 0; row < model.rowCount(); ++row)
            ids << model.index(row, 0).data().toString();
        return ids;
    }

    static void type(CommandPalette* palette, const QString& text)
    {
        // keyClicks inserts at the cursor, so without clearing, the text would be added to the
        // previous filter.
        palette->filterField().clear();
        QTest::keyClicks(&palette->filterField(), text);
    }
};

TEST_F(CommandPaletteTest, ItsKeyOpensItOverTheTabWithEveryCommand)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    EXPECT_TRUE(tab().paletteVisible());
    // The tab's 36 commands, then the window's tab commands.
    EXPECT_EQ(palette->list().model()->rowCount(), 36 + tabs->commands().size());
    EXPECT_EQ(palette->selection(), u"ui.menu"_s);
    EXPECT_GE(palette->width(), CommandPalette::minimumWidth);
    EXPECT_TRUE(saveScreenshots(palette, u"command-palette"_s));
    type(palette, u"size"_s);
    EXPECT_TRUE(saveScreenshots(palette, u"command-palette-filtered"_s));
}

TEST_F(CommandPaletteTest, TypingFiltersByTitleElseByIdentifierNeverByDetail)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    type(palette, u"TERM"_s);
    // The capitals show that matching ignores case: "TERM" finds both "terminal" and "Terminal".
    EXPECT_EQ(listed(*palette), QStringList({u"Open terminal here"_s, u"Go to a Terminal tab"_s}));
    type(palette, u"dirsrec"_s); // only the identifier "diff.dirsRec" holds it
    EXPECT_EQ(listed(*palette), QStringList {u"Diff directories (recursive)"_s});
    type(palette, u"   "_s);
    EXPECT_EQ(listed(*palette).size(), palette->list().model()->rowCount());
    // The filter before this one left another command as the only row, so this shows that blanks
    // bring the selection back to the first command.
    EXPECT_EQ(palette->selection(), u"ui.menu"_s);

    type(palette, u"wildcards"_s); // in a detail only
    EXPECT_TRUE(listed(*palette).isEmpty());
    EXPECT_EQ(palette->selection(), std::nullopt);
    // With no rows, Down has nothing to select and Return has nothing to run, so neither may close
    // the palette.
    QTest::keyClick(&palette->filterField(), Qt::Key_Down);
    QTest::keyClick(&palette->filterField(), Qt::Key_Return);
    turnFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(palette->isVisible());
}

TEST_F(CommandPaletteTest, ArrowsMoveWithinTheListAndStopAtBothEnds)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    QLineEdit* field = &palette->filterField();
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(palette->selection(), u"ui.menu"_s);
    EXPECT_EQ(field->cursorPosition(), 0);
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(palette->selection(), u"ui.preview"_s);
    // From the second row, 60 presses reach the end of a list of up to 62 commands. A longer list
    // needs a higher count, and a selection that wrapped round would end on some other row.
    for (int press = 0; press < 60; ++press)
        QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(palette->selection(), u"tab.previous"_s);
    // With no row selected, Down goes to the second row.
    palette->list().selectionModel()->clear();
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(palette->selection(), u"ui.preview"_s);
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(CommandPaletteTest, ReturnOnADisabledCommandKeepsThePaletteOpen)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    type(palette, u"Diff file"_s);
    // Return acts on the selected row, so the test first makes sure that this is the disabled
    // command.
    ASSERT_EQ(palette->selection(), u"diff.file"_s);
    QTest::keyClick(&palette->filterField(), Qt::Key_Return);
    turnFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(tab().paletteVisible());
}

TEST_F(CommandPaletteTest, AClickRunsTheCommandAfterThePaletteClosed)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    type(palette, u"Sync other"_s);
    QListView& list = palette->list();
    // visualRect gives viewport coordinates, so the click goes to the viewport and not to the list
    // itself. The filter has put the wanted command in row 0.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(0, 0)).center());
    EXPECT_TRUE(turnedUntil([&] { return tab().right().location().real == left; }));
    EXPECT_FALSE(shown<CommandPalette>());
    EXPECT_FALSE(tab().paletteVisible());
}

TEST_F(CommandPaletteTest, ANewFolderChosenInThePaletteShowsItsSheet)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    type(palette, u"new folder"_s);
    QTest::keyClick(&palette->filterField(), Qt::Key_Return);
    // Both conditions must hold in the same check, so a sheet that shows while the palette is
    // still open does not pass.
    EXPECT_TRUE(turnedUntil([&] { return shown<NewFolderSheet>() && !shown<CommandPalette>(); }));
}

TEST_F(CommandPaletteTest, ASizeTheUserGaveSurvivesARestart)
{
    CommandPalette* palette = openPalette();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->size(), QSize(620, 480));
    EXPECT_FALSE(defaults.contains(u"palette.width"_s)); // opening writes nothing
    palette->resize(700, 500);
    QTest::keyClick(&palette->filterField(), Qt::Key_Escape);
    // The stored size is read back next, so the test first waits until the palette has closed.
    ASSERT_TRUE(turnedUntil([&] { return !tab().paletteVisible(); }));

    UserDefaults reread(defaults.filePath());
    // The screen is larger than 700 by 500 both ways, so the stored size comes back without being
    // cut.
    EXPECT_EQ(CommandPalette::openingSize(reread, QSize(1920, 1080)), QSize(700, 500));
    palette = openPalette();
    ASSERT_TRUE(palette);
    EXPECT_EQ(palette->size(), QSize(700, 500));
}

TEST_F(CommandPaletteTest, ABrokenStoredSizeNeverOpensAnEmptyOrOffScreenSheet)
{
    const QSize screen(1280, 800);
    struct Case {
        const char* name;
        QVariant width;
        QSize opens;
    };
    // Only the width is spoiled, so the height stays 480. Text, a negative number and NaN fall
    // back to the default 620, while other numbers are brought into range: 1e12, which does not
    // fit a 32-bit int, becomes the screen's 1280, and 100 becomes 420.
    const QList<Case> cases {
        {"a text", u"abc"_s, QSize(620, 480)},
        {"a negative number", -5, QSize(620, 480)},
        {"beyond the screen", 1e12, QSize(1280, 480)},
        {"not a number", std::nan(""), QSize(620, 480)},
        {"below the minimum", 100, QSize(420, 480)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.set(u"palette.width"_s, c.width);
        EXPECT_EQ(CommandPalette::openingSize(defaults, screen), c.opens);
    }
}

} // namespace
} // namespace quon::test
