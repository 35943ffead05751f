/*
 * Tests the thumbnail grid from two sides. The ThumbnailGridView tests drive a bare grid through
 * GridWindow: they change its value, hand it over with apply(), send events and read back the
 * cursor, the selection or the calls the Recorder collected. The PanelThumbnailGrid tests feed the
 * grid from a real panel, so rows, marks and search hits reach it through the model. Label
 * wrapping and the size bar's rounding are checked without a grid. Results can arrive through the
 * event loop, so the tests turn it before they look.
 */
#include "PanelWindow.h"
#include "SearchResultsWindow.h"
#include "TableFixture.h"

#include "model/filelist/PanelActions.h"
#include "model/filelist/ThumbnailCache.h"
#include "model/settings/AppSettings.h"
#include "support/Eventually.h"
#include "support/PdfFixture.h"
#include "support/Screenshot.h"
#include "views/filelist/PanelThumbnailGrid.h"
#include "views/filelist/ThumbnailGridView.h"
#include "views/filelist/ThumbnailItemDelegate.h"
#include "views/filelist/ThumbnailSizeBar.h"

#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// A grid over made-up rows with recording actions.
struct GridWindow {
    explicit GridWindow(QList<FileEntry> entries)
    {
        value.rows.entries = std::move(entries);
        // A test that swaps the entries raises this number too, as the relisting test does with 2.
        value.rows.revision = 1;
        value.rows.isActive = true;
        value.rows.actions = recorder.actions();
        value.rows.font = QFont(QStringLiteral("sans"), 11);
        value.size = 64;
        grid->setKeymap(&keymap);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        // The layout belongs to window, so this makes the grid a child of window, which deletes
        // it; that is why the raw pointer is never deleted here.
        layout->addWidget(grid);
        window.resize(600, 400);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        apply();
    }
    // Changes to value reach the grid here and not before. Turning the event loop afterwards lets
    // posted work such as layout finish, so that a test can read rows and rectangles straight
    // away.
    void apply()
    {
        grid->apply(value);
        QCoreApplication::processEvents();
    }
    // Sends the event straight to the grid, so the test does not depend on which widget has the
    // focus. A QKeyEvent built by hand carries just the text it is given: a letter key needs its
    // text passed as well.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(grid, &press);
        QCoreApplication::processEvents();
    }
    // Looks the entry up without a check, so the cursor must be on an existing row.
    QString cursorName() const { return grid->fileModel()->entry(grid->cursorRow())->name; }

    // The order of these members matters. A QWidget needs the QApplication first, defaults needs a
    // path in home, and keymap needs defaults. Destruction runs backwards, so window and the grid
    // inside it go before the keymap the grid points to.
    QApplication& app = test::guiApplication();
    test::TempDir home;
    UserDefaults defaults {home.file(QStringLiteral("defaults.json"))};
    Keymap keymap {defaults};
    test::Recorder recorder;
    ThumbnailGrid value;
    QWidget window;
    ThumbnailGridView* grid = new ThumbnailGridView;
};

} // namespace

TEST(ThumbnailGridView, KeysReachTheSameActionsAsTheTable)
{
    // The list holds one row more than the number asked for: End lands on row 30, so the rows run
    // from 0 to 30.
    GridWindow w(test::numberedEntries(30));
    w.key(Qt::Key_End);
    EXPECT_EQ(w.grid->cursorRow(), 30);
    w.key(Qt::Key_Home);
    EXPECT_EQ(w.grid->cursorRow(), 0);
    // Forgets whatever End and Home recorded, since the comparison below is on the exact list.
    w.recorder.calls.clear();
    w.key(Qt::Key_F, {}, QStringLiteral("f"));
    w.key(Qt::Key_F5);
    w.key(Qt::Key_Return, Qt::ControlModifier); // rename: used up, renames nothing
    w.key(Qt::Key_Insert); // marks the cursor item and moves on
    // Four keys but three calls: Ctrl+Return must leave no trace, and a stray call from it would
    // break the equality.
    EXPECT_EQ(
        w.recorder.calls, (QStringList {QStringLiteral("typed f"), QStringLiteral("copy"), QStringLiteral("mark 0")}));
    EXPECT_EQ(w.grid->cursorRow(), 1);
    ASSERT_FALSE(w.recorder.reports.isEmpty());
    // The last selection report has to carry the cursor's new row, 1, and not the row that was
    // marked.
    EXPECT_EQ(w.recorder.reports.last().first, 1);
}

