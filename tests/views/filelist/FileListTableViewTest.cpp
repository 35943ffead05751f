/*
 * Sends key, wheel and menu events to a file list table and checks what it does and what reaches
 * its owner. Each test builds a TableWindow over some entries, acts on its table, and reads the
 * result from the cursor, the selection or the recorder, which collects cursor reports and the
 * calls made to the owner. Tests that change what the table is given edit `value` and then call
 * update(). settle() comes before the checks where an effect may arrive later, as with a committed
 * rename or an opening menu.
 */
#include "TableFixture.h"

#include "views/filelist/FileTableDelegate.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace quon;
using quon::test::TableWindow;

TEST(FileListTableView, HomeEndAndPageKeysClampOverTenThousandRows)
{
    TableWindow w(test::numberedEntries(10000));
    FileListTableView* table = w.table();
    // Rows count from 0, so a last row of 10000 means 10001 rows: the list has one row more than
    // the number asked for.
    const int last = 10000;
    // Asked of the table instead of fixed, because it depends on the height of the view and its
    // rows. A page of 0 would let the page key checks pass without any movement.
    const int page = table->pageRows();
    ASSERT_GE(page, 1);

    // Counted before the key, since building the window may already have left reports.
    const qsizetype reported = w.recorder.reports.size();
    w.key(Qt::Key_End);
    EXPECT_EQ(w.cursor(), last);
    EXPECT_EQ(w.recorder.reports.size(), reported + 1); // one report for the move, not one per signal
    w.key(Qt::Key_PageDown);
    EXPECT_EQ(w.cursor(), last); // stops on the last row
    w.key(Qt::Key_PageUp);
    EXPECT_EQ(w.cursor(), last - page);
    w.key(Qt::Key_Home);
    EXPECT_EQ(w.cursor(), 0);
    w.key(Qt::Key_PageUp);
    EXPECT_EQ(w.cursor(), 0); // stops on row 0
    w.key(Qt::Key_PageDown);
    EXPECT_EQ(w.cursor(), page);
    ASSERT_FALSE(w.recorder.reports.isEmpty());
    EXPECT_EQ(w.recorder.reports.last().first, page);

    w.key(Qt::Key_End, Qt::ShiftModifier); // extends from the cursor to the last row
    EXPECT_EQ(w.cursor(), last);
    // Both ends count. With a page of 20, rows 20 to 10000 are selected, which is 9981.
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), last - page + 1);
    // The cursor's new row must also have been scrolled into the view; a row out of sight has a
    // rectangle outside the viewport.
    EXPECT_TRUE(table->visualRect(table->model()->index(last, 0)).intersects(table->viewport()->rect()));
}

// Without rows the cursor is -1, and it must stay there instead of being clamped to row 0 and
// reported.
TEST(FileListTableView, KeysOnAnEmptyTableDoNothing)
{
    TableWindow w({});
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown})
        w.key(key);
    EXPECT_EQ(w.cursor(), -1);
    EXPECT_TRUE(w.recorder.reports.isEmpty());
}

