// The panel's preview in the real window: the keys that show it, its three
// placements and the keys of the pane itself.
#include "views/window/PreviewPane.h"
#include "PreviewWindowTest.h"
#include "WindowClicks.h"
#include "app/QuondeckApp.h"
#include "app/Relaunch.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/ProgramShell.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/ViewInput.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/preview/CopyingPlayerView.h"
#include "views/preview/HexView.h"
#include "views/preview/MediaControls.h"
#include "views/preview/MediaPreview.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/preview/SQLitePreview.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/RichPreviews.h"
#include "views/window/TabContainer.h"
#include "widgets/PaneEnvironment.h"
#include "widgets/PaneSplit.h"
#include "widgets/SymbolButton.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMediaPlayer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QThread>
#include <QVideoFrame>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::cursorOn;

// Starts a test with the cursor on alpha.txt and the keyboard in the left list, over a folder that
// sorts as Folder, alpha.txt, beta.txt, gamma.json. The tests lean on that order: Down from
// alpha.txt lands on beta.txt, and a file named notes.db comes right after gamma.json. A file
// added here would shift those steps.
class PreviewInTheWindow : public test::PreviewWindowTest {
protected:
    // Files are written before the window opens and the panel goes to their folder, so the first
    // listing already has them. An ASSERT that fails in here makes gtest skip the test body.
    void SetUp() override
    {
        makeFolders(u"preview"_s);
        QDir().mkpath(left + u"/Folder"_s);
        write(u"alpha.txt"_s, "alpha: the first file\nwith two lines\n");
        write(u"beta.txt"_s, "beta: the second file\n");
        write(u"gamma.json"_s, "{\"gamma\": [1, 2, 3]}\n");
        openWindow();
        // A failed ASSERT inside a helper returns from that helper and not from its caller, so the
        // failure is looked up here before the tab and the list are touched.
        if (HasFatalFailure())
            return;
        tab().left().navigate(VirtualPath(left), u"alpha.txt"_s);
        // Both the model's cursor and the table's row are waited for. The table takes the cursor
        // over some time after the model, and an arrow key pressed in between would start from the
        // old row.
        ASSERT_TRUE(test::turnedUntil([this] {
            return cursorOn(tab().left(), u"alpha.txt"_s) && list()->cursorRow() == tab().left().selectedIndex();
        }));
        list()->setFocus();
        // The keyboard has to be in the list before a test begins, since several tests check later
        // where the focus has gone to or come back to.
        ASSERT_TRUE(test::turnedUntil([this] { return list()->hasFocus(); }));
    }

    // These settings belong to one object shared by the tests of this program. They are reset here
    // and not at the end of a test body, because a failed ASSERT leaves the body early and the
    // next test would open its preview full-window or wrapped.
    void TearDown() override
    {
        AppSettings::shared().setPreviewFullWindow(false);
        AppSettings::shared().setPreviewWrapsLines(false);
        PreviewWindowTest::TearDown();
    }

    // The text the left panel's preview shows, once it has read its file.
    bool showsText(const QString& start)
    {
        // The content check comes before the text, as the raw view may hold text while another
        // view is on show. The text is compared by its start, so a caller gives the first line.
        // When time runs out the result is false, and the caller decides whether that ends the
        // test.
        return test::turnedUntil([&] {
            return pane().isVisible() && pane().content() == &pane().rawView()
                && pane().rawView().textView()->text().startsWith(start);
        });
    }
};

TEST_F(PreviewInTheWindow, F3ShowsTheCursorFileUnderTheListAndFollowsTheCursor)
{
    // F3 is a toggle: this press shows the preview, and the same key at the end of the test hides
    // it.
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(tab().left().preview().visible());
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    // The argument picks the side: true is the left panel, false the right one.
    PanelView& panel = content().panel(true);
    EXPECT_TRUE(panel.previewSplit().showsSecond());
    // The pane must sit inside the left panel itself. A docked preview is visible too, but in the
    // other panel.
    EXPECT_TRUE(panel.isAncestorOf(&pane()));
    EXPECT_TRUE(list()->isVisible());
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-pane"_s));

    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_TRUE(showsText(u"beta: the second file"_s));
    // The key names the file the preview stands for, so it is compared with the full path and not
    // with the text.
    EXPECT_EQ(tab().left().preview().key(), left + u"/beta.txt"_s);

    // The cursor on a folder empties the preview.
    QTest::keyClick(list(), Qt::Key_Home);
    // Home goes to the row above Folder, which is why one Down is needed to reach it.
    QTest::keyClick(list(), Qt::Key_Down);
    // The cursor is settled first, so that the empty preview checked next is the folder's and not
    // that of a row passed on the way.
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"Folder"_s); }));
    // Path and key are both waited for: a preview that dropped its path but kept its key would
    // still count as showing the old file.
    EXPECT_TRUE(test::turnedUntil([this] { return !tab().left().preview().path() && !tab().left().preview().key(); }));

    // F3 again hides it, and the split closes.
    QTest::keyClick(list(), Qt::Key_F3);
    EXPECT_FALSE(tab().left().preview().visible());
    // The model's flag changes with the key press, but the split and the pane follow when the
    // event loop turns, so these two are waited for.
    EXPECT_TRUE(test::turnedUntil([&] { return !panel.previewSplit().showsSecond() && !pane().isVisible(); }));
}