TEST(ThumbnailGridView, ARelistingKeepsTheSelectedNamesUntilANewCursorRequest)
{
    GridWindow w(test::numberedEntries(10));
    // Selects rows 3 and 5 with the cursor on 5, which is file00004.
    w.grid->select({3, 5}, 5, false);
    QList<FileEntry> relisted = test::numberedEntries(10);
    // Pushes the rows from 1 on down by one, so file00004 moves from row 5 to row 6. A grid that
    // held on to row numbers would now have its cursor on file00003.
    relisted.insert(1, test::fileEntry(QStringLiteral("aaa")));
    w.value.rows.entries = relisted;
    w.value.rows.revision = 2;
    w.apply();
    EXPECT_EQ(w.cursorName(), QStringLiteral("file00004"));
    EXPECT_EQ(w.grid->selectionModel()->selectedIndexes().size(), 2);

    // The new request names row 8 as the cursor and as the whole selection, so it wins over the
    // two names kept so far.
    w.value.rows.cursor = {8, {8}, 5, false};
    w.apply();
    EXPECT_EQ(w.grid->cursorRow(), 8);
    EXPECT_EQ(w.grid->selectionModel()->selectedIndexes().size(), 1);
}

TEST(ThumbnailGridView, DropsFollowTheListRule)
{
    test::TempDir dir;
    const QString panel = dir.mkdir(QStringLiteral("panel"));
    const QString sub = dir.mkdir(QStringLiteral("panel/sub"));
    const QString outside = dir.write(QStringLiteral("outside.txt"));
    GridWindow w({test::fileEntry(QStringLiteral(".."), FileEntry::Kind::directory),
        test::fileEntry(QStringLiteral("sub"), FileEntry::Kind::directory)});
    // Stands in for the panel's answer: a negative row means the panel's own folder, row 1 is the
    // folder sub, and row 0, the parent row, has no path to drop into.
    w.value.rows.actions.pathForRow = [&](int row) -> std::optional<QString> {
        return row < 0 ? std::optional(panel) : row == 1 ? std::optional(sub) : std::nullopt;
    };
    w.apply();
    // Drops one local file on a row, or on empty space for a negative row, and tells whether the
    // grid accepted it. The point five pixels in from the bottom right corner is free because two
    // small items come nowhere near it. The event holds a bare pointer to data, which therefore
    // has to live until dropEvent() returns.
    auto dropOn = [&](int row, Qt::KeyboardModifiers modifiers) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(outside)});
        const QPoint pos = row < 0 ? QPoint(w.grid->viewport()->width() - 5, w.grid->viewport()->height() - 5)
                                   : w.grid->visualRect(w.grid->model()->index(row, 0)).center();
        QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
        w.grid->dropEvent(&drop);
        return drop.isAccepted();
    };
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(outside)});
        QDragMoveEvent over(w.grid->visualRect(w.grid->model()->index(1, 0)).center(), Qt::CopyAction | Qt::MoveAction,
            &data, Qt::LeftButton, {});
        w.grid->dragMoveEvent(&over);
        EXPECT_EQ(w.grid->delegate()->dropRow(), 1); // the folder it would land in is outlined
    }
    EXPECT_TRUE(dropOn(1, {}));
    // The hover above left row 1 outlined; the drop has to take the outline away again.
    EXPECT_EQ(w.grid->delegate()->dropRow(), -1);
    EXPECT_TRUE(dropOn(0, Qt::ControlModifier)); // ".." is no target: the panel's folder
    EXPECT_TRUE(dropOn(-1, Qt::ShiftModifier));
    // Without a modifier the file is moved, Ctrl copies and Shift moves. Just the drop on sub
    // names a row; the other two go to the panel's folder.
    EXPECT_EQ(w.recorder.calls.filter(QStringLiteral("drop")),
        (QStringList {QStringLiteral("dropIntoRow 1 move ") + outside, QStringLiteral("drop copy ") + outside,
            QStringLiteral("drop move ") + outside}));

    // With no path even for the negative row there is nowhere to put the file, so the drop must be
    // refused.
    w.value.rows.actions.pathForRow = [](int) { return std::optional<QString>(); }; // a remote panel
    w.apply();
    EXPECT_FALSE(dropOn(1, {}));
}