TEST(FileListTableView, TypeAheadAndKeyMapCommandsReachTheirActions)
{
    TableWindow w(test::numberedEntries(20));
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        QString call; // empty: nothing reaches the owner
    };
    const std::vector<Case> cases = {
        {"a letter is type-ahead", Qt::Key_A, {}, QStringLiteral("a"), QStringLiteral("typed a")},
        {"Alt with a letter is type-ahead", Qt::Key_B, Qt::AltModifier, QStringLiteral("b"), QStringLiteral("typed b")},
        {"+ marks by mask", Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"), QStringLiteral("mask 1 0")},
        {"keypad + marks by mask", Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"), QStringLiteral("mask 1 0")},
        {"F5 copies", Qt::Key_F5, {}, {}, QStringLiteral("copy")},
        {"Backspace goes up", Qt::Key_Backspace, {}, {}, QStringLiteral("goUp")},
        {"Return opens", Qt::Key_Return, {}, {}, QStringLiteral("activate")},
        {"Ctrl with a letter is no type-ahead", Qt::Key_Q, Qt::ControlModifier, QStringLiteral("q"), {}},
        {"Escape is no type-ahead", Qt::Key_Escape, {}, QStringLiteral("\x1b"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.recorder.calls.clear();
        // Built by hand so that key, modifiers and text can be set apart. Escape and Ctrl+Q both
        // carry text here, and neither may become type-ahead because of it.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QCoreApplication::sendEvent(w.table(), &press);
        // The whole list is compared, so a key that reached both a command and type-ahead would
        // fail as well.
        EXPECT_EQ(w.recorder.calls, c.call.isEmpty() ? QStringList() : QStringList {c.call});
    }
}

TEST(FileListTableView, MarkWithoutSelectionMarksRowZeroAndMovesOn)
{
    TableWindow w(test::numberedEntries(5));
    // Clears the current index along with the selection, so the table has no cursor when the key
    // comes.
    w.table()->selectionModel()->clear();
    w.key(Qt::Key_Insert);
    EXPECT_EQ(w.recorder.calls.filter(QStringLiteral("mark")), QStringList {QStringLiteral("mark 0")});
    EXPECT_EQ(w.cursor(), 1);
}

// Only the last extension is left out, so "notes.tar.gz" selects "notes.tar". The dot that starts
// ".profile" begins no extension, and a directory's name is selected whole, dots included. Row 0
// is the parent entry, which cannot be renamed.
TEST(FileListTableView, RenamePreselectsTheNameWithoutItsLastExtension)
{
    TableWindow w({test::fileEntry(QStringLiteral(".."), FileEntry::Kind::directory),
        test::fileEntry(QStringLiteral("notes.tar.gz")), test::fileEntry(QStringLiteral(".profile")),
        test::fileEntry(QStringLiteral("photos.2024"), FileEntry::Kind::directory)});
    FileListTableView* table = w.table();
    struct Case {
        int row;
        QString selected;
    };
    for (const Case& c : {Case {1, QStringLiteral("notes.tar")}, Case {2, QStringLiteral(".profile")},
             Case {3, QStringLiteral("photos.2024")}}) {
        SCOPED_TRACE(c.row);
        table->moveCursorTo(c.row, false);
        table->beginRename();
        ASSERT_TRUE(table->isRenaming());
        ASSERT_TRUE(table->renameEditor());
        EXPECT_EQ(table->renameEditor()->selectedText(), c.selected);
        table->cancelRename();
        EXPECT_FALSE(table->isRenaming());
    }
    table->moveCursorTo(0, false);
    table->beginRename(); // the parent row
    EXPECT_FALSE(table->isRenaming());
    // Covers the three cancelled renames above as well as the refused one.
    EXPECT_TRUE(w.recorder.calls.filter(QStringLiteral("rename")).isEmpty());
}

TEST(FileListTableView, RenameCommitsOnlyAChangedName)
{
    TableWindow w({test::fileEntry(QStringLiteral(".."), FileEntry::Kind::directory),
        test::fileEntry(QStringLiteral("notes.txt"))});
    FileListTableView* table = w.table();
    table->moveCursorTo(1, false);

    table->beginRename(); // the same name
    ASSERT_TRUE(table->renameEditor());
    // The editor opens with the old name in it, so Return at once commits an unchanged name, and
    // the owner must not hear of it.
    QTest::keyClick(table->renameEditor(), Qt::Key_Return);
    w.settle();
    EXPECT_FALSE(table->isRenaming());

    table->beginRename(); // Escape cancels
    QTest::keyClicks(table->renameEditor(), QStringLiteral("x"));
    QTest::keyClick(table->renameEditor(), Qt::Key_Escape);
    w.settle();
    // Checked after both rounds: neither the unchanged name nor the cancelled edit may have
    // reached the owner.
    EXPECT_TRUE(w.recorder.calls.filter(QStringLiteral("rename")).isEmpty());

    table->beginRename();
    // The typed text replaces the preselected "notes" and leaves the extension, which makes
    // "draft.txt".
    QTest::keyClicks(table->renameEditor(), QStringLiteral("draft"));
    QTest::keyClick(table->renameEditor(), Qt::Key_Return);
    w.settle();
    EXPECT_EQ(w.recorder.calls.filter(QStringLiteral("rename")), QStringList {QStringLiteral("rename 1 draft.txt")});
    // The keyboard has to return from the closed editor to the table, or the next key would not
    // reach the list.
    EXPECT_TRUE(table->hasFocus());
}

// The revision decides whether the table takes over new content. The hidden flag set under the old
// revision waits, and the rename goes on; revision 2 then ends the rename and applies the flag
// together. Actions are different: the wheel and menu tests below change them without a new
// revision and they take effect.
TEST(FileListTableView, ANewRevisionEndsALiveRename)
{
    TableWindow w(test::numberedEntries(3));
    w.table()->moveCursorTo(1, false);
    w.table()->beginRename();
    ASSERT_TRUE(w.table()->renameIsLive());
    w.value.hidden = true;
    w.update(); // same revision: nothing changes, not even the hidden flag
    EXPECT_TRUE(w.table()->isVisible());
    EXPECT_TRUE(w.table()->isRenaming());
    w.value.revision = 2;
    w.update();
    EXPECT_FALSE(w.table()->isRenaming());
    EXPECT_FALSE(w.table()->isVisible());
}

TEST(FileListTableView, CtrlWheelZoomsTheFontWithoutScrolling)
{
    TableWindow w(test::numberedEntries(500));
    QList<int> steps;
    w.value.actions.changeFontSize = [&](int by) { steps << by; };
    w.update();
    QScrollBar* bar = w.table()->verticalScrollBar();
    const QPointF at(30, 30);
    // Sends the event to the viewport, where a scroll area receives its wheel events. `pixels` is
    // the fine scroll distance, `angle` the wheel's turn, with 120 for one notch.
    auto wheel = [&](Qt::KeyboardModifiers modifiers, QPoint pixels, QPoint angle) {
        QWheelEvent event(at, w.table()->viewport()->mapToGlobal(at), pixels, angle, Qt::NoButton, modifiers,
            Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(w.table()->viewport(), &event);
    };
    wheel(Qt::ControlModifier, {}, {0, -120});
    wheel(Qt::ControlModifier, {0, 2}, {0, 2}); // too small for a step: still no scrolling
    // One notch down is one step of -1, and the small second event adds nothing to the list.
    EXPECT_EQ(steps, QList<int> {-1});
    EXPECT_EQ(bar->value(), 0);
    QList<PreviewZoom> zooms;
    w.value.actions.zoomPreview = [&](const PreviewZoom& zoom) { zooms << zoom; };
    w.update();
    wheel(Qt::AltModifier, {}, {120, 0}); // Alt zooms the preview, also when the platform turned the wheel sideways
    EXPECT_EQ(zooms, QList<PreviewZoom> {PreviewZoom::step(1)});
    EXPECT_EQ(bar->value(), 0);
    // The counterpart to the checks above: the same notch without a modifier does scroll, so the
    // bar stayed at 0 because of the modifiers and not because there was nothing to scroll.
    wheel({}, {}, {0, -120});
    EXPECT_GT(bar->value(), 0);
}

// Row -1 stands for the empty space. contextMenu() builds the menu without opening it and leaves
// it to the caller, which is why the test deletes it.
TEST(FileListTableView, AContextMenuOverEmptySpaceKeepsTheSelection)
{
    TableWindow w(test::numberedEntries(3));
    QList<int> rows;
    w.value.actions.contextMenu = [&](QMenu& menu, int row, const std::function<void()>&) {
        rows << row;
        menu.addAction(QStringLiteral("Open"));
    };
    w.update();
    w.table()->moveCursorTo(2, false);
    QMenu* menu = w.table()->contextMenu(-1);
    ASSERT_TRUE(menu);
    delete menu;
    EXPECT_EQ(w.cursor(), 2);
    // Row 2 is selected at this point, so asking for row 1 moves the cursor there.
    menu = w.table()->contextMenu(1); // a row outside the selection becomes the selection
    delete menu;
    EXPECT_EQ(w.cursor(), 1);
    EXPECT_EQ(rows, (QList<int> {-1, 1}));

    // An action that adds no entries leaves the menu empty, and then there is no menu at all.
    w.value.actions.contextMenu = [](QMenu&, int, const std::function<void()>&) {};
    w.update();
    EXPECT_EQ(w.table()->contextMenu(-1), nullptr); // nothing to show outside a pane
}

// The menu key (and Shift+F10, and the platform's keyboard menu event, which
// comes with the view's middle as its place) opens the cursor row's menu at
// that row, not the menu of the row under the middle of the view.
TEST(FileListTableView, TheMenuKeyOpensTheCursorRowsMenuAtThatRow)
{
    TableWindow w(test::numberedEntries(200));
    QList<int> rows;
    w.value.actions.contextMenu = [&](QMenu& menu, int row, const std::function<void()>&) {
        rows << row;
        menu.addAction(QStringLiteral("Open"));
    };
    w.update();
    const std::vector<std::pair<const char*, std::function<void()>>> ways {
        {"Menu", [&] { QTest::keyClick(w.table(), Qt::Key_Menu); }},
        {"Shift+F10", [&] { QTest::keyClick(w.table(), Qt::Key_F10, Qt::ShiftModifier); }},
        {"keyboard event",
            [&] {
                // The event carries the middle of the view as its place, so a table that went by
                // the position would open the wrong row's menu.
                const QPoint middle = w.table()->viewport()->rect().center();
                QContextMenuEvent event(
                    QContextMenuEvent::Keyboard, middle, w.table()->viewport()->mapToGlobal(middle));
                QCoreApplication::sendEvent(w.table()->viewport(), &event);
            }},
    };
    // One row near the top and one far down, so that a fixed place in the view cannot pass for
    // both.
    for (const int cursor : {3, 150}) {
        for (const auto& [way, open] : ways) {
            SCOPED_TRACE(std::string(way) + " on row " + std::to_string(cursor));
            rows.clear();
            w.table()->moveCursorTo(cursor, false);
            w.settle();
            open();
            w.settle();
            // The menu is found as the active popup, since none of the three ways returns it.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            EXPECT_EQ(rows, QList<int> {cursor});
            const QRect row = w.table()->visualRect(w.table()->model()->index(cursor, 0));
            ASSERT_TRUE(row.intersects(w.table()->viewport()->rect())) << "scrolled into sight";
            const QPoint top = w.table()->viewport()->mapFromGlobal(menu->geometry().topLeft());
            // The menu's top may differ from the row's bottom edge by up to one row height. With
            // rows of 20 and a bottom at 199, anything from 179 to 219 passes.
            EXPECT_NEAR(top.y(), row.bottom(), row.height());
            // An open popup takes the keyboard, so it has to be gone before the next way is tried.
            menu->close();
            w.settle();
        }
    }
    // Without a cursor row: the empty space's menu.
    TableWindow empty({});
    QList<int> emptyRows;
    empty.value.actions.contextMenu = [&](QMenu& menu, int row, const std::function<void()>&) {
        emptyRows << row;
        menu.addAction(QStringLiteral("Paste"));
    };
    empty.update();
    QTest::keyClick(empty.table(), Qt::Key_Menu);
    empty.settle();
    // The missing cursor arrives as row -1, the same value that contextMenu() is given for the
    // empty space.
    EXPECT_EQ(emptyRows, QList<int> {-1});
    // Closes the popup if one is open, so that it does not outlast the test.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
}