// The preview is a pane of its own: the colour stored for it shows, and the
// colour chosen from its menu is the preview's, not the list's.
TEST_F(PreviewInTheWindow, ThePreviewShowsAndChoosesAColourOfItsOwn)
{
    using Kind = AppSettings::PaneKind;
    AppSettings& settings = AppSettings::shared();
    // The guard runs on each way out of the test, a failed ASSERT included. It clears the list's
    // colour as well, in case the menu set that one by mistake.
    const auto restore = qScopeGuard([&settings] {
        settings.setPaneBackground(Kind::previewLeft, std::nullopt);
        settings.setPaneBackground(Kind::filesLeft, std::nullopt);
    });
    const QColor navy(u"#14135E"_s);
    const QColor sand(u"#F6EEDC"_s);
    // Stored before F3, so this covers a pane that opens with a colour already chosen. The menu
    // further down covers a change while the pane is shown.
    settings.setPaneBackground(Kind::previewLeft, navy);
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    QWidget* text = pane().rawView().textView()->viewport();
    // Takes the colour from what is painted and not from the palette. The pixel lies 4 in from the
    // right and bottom edges, clear of the two short lines of text at the top.
    const auto shown = [text] { return text->grab().toImage().pixelColor(text->width() - 4, text->height() - 4); };
    EXPECT_TRUE(test::turnedUntil([&] { return shown() == navy; })) << shown().name().toStdString();
    // The list has no colour of its own here, so a value would mean the preview's colour had
    // leaked into it.
    EXPECT_EQ(PaneEnvironment::paneBackground(list()), std::nullopt);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-own-colour"_s));

    // The click goes to the text's viewport, the part of the text view that receives the mouse.
    test::clickThroughWindow(text, Qt::RightButton, text->rect().center());
    QMenu* menu = test::openedMenu();
    ASSERT_TRUE(menu);
    // The entry is taken by position and then checked by title, so a new last entry in the menu
    // fails here and not in some later click.
    QAction* colours = menu->actions().last();
    ASSERT_EQ(colours->text(), u"Background Colour"_s);
    test::clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(colours).center());
    QMenu* choices = colours->menu();
    // The submenu opens after the click has been handled. Its entries can be clicked once it is on
    // screen.
    ASSERT_TRUE(test::turnedUntil([choices] { return choices->isVisible(); }));
    QAction* chosen = nullptr;
    for (QAction* action : choices->actions())
        if (action->text() == u"Sand"_s)
            chosen = action;
    // The pointer stays null when no entry has the title, and the test stops before it is used.
    ASSERT_TRUE(chosen);
    test::clickThroughWindow(choices, Qt::LeftButton, choices->actionGeometry(chosen).center());
    // Checks two things at once: the choice is stored under the left preview, and the entry called
    // Sand stands for the same value as the colour above.
    EXPECT_TRUE(test::turnedUntil([&] { return settings.paneBackground(Kind::previewLeft) == sand; }));
    EXPECT_EQ(settings.paneBackground(Kind::filesLeft), std::nullopt);
    EXPECT_EQ(PaneEnvironment::paneBackground(list()), std::nullopt);
    EXPECT_TRUE(test::turnedUntil([&] { return shown() == sand; })) << shown().name().toStdString();
}

