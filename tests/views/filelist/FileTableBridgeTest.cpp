/*
 * Drives the file table through its bridge the way a panel does: a test changes the fields of
 * w.value, calls update(), and then looks at the table, its header or the calls noted by the
 * recorder. Cursor requests carry a token, which decides whether an update moves the cursor or
 * leaves it alone. Input is simulated with mouse clicks on the header and with hand-made drag and
 * drop events. settle() comes before checks that depend on the finished layout or on reports.
 */
#include "TableFixture.h"

#include "views/filelist/FileTableHeader.h"

#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QUrl>
#include <gtest/gtest.h>

using namespace quon;
using quon::test::TableWindow;

namespace {

// Reads the name from the model's entry and not from the shown text, so it tells which file a row
// holds after rows have shifted.
QString nameAt(const TableWindow& w, int row)
{
    return w.table()->fileModel()->entry(row)->name;
}

// Distance of the row's top from the top of the viewport. Equal offsets before and after a
// relisting mean that the row did not jump on screen.
int offsetOf(const TableWindow& w, int row)
{
    return w.table()->rowViewportPosition(row);
}

} // namespace

TEST(FileTableBridge, KeepsTheCursorEntryAndItsHeightAcrossARelisting)
{
    TableWindow w(test::numberedEntries(10000));
    FileListTableView* table = w.table();
    table->moveCursorTo(5000, false);
    // A second selected row away from the cursor shows later that the selection follows its
    // entries too, not just the cursor.
    table->selectionModel()->select(
        table->model()->index(5002, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.settle();
    const int offset = offsetOf(w, 5000);

    // Twenty new files sort in before the cursor; the panel asks to keep the place.
    QList<FileEntry> relisted = test::numberedEntries(10000);
    // Inserting at 1 leaves the first row in place and pushes the rows behind it down by 20, so
    // the entry from row 5000 lands on row 5020.
    for (int i = 0; i < 20; ++i)
        relisted.insert(1, test::fileEntry(QStringLiteral("aaa%1").arg(i)));
    w.value.entries = relisted;
    w.value.revision = 2;
    // The request still names the old row 5000. Its last field asks to keep the place, so the
    // entry under the cursor wins over the row number; with false there, as in the next test, the
    // cursor goes to the given row.
    w.value.cursor = {5000, {5000}, 7, true};
    w.update();
    w.settle();

    EXPECT_EQ(nameAt(w, table->cursorRow()), QStringLiteral("file04999"));
    EXPECT_EQ(table->cursorRow(), 5020);
    // The row number grew by 20, so the view must have scrolled by the same 20 rows for the offset
    // to stay equal.
    EXPECT_EQ(offsetOf(w, 5020), offset);
    // The other selected entry moved from 5002 to 5022, although the request listed row 5000
    // alone.
    EXPECT_TRUE(table->selectionModel()->isRowSelected(5022, {}));
    EXPECT_EQ(w.recorder.reports.last().first, 5020);

    // The request was absorbed: an update with the same token moves nothing.
    w.update();
    EXPECT_EQ(table->cursorRow(), 5020);
}

TEST(FileTableBridge, AppliesEachCursorRequestOnce)
{
    TableWindow w(test::numberedEntries(100));
    FileListTableView* table = w.table();
    // Cursor row, selected rows, token, and whether to keep the place.
    w.value.cursor = {40, {40, 42}, 3, false};
    w.update();
    w.settle();
    EXPECT_EQ(table->cursorRow(), 40);
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 2);
    EXPECT_EQ(w.recorder.reports.last(), (std::pair<int, FileTableActions::Rows> {40, {40, 42}}));

    table->moveCursorTo(10, false); // the user moves on
    w.update(); // the same token again
    // Token 3 was used up by the first update. Applying it again would throw the user back from
    // row 10 to row 40 whenever something unrelated is updated.
    EXPECT_EQ(table->cursorRow(), 10);

    // A new token alone is not enough: row 500 does not exist among 100 entries, so the cursor
    // stays on row 10.
    w.value.cursor = {500, {500}, 4, false}; // outside the rows: marked applied, nothing moves
    w.update();
    EXPECT_EQ(table->cursorRow(), 10);
}

TEST(FileTableBridge, AHeaderClickSorts)
{
    TableWindow w(test::numberedEntries(3));
    FileTableHeader* header = w.table()->header();
    const int size = w.table()->fileModel()->column(QStringLiteral("size"));
    // The middle of the section keeps the click away from the edges, where the header would take
    // it for the start of a resize.
    const QPoint middle(header->sectionViewportPosition(size) + header->sectionSize(size) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
    // Two clicks on the same column give two sort calls whose flag flips from 1 to 0.
    EXPECT_EQ(w.recorder.calls.filter(QStringLiteral("sort")),
        (QStringList {QStringLiteral("sort %1 1").arg(int(EntrySort::size)),
            QStringLiteral("sort %1 0").arg(int(EntrySort::size))}));
}

TEST(FileTableBridge, RememberedWidthsAboveTheLimitAreIgnored)
{
    // This test builds the bridge without a TableWindow, so the application object has to exist
    // before the first font and widget are made.
    test::guiApplication();
    FileTable value;
    value.columnWidths = {{QStringLiteral("owner"), 601}, {QStringLiteral("group"), 200}};
    value.font = QFont(QStringLiteral("monospace"), 12);
    FileTableBridge bridge(value);
    const FileTableModel* model = bridge.view()->fileModel();
    const FileTableHeader* header = bridge.view()->header();
    // The remembered 601 is dropped as a whole and not cut down to the limit: the section has a
    // width of 90. The 200 for the group column is taken as it is.
    EXPECT_EQ(header->sectionSize(model->column(QStringLiteral("owner"))), 90);
    EXPECT_EQ(header->sectionSize(model->column(QStringLiteral("group"))), 200);
    // The date column is at least as wide as a date in the list font.
    const int modified = model->column(QStringLiteral("modified"));
    EXPECT_GE(header->sectionSize(modified),
        QFontMetrics(value.font).horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")));
}

TEST(FileTableBridge, HidingTimeShowsTheDateColumn)
{
    TableWindow w(test::numberedEntries(3));
    const FileTableModel* model = w.table()->fileModel();
    // Asks the header afresh at each call, so the same lambda serves before and after the update.
    auto shown
        = [&](const char* id) { return !w.table()->header()->isSectionHidden(model->column(QString::fromLatin1(id))); };
    EXPECT_TRUE(shown("modified"));
    EXPECT_FALSE(shown("date"));
    // Hiding "time" swaps columns: the combined "modified" column goes and the plain "date" column
    // takes its place, so the date itself stays visible.
    w.value.hiddenColumns = {QStringLiteral("time")};
    w.update();
    EXPECT_FALSE(shown("modified"));
    EXPECT_TRUE(shown("date"));
    EXPECT_FALSE(shown("time"));
}

TEST(FileTableBridge, ColumnMenuKeepsTheNameOn)
{
    TableWindow w(test::numberedEntries(1));
    w.value.hiddenColumns = FileTableColumns::defaultHiddenColumns();
    QStringList toggled;
    // Only notes the id. The hidden columns in w.value stay as they were, so the menu reports a
    // wish and its owner has to carry it out.
    w.value.toggleColumn = [&](const QString& id) { toggled << id; };
    w.update();
    QMenu menu;
    w.bridge->fillColumnMenu(menu);
    ASSERT_EQ(menu.actions().size(), 8); // "modified" is not offered
    // The first entry is the name column, which is disabled so that it cannot be switched off.
    EXPECT_FALSE(menu.actions().first()->isEnabled());
    EXPECT_TRUE(menu.actions().at(1)->isChecked());
    EXPECT_FALSE(menu.actions().at(2)->isChecked()); // the short size is off by default
    menu.actions().at(2)->trigger();
    EXPECT_EQ(toggled, QStringList {QStringLiteral("shortSize")});
}

namespace {

// Drops `paths` on the table at the middle of `row` (-1: below the rows).
bool dropAt(TableWindow& w, const QStringList& paths, int row, Qt::KeyboardModifiers modifiers,
    Qt::DropAction* offered = nullptr)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    // An empty list stands for a drag without files: it carries text and no URLs, which the table
    // has to refuse.
    if (paths.isEmpty())
        data.setText(QStringLiteral("just text"));
    else
        data.setUrls(urls);
    FileListTableView* table = w.table();
    // Two pixels above the bottom edge lies below the last row as long as the rows do not fill the
    // viewport, which holds for the three entries used here.
    const QPoint pos = row < 0 ? QPoint(10, table->viewport()->height() - 2)
                               : QPoint(10, table->rowViewportPosition(row) + table->rowHeight(row) / 2);
    // The handlers are called directly, without a real drag. The events only point to the data, so
    // it must outlive both of them; here it lives until the function returns.
    QDragMoveEvent move(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    table->dragMoveEvent(&move);
    // The drop action means something only for an accepted event, so a refusal is passed on as
    // IgnoreAction.
    if (offered)
        *offered = move.isAccepted() ? move.dropAction() : Qt::IgnoreAction;
    QDropEvent drop(pos, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
    table->dropEvent(&drop);
    return drop.isAccepted();
}

} // namespace

TEST(FileTableBridge, SyntheticDropsChooseCopyOrMove)
{
    test::TempDir dir;
    // The folders and files share one temporary directory and so one device, which is what makes a
    // drop without modifiers a move.
    const QString panel = dir.mkdir(QStringLiteral("panel"));
    const QString sub = dir.mkdir(QStringLiteral("panel/sub"));
    const QString outside = dir.write(QStringLiteral("outside.txt"));
    const QString inside = dir.write(QStringLiteral("panel/inside.txt"));
    TableWindow w({test::fileEntry(QStringLiteral(".."), FileEntry::Kind::directory),
        test::fileEntry(QStringLiteral("sub"), FileEntry::Kind::directory),
        test::fileEntry(QStringLiteral("inside.txt"))});
    // A negative row asks for the panel's own folder. Row 0, the parent entry, has no path here,
    // and row 2 gives a file, so row 1 is the only row that names a folder to drop into.
    w.value.actions.pathForRow = [&](int row) -> std::optional<QString> {
        if (row < 0)
            return panel;
        if (row == 1)
            return sub;
        if (row == 2)
            return inside;
        return std::nullopt;
    };
    w.update();

    struct Case {
        const char* what;
        QStringList paths;
        int row;
        Qt::KeyboardModifiers modifiers;
        bool accepted;
        QString call;
    };
    // "dropIntoRow 1" means the drop went into the folder on that row, plain "drop" that it went
    // to the panel's folder. In the fifth case sub is dragged onto itself; it cannot be moved into
    // itself, so the target changes for both paths.
    const std::vector<Case> cases = {
        {"onto a folder, same device: move", {outside}, 1, {}, true, QStringLiteral("dropIntoRow 1 move ") + outside},
        {"Ctrl copies", {outside}, 1, Qt::ControlModifier, true, QStringLiteral("dropIntoRow 1 copy ") + outside},
        {"Shift moves", {outside}, -1, Qt::ShiftModifier, true, QStringLiteral("drop move ") + outside},
        {"onto .. goes to the panel's folder", {outside}, 0, Qt::ControlModifier, true,
            QStringLiteral("drop copy ") + outside},
        {"a folder onto its own row: the panel's folder", {sub, outside}, 1, {}, true,
            QStringLiteral("drop move ") + sub + u',' + outside},
        {"onto a file row: the panel's folder", {outside}, 2, {}, true, QStringLiteral("drop move ") + outside},
        {"not a file", {}, 1, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.recorder.calls.clear();
        EXPECT_EQ(dropAt(w, c.paths, c.row, c.modifiers), c.accepted);
        // An empty call text stands for no call at all, so a refused drop must not reach the
        // actions.
        EXPECT_EQ(w.recorder.calls, c.call.isEmpty() ? QStringList() : QStringList {c.call});
    }

    // Items already in the panel's folder are refused while dragged over it.
    Qt::DropAction offered = Qt::CopyAction;
    // Offered starts as CopyAction, so IgnoreAction can only come from the refused move event.
    dropAt(w, {inside}, -1, {}, &offered);
    EXPECT_EQ(offered, Qt::IgnoreAction);
}

TEST(FileTableBridge, ReportsOnlyTheUsersColumnResizes)
{
    TableWindow w(test::numberedEntries(3));
    QList<QMap<QString, double>> reports;
    w.value.actions.columnsResized = [&](const QMap<QString, double>& widths) { reports << widths; };
    w.update();
    w.window.resize(800, 400); // the last column follows the window: not the user's
    w.settle();
    EXPECT_TRUE(reports.isEmpty());

    FileTableHeader* header = w.table()->header();
    const int name = w.table()->fileModel()->column(QStringLiteral("name"));
    const int before = header->sectionSize(name);
    // The last pixel inside the section, where the header lets the user grab its edge: a section
    // at 0 with a width of 200 gives 199.
    const int edge = header->sectionViewportPosition(name) + before - 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(edge, y));
    // Built by hand so that the left button counts as held: a move is caused by no button, hence
    // NoButton first, but the header resizes only while LeftButton is among the pressed ones.
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + 40, y), header->viewport()->mapToGlobal(QPointF(edge + 40, y)),
        Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(edge + 40, y));
    ASSERT_FALSE(reports.isEmpty());
    // Pressing at the edge and moving 40 pixels to the right widens the column by exactly 40.
    EXPECT_EQ(reports.last().value(QStringLiteral("name")), before + 40);
    // The report carries nine widths, not just the one that was dragged.
    EXPECT_EQ(reports.last().size(), 9);
    EXPECT_TRUE(w.recorder.calls.filter(QStringLiteral("sort")).isEmpty()); // a resize is no click
}