TEST(ThumbnailGridView, TheMenuKeyOpensTheCursorItemsMenuAtThatItem)
{
    // Enough rows that 250 starts far below the visible part, while 2 is in sight from the
    // beginning.
    GridWindow w(test::numberedEntries(300));
    QList<int> rows;
    w.value.rows.actions.contextMenu = [&](QMenu& menu, int row, const std::function<void()>&) {
        rows << row;
        menu.addAction(QStringLiteral("Open"));
    };
    w.apply();
    for (const int cursor : {2, 250}) {
        for (const Qt::KeyboardModifiers modifiers :
            {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            SCOPED_TRACE(cursor);
            rows.clear();
            w.grid->moveCursorTo(cursor);
            QCoreApplication::processEvents();
            // Without modifiers this presses the Menu key, with Shift it presses Shift+F10; both
            // must open the same menu.
            QTest::keyClick(w.grid, modifiers ? Qt::Key_F10 : Qt::Key_Menu, modifiers);
            QCoreApplication::processEvents();
            // The menu has to be open without blocking: a menu run in its own event loop would
            // keep keyClick() from returning, and this line would not be reached.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            EXPECT_EQ(rows, QList<int> {cursor});
            const QRect item = w.grid->visualRect(w.grid->model()->index(cursor, 0));
            EXPECT_TRUE(item.intersects(w.grid->viewport()->rect())) << "scrolled into sight";
            // A popup's geometry is in screen coordinates, the item's rectangle in those of the
            // viewport, so one has to be mapped before they can be compared.
            const QPoint top = w.grid->viewport()->mapFromGlobal(menu->geometry().topLeft());
            // The two extra pixels let the menu start right under the item's bottom edge.
            EXPECT_TRUE(item.adjusted(0, 0, 0, 2).contains(top)) << top.x() << "," << top.y();
            // Closed before the next round, which would otherwise find this popup instead of its
            // own.
            menu->close();
            QCoreApplication::processEvents();
        }
    }
}

TEST(ThumbnailGridView, LabelsWrapBetweenWords)
{
    test::guiApplication();
    const QFont font(QStringLiteral("sans"), 11);
    // Wide enough for the first two words with four pixels to spare, but not for "from" as well,
    // so the break has to fall after "photos".
    const int width = QFontMetrics(font).horizontalAdvance(QStringLiteral("holiday photos")) + 4;
    const QStringList lines
        = ThumbnailItemDelegate::labelLines(QStringLiteral("holiday photos from the beach.jpg"), font, width);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.first(), QStringLiteral("holiday photos"));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("from")));
    EXPECT_EQ(
        ThumbnailItemDelegate::labelLines(QStringLiteral("a.txt"), font, width), QStringList {QStringLiteral("a.txt")});
}

TEST(ThumbnailSizeBar, StoresWholePointsWithinTheLimits)
{
    test::guiApplication();
    // Halves round up, 100.5 to 101, and sizes outside 48 to 320 are pulled to the nearer limit.
    EXPECT_EQ(ThumbnailSizeBar::storedSize(100.5), 101);
    EXPECT_EQ(ThumbnailSizeBar::storedSize(100.4), 100);
    EXPECT_EQ(ThumbnailSizeBar::storedSize(9), 48);
    EXPECT_EQ(ThumbnailSizeBar::storedSize(999), 320);
    test::TempDir home;
    UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    AppSettings settings(defaults);
    ThumbnailSizeBar bar(settings);
    // One move must reach both places: the setting gets the rounded 200, and the slider follows
    // it.
    bar.moved(200.2);
    EXPECT_EQ(settings.thumbnailSize(), 200);
    EXPECT_EQ(bar.slider()->value(), 200);
}