// Docked, the left panel's preview takes the room of the right panel's list while the left list
// stays in use. The test follows it through a cursor key, a jump, a rename and Esc, and then
// undocks it.
TEST_F(PreviewInTheWindow, ShiftF3ShowsThePreviewInThePlaceOfTheOtherPanel)
{
    QTest::keyClick(list(), Qt::Key_F3, Qt::ShiftModifier);
    ASSERT_TRUE(tab().left().preview().docked());
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    PanelView& right = content().panel(false);
    EXPECT_TRUE(right.isAncestorOf(&pane()));
    // The right list is hidden, not just covered, and the left panel's own split stays closed, so
    // the preview is not shown in two places.
    EXPECT_FALSE(right.table().view()->isVisible());
    EXPECT_FALSE(content().panel(true).previewSplit().showsSecond());
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-docked"_s));

    // The docked preview follows the left panel's cursor.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_TRUE(showsText(u"beta: the second file"_s));
    // And a cursor the program moves, as a jump from the palette or Find Files does.
    tab().left().navigate(VirtualPath(left), u"alpha.txt"_s);
    EXPECT_TRUE(showsText(u"alpha: the first file"_s));
    // A rename puts the cursor on the new name, and the preview on that file.
    tab().rename(tab().left().selectedIndex(), u"renamed.txt"_s, tab().left());
    // The renamed file has the same text as before, so the text alone could not tell whether the
    // preview followed. The path is waited for first, and tested for being set before it is read.
    EXPECT_TRUE(test::turnedUntil([this] {
        const std::optional<QString> path = tab().left().preview().path();
        return path && path->endsWith(u"/renamed.txt"_s);
    }));
    EXPECT_TRUE(showsText(u"alpha: the first file"_s));

    // Esc inside the pane hands the keyboard back to the list.
    pane().rawView().textView()->setFocus();
    // The model's flag and the line drawn for the focus are separate, and both have to be on
    // before Esc is pressed. Otherwise their being off afterwards would prove nothing.
    ASSERT_TRUE(
        test::turnedUntil([this] { return tab().left().preview().focused() && pane().focusLine()->isVisible(); }));
    QTest::keyClick(pane().rawView().textView(), Qt::Key_Escape);
    // Three things change together: the list has the keyboard, the model no longer counts the
    // preview as focused, and the focus line is gone.
    EXPECT_TRUE(test::turnedUntil([this] {
        return list()->hasFocus() && !tab().left().preview().focused() && !pane().focusLine()->isVisible();
    }));

    QTest::keyClick(list(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_FALSE(tab().left().preview().docked());
    // Undocking has to give the right panel its list back.
    EXPECT_TRUE(test::turnedUntil([&] { return right.table().view()->isVisible(); }));
}

// Full-window, the preview covers the lists and holds on to its file. Under the list it follows
// the cursor again. The test moves the cursor behind the full-window preview and then leaves that
// placement, so the two rules show one after the other.
TEST_F(PreviewInTheWindow, TheFullWindowPreviewStaysOnItsFileAndItsKeysWorkFromAnywhere)
{
    // Set before F3, so the preview opens straight into the full window.
    AppSettings::shared().setPreviewFullWindow(true);
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    EXPECT_TRUE(content().showsWindowPreview());
    EXPECT_FALSE(list()->isVisible());
    // The list is hidden now, so the keyboard must have moved into the pane. The keys below are
    // sent to whichever widget has the focus.
    EXPECT_TRUE(test::turnedUntil([this] { return pane().isAncestorOf(QApplication::focusWidget()); }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-window"_s));

    // The cursor moves behind it; the preview stays.
    tab().left().navigate(VirtualPath(left), u"beta.txt"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"beta.txt"_s); }));
    // That something does not happen cannot be waited for by a condition. The loop is turned for
    // 200 ms after the cursor has moved, which gives a preview that wrongly follows the time to do
    // so.
    test::turnFor(std::chrono::milliseconds(200));
    EXPECT_EQ(tab().left().preview().path(), left + u"/alpha.txt"_s);

    // Esc leaves the full-window placement, the preview goes on under the list with the cursor's file.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Esc switches the setting itself off, so the next preview opens under the list too.
    EXPECT_FALSE(AppSettings::shared().previewFullWindow());
    EXPECT_TRUE(tab().left().preview().visible());
    // The cursor went to beta.txt behind the full window, and back under the list the preview
    // catches up with it.
    EXPECT_TRUE(showsText(u"beta: the second file"_s));
    EXPECT_TRUE(test::turnedUntil([this] { return content().panel(true).previewSplit().showsSecond(); }));

    // Return and keypad Enter close it, even with the keyboard in the list.
    for (const Qt::KeyboardModifiers keypad : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::KeypadModifier)}) {
        // The key press at the end of a round hides the preview, so the next round has to set the
        // placement and show it again.
        AppSettings::shared().setPreviewFullWindow(true);
        tab().left().preview().setVisible(true);
        ASSERT_TRUE(showsText(u"beta: the second file"_s));
        // Empty modifiers count as false. The first round therefore sends Return without
        // modifiers, the second Enter with the keypad modifier, as a real keypad does.
        QTest::keyClick(QApplication::focusWidget(), keypad ? Qt::Key_Enter : Qt::Key_Return, keypad);
        EXPECT_FALSE(tab().left().preview().visible());
        EXPECT_TRUE(test::turnedUntil([this] { return !content().showsWindowPreview(); }));
    }
}

// The database view starts read-only and becomes editable by the preview's edit mode. That mode
// belongs to the file shown and must not carry over to the next one.
TEST_F(PreviewInTheWindow, ADatabaseShowsItsTablesAndItsEditModeEndsWithAnotherFile)
{
    const QString database = left + u"/notes.db"_s;
    // The file is made with the sqlite3 command, which has to be installed; a non-zero status ends
    // the test here. The path is quoted because it passes through a shell.
    ASSERT_EQ(test::shell(u"sqlite3 %1 \"CREATE TABLE notes(text); INSERT INTO notes VALUES ('first');\""_s.arg(
                              test::shellQuote(database)))
                  .status,
        0);
    tab().left().navigate(VirtualPath(left), u"notes.db"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"notes.db"_s); }));
    QTest::keyClick(list(), Qt::Key_F3);
    SQLitePreview& view = pane().databaseView();
    // The index is fetched anew at each call. One kept from before the table was read would not
    // point into the rows that arrive later.
    const auto firstCell = [&view] { return view.grid()->model()->index(0, 0); };
    ASSERT_TRUE(
        test::turnedUntil([&] { return pane().content() == &view && firstCell().data().toString() == u"first"_s; }));
    EXPECT_FALSE(firstCell().flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-database"_s));

    // A colour chosen for the preview pane fills the grid at once.
    const QColor colour(0xf4, 0xe8, 0xc8);
    AppSettings::shared().setPaneBackground(AppSettings::PaneKind::previewLeft, colour);
    // Checked without turning the loop: the colour has to reach the grid within the call that
    // stores it.
    EXPECT_EQ(view.grid()->palette().color(QPalette::Base), colour);
    AppSettings::shared().setPaneBackground(AppSettings::PaneKind::previewLeft, std::nullopt);
    // Without a colour of its own the grid goes by alternating row colours.
    EXPECT_TRUE(view.grid()->alternatingRowColors());

    tab().left().preview().setEditingCells(true);
    // The switch reaches the cells by way of the loop, so the flag is waited for. Moving on sooner
    // would not show that the edit mode had been on at all.
    ASSERT_TRUE(test::turnedUntil([&] { return bool(firstCell().flags() & Qt::ItemIsEditable); }));
    // notes.db sorts right after gamma.json, so one Up leaves the database for a file of another
    // kind.
    QTest::keyClick(list(), Qt::Key_Up);
    ASSERT_TRUE(test::turnedUntil([this] { return tab().left().preview().path() == left + u"/gamma.json"_s; }));
    EXPECT_FALSE(tab().left().preview().editingCells());
}

// The song is started by a click, paused and resumed by Space, and dropped with its player as soon
// as the preview shows something else.
TEST_F(PreviewInTheWindow, ASongPlaysByClickAndSpaceAndStopsWhenTheCursorMovesOn)
{
    // Makes a two-second tone with ffmpeg, so the test needs that program but no sound file of its
    // own.
    ASSERT_EQ(test::shell(u"ffmpeg -loglevel error -f lavfi -i sine=duration=2 %1"_s.arg(
                              test::shellQuote(left + u"/song.ogg"_s)))
                  .status,
        0);
    tab().left().navigate(VirtualPath(left), u"song.ogg"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"song.ogg"_s); }));
    QTest::keyClick(list(), Qt::Key_F3);
    MediaPreview& media = pane().richViews().mediaView();
    // The player may not exist yet, so it is tested before its status is read. The click below
    // needs the media loaded.
    ASSERT_TRUE(test::turnedUntil([&] {
        return pane().content() == &media && media.player()
            && media.player()->mediaStatus() == QMediaPlayer::LoadedMedia;
    }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-media"_s));
    EXPECT_FALSE(media.controls().fullScreenButton().isVisible()); // a song has no picture

    // The player is looked up at each call and tested for null, as it goes away with its file.
    const auto playing
        = [&media] { return media.player() && media.player()->playbackState() == QMediaPlayer::PlayingState; };
    QTest::mouseClick(&media.view(), Qt::LeftButton, {}, media.view().rect().center());
    ASSERT_TRUE(test::turnedUntil(playing));
    EXPECT_TRUE(media.hasFocus());
    // Space is sent to the widget that has the focus and not to the media view by name, so this
    // also shows that the click moved the keyboard there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(test::turnedUntil([&] { return media.player()->playbackState() == QMediaPlayer::PausedState; }));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(test::turnedUntil(playing));

    // The cursor on another file stops the song and lets its player go.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Home);
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() != &media; }));
    // Not waited for: by the time the pane shows other content, the player must be gone.
    EXPECT_EQ(media.player(), nullptr);
}