TEST(PanelThumbnailGrid, ShowsThumbnailsOfAPanel)
{
    QStringList files {QStringLiteral("Pictures/"), QStringLiteral("notes.txt"),
        QStringLiteral("a rather long name of a picture.png")};
    test::PanelWindow w(files);
    const QColor colours[] = {Qt::darkCyan, QColor(0xE0, 0x80, 0x30)};
    for (int i = 0; i < 2; ++i) {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(colours[i]);
        image.save(w.dir.file(QStringLiteral("photo%1.png").arg(i)));
    }
    ASSERT_FALSE(test::writePdf(w.dir.file(QStringLiteral("document.pdf")), 1).isEmpty()); // a page on paper
    // The pictures and the PDF were written after the panel was set up, so it has to list its
    // folder again to show them.
    w.panel.reload();
    w.settle();
    test::TempDir home;
    UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    AppSettings settings(defaults);
    settings.setThumbnailSize(96);
    PanelThumbnailGrid feed(w.panel, settings, PanelSide::left, PanelActions::make(w.panel, settings, PanelSide::left));
    feed.setActive(true);
    auto* bar = new ThumbnailSizeBar(settings);
    w.layout->addWidget(feed.view());
    w.layout->addWidget(bar);
    w.show();
    ThumbnailGridView* grid = feed.view();
    // Thumbnails turn up some time after the rows do. The loop turns events on each try so that
    // finished ones can be delivered to the cache.
    ASSERT_TRUE(test::eventually([&] {
        QCoreApplication::processEvents();
        return grid->cache()->thumbnail(QStringLiteral("photo0.png"))
            && grid->cache()->thumbnail(QStringLiteral("photo1.png"))
            && grid->cache()->thumbnail(QStringLiteral("document.pdf"));
    }));
    EXPECT_FALSE(grid->cache()->isLoading(QStringLiteral("Pictures"))); // folders are never asked for
    w.panel.toggleMark(w.rowOf(QStringLiteral("notes.txt")));
    // One item is marked and another selected, so the picture shows both looks.
    w.panel.reportSelection(w.rowOf(QStringLiteral("photo1.png")), {w.rowOf(QStringLiteral("photo1.png"))});
    w.settle();
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("thumbnail-grid")));

    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Equal, Qt::ControlModifier); // Ctrl+= is no zoom of the grid's own
    // Read after the key press, so that the difference below is the wheel's alone.
    const int before = int(settings.thumbnailSize());
    // An angle of 120 is one notch of an ordinary wheel, and one notch with Ctrl held is worth one
    // zoomStep.
    QWheelEvent wheel(QPointF(20, 20), grid->mapToGlobal(QPointF(20, 20)), {}, {0, 120}, Qt::NoButton,
        Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(grid->viewport(), &wheel);
    EXPECT_EQ(settings.thumbnailSize(), before + ThumbnailGrid::zoomStep);
}

// Hits streaming into a search-results panel go into the grid as new items,
// as they go into the table: no reset, the panel's rows after every batch,
// the selection and the cursor on their items.
TEST(PanelThumbnailGrid, SearchBatchesInsertItemsAndKeepTheSelection)
{
    test::SearchResultsWindow<PanelThumbnailGrid> window;
    test::PanelWindow& w = window.w;
    ThumbnailGridView* grid = window.feed.view();
    const test::HitBatch first = test::firstHits();
    w.addHits(first.count, first.name);
    QItemSelectionModel* selection = grid->selectionModel();
    selection->select(
        grid->fileModel()->index(w.rowOf(QStringLiteral("m/00100")), 0), QItemSelectionModel::ClearAndSelect);
    // Select adds this item to the one chosen above and makes it current; ClearAndSelect here
    // would leave a single name.
    selection->setCurrentIndex(
        grid->fileModel()->index(w.rowOf(QStringLiteral("m/00200")), 0), QItemSelectionModel::Select);
    w.settle();
    const QStringList kept = test::selectedNames(*grid, *grid->fileModel());
    ASSERT_EQ(kept, (QStringList {QStringLiteral("m/00100"), QStringLiteral("m/00200")}));

    for (const test::HitBatch& batch : test::laterHits()) {
        w.addHits(batch.count, batch.name);
        SCOPED_TRACE(batch.name(0).toStdString());
        EXPECT_EQ(test::namesOf(grid->fileModel()->shown()), test::namesOf(w.panel.entries()));
        EXPECT_EQ(test::selectedNames(*grid, *grid->fileModel()), kept);
        // entry() below needs a valid row, so a lost cursor ends the test here.
        ASSERT_GE(grid->cursorRow(), 0);
        // Compared by name, because hits sorted in above the item change its row number.
        EXPECT_EQ(grid->fileModel()->entry(grid->cursorRow())->name, QStringLiteral("m/00200"));
    }
    // A model reset would clear the selection model, so rows have to be inserted instead.
    EXPECT_EQ(window.resets, 0);
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("thumbnail-grid-search-results")));
}