// The same picture widget serves the pane and the full screen: it becomes a window of its own and
// later a child of the media view again. The test checks that playback, focus and keys survive
// both moves, and that no window is left behind.
TEST_F(PreviewInTheWindow, AClipGoesFullScreenAndBackPlayingOnAndLeavesWhenTheCursorMovesOn)
{
    // The clip runs for 20 seconds so that it is still playing after the waits below; one that
    // ended would be stopped, and the checks for playing and paused would fail.
    ASSERT_EQ(test::shell(u"ffmpeg -loglevel error -f lavfi -i testsrc=size=320x240:rate=10:duration=20 -f lavfi "
                          "-i sine=duration=20 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest %1"_s.arg(
                              test::shellQuote(left + u"/clip.mp4"_s)))
                  .status,
        0);
    tab().left().navigate(VirtualPath(left), u"clip.mp4"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"clip.mp4"_s); }));
    QTest::keyClick(list(), Qt::Key_F3);
    MediaPreview& media = pane().richViews().mediaView();
    SymbolButton& button = media.controls().fullScreenButton();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &media && button.isVisible(); }));
    const auto playing
        = [&media] { return media.player() && media.player()->playbackState() == QMediaPlayer::PlayingState; };
    // Looks through the program's top-level widgets, hidden ones included, for a visible one other
    // than the main window. A stage put back into the pane is no longer top-level and so does not
    // count.
    const auto onlyTheWindowShows = [this] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(
            windows.begin(), windows.end(), [this](QWidget* w) { return w != &window() && w->isVisible(); });
    };
    QTest::mouseClick(&media.view(), Qt::LeftButton, {}, media.view().rect().center());
    ASSERT_TRUE(test::turnedUntil(playing));

    // The list's next refresh leaves the keyboard in the preview.
    test::turnFor(std::chrono::milliseconds(500));
    EXPECT_TRUE(media.hasFocus());
    EXPECT_TRUE(tab().left().preview().focused());
    QTest::mouseClick(&button, Qt::LeftButton);
    QWidget& stage = media.stage();
    // The stage must also be the active window, since the keys that follow are sent through its
    // window.
    ASSERT_TRUE(test::turnedUntil([&] { return stage.isFullScreen() && stage.isVisible() && stage.isActiveWindow(); }));
    EXPECT_TRUE(stage.isWindow());
    // Qt counts a widget as an ancestor just within one window, so this confirms that the stage
    // has left the main window.
    EXPECT_FALSE(window().isAncestorOf(&stage));
    // A frame must have arrived before the screenshot, or it would show an empty stage.
    EXPECT_TRUE(test::turnedUntil([&] { return media.view().showsFrame(); }));
    EXPECT_TRUE(test::saveScreenshots(&stage, u"preview-media-full-screen"_s));
    // Sent to the window and not to a widget, so Qt picks the receiver by focus, as it does for a
    // real key press.
    QTest::keyClick(stage.windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(test::turnedUntil([&] { return media.player()->playbackState() == QMediaPlayer::PausedState; }));
    QTest::keyClick(stage.windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(test::turnedUntil(playing));

    // Esc puts the picture back in the pane, still playing, with the keys there.
    QTest::keyClick(stage.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(media.isFullScreen());
    EXPECT_TRUE(media.isAncestorOf(&stage));
    EXPECT_TRUE(test::turnedUntil(onlyTheWindowShows));
    // A child's geometry is in its parent's coordinates, so being equal to the media view's own
    // rectangle means that the stage fills it again.
    EXPECT_TRUE(test::turnedUntil([&] { return stage.isVisible() && stage.geometry() == media.rect(); }));
    // Asked once, without waiting: a clip that stopped and started again on the way back should
    // not pass as one that played on.
    EXPECT_TRUE(playing());
    EXPECT_TRUE(test::turnedUntil([&] { return media.hasFocus(); }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-media-back"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(test::turnedUntil([&] { return media.player()->playbackState() == QMediaPlayer::PausedState; }));

    // The cursor moving on while full screen takes the window away with the clip.
    QTest::mouseClick(&button, Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([&] { return stage.isFullScreen() && stage.isVisible(); }));
    // The key goes straight to the list, although the full-screen stage is the active window. It
    // stands for a cursor that moves while the clip covers the screen.
    QTest::keyClick(list(), Qt::Key_Home);
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() != &media; }));
    EXPECT_FALSE(media.isFullScreen());
    EXPECT_EQ(media.player(), nullptr);
    EXPECT_TRUE(test::turnedUntil(onlyTheWindowShows));
}

// The first frame's conversion can take longer than the player waits to hand a frame
// over (on a real display it sets up the graphics): the clip still plays on its first try.
TEST_F(PreviewInTheWindow, AClipPlaysOnItsFirstTryWhenItsFirstFrameIsSlowToConvert)
{
    ASSERT_EQ(test::shell(u"ffmpeg -loglevel error -f lavfi -i testsrc=size=320x240:rate=30:duration=3 "
                          "-c:v libvpx -b:v 200k %1"_s.arg(test::shellQuote(left + u"/clip.webm"_s)))
                  .status,
        0);
    // The converter is put in before the file is opened, so that the clip's first frame goes
    // through it.
    MediaPreview& media = pane().richViews().mediaView();
    bool first = true;
    media.view().setFrameConverter([&first](const QVideoFrame& frame) {
        // The exchange returns the old value and stores false, so the first frame takes 600 ms
        // longer and those after it are converted without delay.
        if (std::exchange(first, false))
            QThread::msleep(600);
        return frame.toImage();
    });
    tab().left().navigate(VirtualPath(left), u"clip.webm"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return cursorOn(tab().left(), u"clip.webm"_s); }));
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(test::turnedUntil([&] {
        return pane().content() == &media && media.player()
            && media.player()->mediaStatus() == QMediaPlayer::LoadedMedia;
    }));
    QTest::mouseClick(&media.view(), Qt::LeftButton, {}, media.view().rect().center());
    // Waits for either outcome, so a failure ends the wait early and its text is reported below. A
    // position of 1000 ms in a clip of three seconds shows that playback went on past the slow
    // frame.
    EXPECT_TRUE(test::turnedUntil(
        [&] { return !media.failure().isEmpty() || (media.player() && media.player()->position() >= 1000); }));
    EXPECT_TRUE(media.failure().isEmpty()) << media.failure().toStdString();
    EXPECT_TRUE(media.view().showsFrame());
}

using test::contentsOf;
using test::shownAlert;

TEST_F(PreviewInTheWindow, TheTextIsEditedInThePaneSavedByItsKeyAndLeavingAsksFirst)
{
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    // Editing begins in a coroutine. Waiting for it here turns the event loop until it is done, so
    // the editor can be checked on the next line.
    QCoro::waitFor(tab().left().preview().beginEditing());
    ASSERT_TRUE(tab().left().preview().editor());
    PreviewTextView& edit = pane().editView();
    // Text is edited inside the raw view, so the pane's content stays the same, and the edit view
    // becoming editable is the sign that it is ready.
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &pane().rawView() && edit.isEditable(); }));
    edit.setFocus();
    // The cursor starts on the first line, so End puts the typed words after "file" and before the
    // line break, as the saved file shows below.
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, u" (edited)"_s);
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-text-editing"_s));

    // Ctrl+S, the save command's key, writes the file from inside the editor.
    QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return !tab().left().preview().editor()->isDirty(); }));
    // The editor counts as clean once the save is through, so the file can be read at once. The
    // second line must have come through unchanged.
    EXPECT_EQ(contentsOf(left + u"/alpha.txt"_s), "alpha: the first file (edited)\nwith two lines\n");
    // A save lists the folder again; a cursor key pressed before the list takes in
    // that listing's cursor is undone by it.
    ASSERT_TRUE(test::turnedUntil([&] { return !tab().left().isNavigating(); }));
    // The listing is done, but the list takes its cursor in a little later. This pause covers that
    // step.
    test::turnFor(std::chrono::milliseconds(200));

    // Leaving unsaved changes asks; Cancel keeps the edit, the preview and the list's cursor on its file.
    QTest::keyClicks(&edit, u"!"_s);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_Down);
    QMessageBox* question = shownAlert(window());
    ASSERT_TRUE(question);
    EXPECT_EQ(question->text(), u"Save the changes to \"alpha.txt\"?"_s);
    QTest::keyClick(question, Qt::Key_Escape);
    // Down had already moved the list on when the question came up. Cancel is complete when the
    // question is closed and both the model's cursor and the list's row are back on alpha.txt.
    ASSERT_TRUE(test::turnedUntil([&] {
        return !tab().left().preview().askingAboutEdit() && cursorOn(tab().left(), u"alpha.txt"_s)
            && list()->cursorRow() == tab().left().selectedIndex();
    }));
    EXPECT_EQ(tab().left().preview().path(), left + u"/alpha.txt"_s);
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());
    // Leaving again asks again.
    QTest::keyClick(list(), Qt::Key_Down);
    // The first Cancel must not leave the question marked as asked or answered, or this second try
    // would leave the edit in silence.
    question = shownAlert(window());
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] {
        return !tab().left().preview().askingAboutEdit() && list()->cursorRow() == tab().left().selectedIndex()
            && cursorOn(tab().left(), u"alpha.txt"_s);
    }));
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());

    // The "!" is still unsaved. Ending the edit here leaves none behind for the teardown, as a
    // window closed with an unsaved edit asks first.
    tab().left().preview().endEditing();
}

// The text being edited wraps exactly when the read-only text does, and follows the setting while shown.
TEST_F(PreviewInTheWindow, TheEditedTextWrapsAsTheReadOnlyTextDoes)
{
    QString longLine;
    // Sixty words from "word0 " to "word59 " make one line of 410 characters: ten of 6 and fifty
    // of 7. That is meant to be wider than the pane.
    for (int word = 0; word < 60; ++word)
        longLine += u"word%1 "_s.arg(word);
    // Replaces the file from the set-up before F3, so the preview reads this text first. The long
    // line is the second of the three.
    write(u"alpha.txt"_s, "alpha: the first file\n" + longLine.toUtf8() + "\nlast line\n");
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    PreviewTextView& shown = *pane().rawView().textView();
    // The long line's share of the visual lines: one, or more when it wraps.
    const auto linesOf = [](const PreviewTextView& view) {
        // Blocks count from 0, so 1 is the long line. Without a layout the result is 0, which
        // meets neither "more than one" nor "exactly one", and the waits below go on.
        const QTextBlock block = view.document()->findBlockByNumber(1);
        return block.layout() ? block.layout()->lineCount() : 0;
    };
    EXPECT_EQ(shown.lineWrapMode(), QPlainTextEdit::NoWrap);
    AppSettings::shared().setPreviewWrapsLines(true);
    EXPECT_TRUE(test::turnedUntil([&] { return shown.lineWrapMode() == QPlainTextEdit::WidgetWidth; }));

    QCoro::waitFor(tab().left().preview().beginEditing());
    ASSERT_TRUE(tab().left().preview().editor());
    PreviewTextView& edit = pane().editView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &pane().rawView() && edit.isEditable(); }));
    // Not waited for: the edit view must have the wrapping by the time it can be typed in. The
    // line count after it needs the layout and is waited for.
    EXPECT_EQ(edit.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(test::turnedUntil([&] { return linesOf(edit) > 1; }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-text-editing-wrapped"_s));

    AppSettings::shared().setPreviewWrapsLines(false);
    EXPECT_TRUE(test::turnedUntil([&] { return edit.lineWrapMode() == QPlainTextEdit::NoWrap; }));
    EXPECT_TRUE(test::turnedUntil([&] { return linesOf(edit) == 1; }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-text-editing-unwrapped"_s));
    AppSettings::shared().setPreviewWrapsLines(true);
    EXPECT_TRUE(test::turnedUntil([&] { return edit.lineWrapMode() == QPlainTextEdit::WidgetWidth; }));
    // Wrapping changes how the text is laid out and not the text, so three changes of the setting
    // must not count as an edit.
    EXPECT_FALSE(tab().left().preview().editor()->isDirty());
    tab().left().preview().endEditing();
}

// Typing in the hex view replaces bytes in place and adds none. The test types in both columns,
// undoes and redoes, and then compares the saved file, whose length must be the same as before.
TEST_F(PreviewInTheWindow, BytesAreTypedInTheHexViewUndoneAndSavedByTheirKeys)
{
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    // The hex view is switched on before editing begins, because the editor takes its mode from
    // what is shown; the check below holds it to that.
    tab().left().preview().toggleHex();
    QCoro::waitFor(tab().left().preview().beginEditing());
    ASSERT_TRUE(tab().left().preview().editor());
    ASSERT_EQ(tab().left().preview().editor()->mode(), PreviewEditor::Mode::hex);
    HexView& hex = pane().hexView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &hex; }));
    // A click on the first byte's first digit gives the view the keyboard.
    const QRectF first = hex.cell(0, HexEditing::Column::hex);
    QTest::mouseClick(hex.viewport(), Qt::LeftButton, {}, first.center().toPoint());
    ASSERT_TRUE(test::turnedUntil([&] { return hex.hasFocus(); }));

    // Two digits make one byte: 41 is "A", in place of 61, the "a" that the file begins with.
    QTest::keyClicks(&hex, u"41"_s);
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());
    // Each key press is one undo step.
    QTest::keyClick(&hex, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());
    QTest::keyClick(&hex, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(tab().left().preview().editor()->isDirty());
    QTest::keyClick(&hex, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&hex, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    // Both steps are back after two redos: the first byte is "A" and the "l" after it is
    // untouched.
    EXPECT_EQ(tab().left().preview().editor()->bytes().left(2), "Al");
    // Tab goes over to the text column at the same place. The cursor is on the second byte by now,
    // so "z" replaces the "l" and the word becomes "Azpha".
    QTest::keyClick(&hex, Qt::Key_Tab);
    QTest::keyClicks(&hex, u"z"_s);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-hex-editing"_s));
    // Shift with the arrows extends a selection for the screenshot. It changes no bytes, as the
    // saved file below confirms.
    QTest::keyClick(&hex, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&hex, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"preview-hex-selection"_s));

    QTest::keyClick(&hex, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([&] { return !tab().left().preview().editor()->isDirty(); }));
    EXPECT_EQ(contentsOf(left + u"/alpha.txt"_s), "Azpha: the first file\nwith two lines\n");
    tab().left().preview().endEditing();
}

TEST_F(PreviewInTheWindow, QuittingWithAnUnsavedEditAsksAndCancelKeepsTheProgram)
{
    QTest::keyClick(list(), Qt::Key_F3);
    ASSERT_TRUE(showsText(u"alpha: the first file"_s));
    QCoro::waitFor(tab().left().preview().beginEditing());
    ASSERT_TRUE(tab().left().preview().editor());
    // Sets the text in the editor directly, with no keys typed: what counts here is that there is
    // an unsaved edit.
    tab().left().preview().editor()->setStoredText(u"changed"_s);
    EXPECT_TRUE(tab().hasUnsavedEdits());
    EXPECT_EQ(tab().editedPanel(), &tab().left());
    window().close();
    // The close is refused while the question is open, so the window must still be there right
    // after the call.
    EXPECT_TRUE(window().isVisible());
    QMessageBox* question = shownAlert(window());
    ASSERT_TRUE(question);
    test::buttonTitled(*question, u"Cancel"_s)->click();
    // Gives a close that was merely put off the time to happen, before the window is checked
    // again.
    test::turnFor(std::chrono::milliseconds(100));
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(tab().left().preview().editor());

    // A restart asks the same; keeping the edit drops the restart, so a later quit does not reopen the program.
    ProgramShell::current().relaunch();
    // The restart is noted before the question is answered, which is why Cancel has to take it
    // back.
    EXPECT_TRUE(Relaunch::relaunching());
    question = shownAlert(window());
    ASSERT_TRUE(question);
    test::buttonTitled(*question, u"Cancel"_s)->click();
    EXPECT_TRUE(test::turnedUntil([] { return !Relaunch::relaunching(); }));
    EXPECT_TRUE(window().isVisible());
    tab().left().preview().endEditing();
}

// The question about unsaved changes, answered by keys, for each way out of an edit.
class LeavingAnEditInTheWindow : public PreviewInTheWindow {
protected:
    // The left preview edits `name`, with " (edited)" typed at the end of its first line.
    void edit(const QString& name, const QString& start)
    {
        tab().left().navigate(VirtualPath(left), name);
        // ASSERT can be used in here because the function returns nothing. It leaves this helper
        // and not the test that called it.
        ASSERT_TRUE(test::turnedUntil([&] { return cursorOn(tab().left(), name); }));
        list()->setFocus();
        // F3 toggles, so pressing it with the preview already open would hide it.
        if (!tab().left().preview().visible())
            QTest::keyClick(list(), Qt::Key_F3);
        ASSERT_TRUE(showsText(start));
        QCoro::waitFor(tab().left().preview().beginEditing());
        ASSERT_TRUE(tab().left().preview().editor());
        PreviewTextView& view = pane().editView();
        // The start of the text is checked too, so that typing does not begin before the edit view
        // holds this file.
        ASSERT_TRUE(test::turnedUntil([&] {
            return pane().content() == &pane().rawView() && view.isEditable() && view.text().startsWith(start);
        }));
        view.setFocus();
        QTest::keyClick(&view, Qt::Key_End);
        QTest::keyClicks(&view, u" (edited)"_s);
        ASSERT_TRUE(tab().left().preview().editor()->isDirty());
    }
    // The question on screen, checked to name `name`.
    QMessageBox* question(const QString& name)
    {
        QMessageBox* box = shownAlert(window());
        // ASSERT does not compile in a function that returns a value, so a missing box is noted
        // here and handed on as null. The tests check the result before they press a key on it.
        EXPECT_TRUE(box);
        if (box) {
            EXPECT_EQ(box->text(), u"Save the changes to \"%1\"?"_s.arg(name));
        }
        return box;
    }
    // Turns the loop until no question is open any more.
    bool answered()
    {
        // The model's flag and the boxes on screen are checked separately, as they need not change
        // together. A closed box can still be a child of the window, so visibility decides.
        return test::turnedUntil([this] {
            const QList<QMessageBox*> boxes = window().findChildren<QMessageBox*>();
            return !tab().left().preview().askingAboutEdit()
                && std::none_of(boxes.begin(), boxes.end(), [](QMessageBox* box) { return box->isVisible(); });
        });
    }
};

TEST_F(LeavingAnEditInTheWindow, HidingThePreviewAsksAndCancelShowsItAgainWithTheEdit)
{
    edit(u"alpha.txt"_s, u"alpha: the first file"_s);
    list()->setFocus();
    // The preview is open, so this F3 asks to hide it, and the unsaved text brings up the
    // question.
    QTest::keyClick(list(), Qt::Key_F3);
    QMessageBox* asked = question(u"alpha.txt"_s);
    ASSERT_TRUE(asked);
    EXPECT_TRUE(test::saveScreenshots(asked, u"preview-leave-question"_s));
    QTest::keyClick(asked, Qt::Key_Escape);
    ASSERT_TRUE(answered());
    // Cancel undoes the hiding: the preview is visible, and the same editor state is there with
    // its unsaved text.
    EXPECT_TRUE(tab().left().preview().visible());
    ASSERT_TRUE(tab().left().preview().editor());
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());
    EXPECT_TRUE(test::turnedUntil([this] {
        return pane().isVisible() && pane().content() == &pane().rawView() && pane().editView().isEditable();
    }));

    // Don't Save, by its key: the preview goes, the file stays as it was.
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_F3);
    asked = question(u"alpha.txt"_s);
    ASSERT_TRUE(asked);
    QTest::keyClick(asked, Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(answered());
    EXPECT_FALSE(tab().left().preview().visible());
    // Both the pane and the editor are gone, so the typed words are dropped, and the file compared
    // next has its first content.
    EXPECT_FALSE(tab().left().preview().editor());
    EXPECT_EQ(contentsOf(left + u"/alpha.txt"_s), "alpha: the first file\nwith two lines\n");
}

TEST_F(LeavingAnEditInTheWindow, ClosingTheTabAsksAndSaveWritesBeforeItCloses)
{
    // The id is kept because tab() goes by the tab in use. With a second tab open, closing the
    // edited one leaves one tab and not an empty window.
    const QUuid edited = tab().id();
    app->tabs().newTab();
    app->tabs().select(edited);
    // Right after the change of tabs there may be no list yet, so the pointer is tested before it
    // is used.
    ASSERT_TRUE(test::turnedUntil([&] { return list() && list()->isVisible(); }));
    edit(u"beta.txt"_s, u"beta: the second file"_s);
    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_W, Qt::ControlModifier);
    QMessageBox* asked = question(u"beta.txt"_s);
    ASSERT_TRUE(asked);
    QTest::keyClick(asked, Qt::Key_Escape);
    // Waits a moment, so that a tab which closes late in spite of Cancel is caught by the count
    // below.
    test::turnFor(std::chrono::milliseconds(100));
    ASSERT_EQ(app->tabs().tabs().size(), 2) << "Cancel keeps the tab";
    ASSERT_TRUE(tab().left().preview().editor());

    list()->setFocus();
    QTest::keyClick(list(), Qt::Key_W, Qt::ControlModifier);
    asked = question(u"beta.txt"_s);
    ASSERT_TRUE(asked);
    QTest::keyClick(asked, Qt::Key_Return); // Save is the default
    // The tab goes away after the save is through, so once one tab is left the file can be read
    // without a further wait.
    ASSERT_TRUE(test::turnedUntil([&] { return app->tabs().tabs().size() == 1; }));
    EXPECT_NE(app->tabs().selectedID(), edited);
    EXPECT_EQ(contentsOf(left + u"/beta.txt"_s), "beta: the second file (edited)\n");
}

TEST_F(LeavingAnEditInTheWindow, SwitchingToTheAlternateViewAsksAndCancelKeepsTheText)
{
    edit(u"gamma.json"_s, u"{\"gamma\""_s);
    // This is the kind of view the file offers as its alternate. Whether it is switched on is a
    // separate option, checked after the answer.
    ASSERT_EQ(tab().left().preview().alternateView(), AlternateView::tree);
    // No key or button of the window offers the switch yet: the model is asked, the question answered by keys.
    tab().left().preview().toggleAlternateView();
    QMessageBox* asked = question(u"gamma.json"_s);
    ASSERT_TRUE(asked);
    QTest::keyClick(asked, Qt::Key_Escape);
    ASSERT_TRUE(answered());
    // Cancel leaves the option off, so the text stays on show with its editor.
    EXPECT_FALSE(tab().left().preview().options().alternateView);
    ASSERT_TRUE(tab().left().preview().editor());
    EXPECT_TRUE(tab().left().preview().editor()->isDirty());

    tab().left().preview().toggleAlternateView();
    asked = question(u"gamma.json"_s);
    ASSERT_TRUE(asked);
    QTest::keyClick(asked, Qt::Key_Return);
    // After Save the switch that was held back goes ahead by itself; it is not asked for a second
    // time.
    ASSERT_TRUE(test::turnedUntil([this] { return tab().left().preview().options().alternateView; }));
    EXPECT_FALSE(tab().left().preview().editor());
    // With " (edited)" after the closing brace the file is no longer valid JSON, yet it is written
    // as typed, and the preview still counts as a tree.
    EXPECT_EQ(contentsOf(left + u"/gamma.json"_s), "{\"gamma\": [1, 2, 3]} (edited)\n");
    EXPECT_EQ(tab().left().preview().kind(), PreviewKind::tree);
}

} // namespace
} // namespace quon
