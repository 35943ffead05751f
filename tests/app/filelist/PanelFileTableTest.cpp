/*
 * Checks the link between a file panel and its table in both directions: keys and clicks in the
 * table must change the panel, and changes in the panel must show in the table's model. Each test
 * puts the table of a PanelFileTable into a PanelWindow and keeps its settings in a temporary
 * directory. Changes may take effect later, so settle() stands between an action on the panel and
 * the checks that follow it.
 */
#include "PanelWindow.h"

#include "app/filelist/FileListTableView.h"
#include "app/filelist/FileTableModel.h"
#include "app/filelist/PanelActions.h"
#include "app/filelist/PanelFileTable.h"
#include "app/keys/Keymap.h"
#include "app/settings/AppSettings.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace quon;

// A real panel behind the table: type-ahead filters it, Escape ends the
// filter, a header click sorts it and is remembered, the cursor follows.
TEST(PanelFileTable, DrivesARealPanel)
{
    test::PanelWindow w({QStringLiteral("alpha.txt"), QStringLiteral("beta.txt"), QStringLiteral("gamma.txt")});
    test::TempDir home;
    // The defaults live in a file of the temporary directory, so the test does not touch the
    // user's own settings.
    UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    AppSettings settings(defaults);
    Keymap keymap(defaults);
    PanelFileTable feed(w.panel, settings, PanelSide::left, PanelActions::make(w.panel, settings, PanelSide::left));
    FileListTableView* table = feed.view();
    table->setKeymap(&keymap);
    feed.setActive(true);
    w.layout->addWidget(table);
    w.show();
    ASSERT_TRUE(table->hasFocus());
    // The three files and the ".." row.
    EXPECT_EQ(table->fileModel()->rowCount(), 4);

    QTest::keyClick(table, Qt::Key_Down);
    w.settle();
    // Row 0 is "..", so one step down from there lands on index 1.
    EXPECT_EQ(w.panel.selectedIndex(), 1);

    QTest::keyClicks(table, QStringLiteral("bet"));
    w.settle();
    ASSERT_TRUE(w.panel.footBar());
    EXPECT_EQ(w.panel.footBar()->text, QStringLiteral("bet"));
    EXPECT_EQ(table->fileModel()->rowCount(), 2); // ".." and beta.txt
    table->setFocus();
    // The filter has to end by a key sent to the table itself, so the table is given the focus
    // first.
    QTest::keyClick(table, Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(w.panel.footBar());
    EXPECT_EQ(table->fileModel()->rowCount(), 4);

    QHeaderView* header = table->horizontalHeader();
    const int name = table->fileModel()->column(QStringLiteral("name"));
    // The header takes mouse events on its viewport. The click lands 20 pixels into the section,
    // away from the edge where a drag would resize the column.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(name) + 20, header->height() / 2)); // name, descending now
    w.settle();
    EXPECT_FALSE(w.panel.sortAscending());
    // The order is now gamma, beta, alpha, while ".." keeps row 0, so the last name comes at row
    // 1.
    EXPECT_EQ(table->fileModel()->entry(1)->name, QStringLiteral("gamma.txt"));
    // Looked up in the settings and not in the panel, to show that the new order was stored for
    // this side.
    EXPECT_FALSE(settings.layout(PanelSide::left).sortAscending);

    // Set on the panel, so this covers the way from the panel to the table. Row 2 is beta.txt in
    // the reversed order.
    w.panel.toggleMark(2);
    w.settle();
    EXPECT_TRUE(table->fileModel()->isMarked(2));
}

// Hits streaming into a search-results panel go into the table as new rows,
// never as a reset: after every batch the table holds the panel's rows, and
// the cursor, the selection and the rows in sight stay where they were.
TEST(PanelFileTable, SearchBatchesInsertRowsAndKeepThePlace)
{
    test::PanelWindow w({});
    test::TempDir home;
    UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    AppSettings settings(defaults);
    PanelFileTable feed(w.panel, settings, PanelSide::left, PanelActions::make(w.panel, settings, PanelSide::left));
    FileListTableView* table = feed.view();
    feed.setActive(true);
    w.layout->addWidget(table);
    w.show();
    // A search that finds nothing in the empty directory brings the panel into its search state
    // without hits, so all rows added later come from the test's own batches.
    FileSearchQuery nothing;
    nothing.name = QStringLiteral("nothing at all");
    w.panel.startSearch(nothing, VirtualPath(w.dir.path()));
    // The search needs the event loop to report its end, so events are processed here in turns of
    // at most 10 ms.
    while (w.panel.search()->running)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    w.settle();

    int resets = 0;
    // Connected after the search has settled, so resets that belong to setting up are not counted.
    QObject::connect(table->fileModel(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // Hands made-up hits to the panel in one batch; no files are created for them.
    const auto add = [&](int count, const std::function<QString(int)>& name) {
        FileSearchHits batch;
        for (int i = 0; i < count; ++i)
            batch.append({VirtualPath(w.dir.file(name(i))),
                FileEntry(name(i), i, 0, FileEntry::Kind::file, 0644, 0, 0, false, false)});
        w.panel.addFound(batch);
        // The panel holds one row besides the hits, hence the 1. Waiting for the full count
        // matters for large batches, whose rows may arrive some time after addFound() returns.
        while (w.panel.allEntries().size() < w.panel.search()->items.size() + 1)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        w.settle();
    };
    const auto names = [](const QList<FileEntry>& rows) {
        QStringList names;
        for (const FileEntry& row : rows)
            names.append(row.name);
        return names;
    };
    // Gives names and not row numbers, because rows move as others are inserted above them.
    // Sorting makes the result independent of the order in which they were selected.
    const auto selected = [&] {
        QStringList names;
        for (const QModelIndex& index : table->selectionModel()->selectedRows())
            names.append(table->fileModel()->entry(index.row())->name);
        names.sort();
        return names;
    };

    // Even numbers only, from m/00000 to m/00598, which leaves a gap after each name for a later
    // batch to fill.
    add(300, [](int i) { return QStringLiteral("m/%1").arg(i * 2, 5, 10, QLatin1Char('0')); });
    QItemSelectionModel* selection = table->selectionModel();
    selection->select(table->fileModel()->index(w.rowOf(QStringLiteral("m/00100")), 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select without a clear keeps m/00100 selected, so the test follows two selected rows, one of
    // which is also the cursor.
    selection->setCurrentIndex(table->fileModel()->index(w.rowOf(QStringLiteral("m/00200")), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The extra 3 pixels leave the top row partly out of sight, so a table that snaps to whole
    // rows after an insert would be noticed through topOffset.
    table->verticalScrollBar()->setValue(table->rowHeight(0) * 50 + 3);
    w.settle();
    const QStringList kept = selected();
    ASSERT_EQ(kept, (QStringList {QStringLiteral("m/00100"), QStringLiteral("m/00200")}));
    const QString top = table->fileModel()->entry(table->rowAt(0))->name;
    const int topOffset = table->rowViewportPosition(table->rowAt(0));

    struct Batch {
        int count;
        std::function<QString(int)> name;
    };
    // The names decide where the rows go. The 299 odd numbers, m/00001 to m/00597, fall between
    // the 300 even ones, so each makes a separate insertion. The last batch spreads over 40
    // prefixes, with i = 41 giving k1/41, and sorts before the rows in sight.
    const Batch batches[] = {
        {40, [](int i) { return QStringLiteral("a/%1").arg(i); }}, // one run, above the rows in sight
        {40, [](int i) { return QStringLiteral("z/%1").arg(i); }}, // one run, below
        {299, [](int i) { return QStringLiteral("m/%1").arg(i * 2 + 1, 5, 10, QLatin1Char('0')); }}, // spread
        {6000, [](int i) { return QStringLiteral("k%1/%2").arg(i % 40).arg(i); }}, // merged in the background
    };
    for (const Batch& batch : batches) {
        add(batch.count, batch.name);
        SCOPED_TRACE(batch.name(0).toStdString());
        // Compares the whole list in order, so a missing, doubled or misplaced row fails here.
        EXPECT_EQ(names(table->fileModel()->shown()), names(w.panel.entries()));
        EXPECT_EQ(selected(), kept);
        // Stops the test on a lost cursor, since the next line looks up an entry by this row.
        ASSERT_GE(table->cursorRow(), 0);
        EXPECT_EQ(table->fileModel()->entry(table->cursorRow())->name, QStringLiteral("m/00200"));
        // Table and panel each keep a cursor index, and rows inserted above must shift both: 40
        // new rows on top move m/00200 down by 40.
        EXPECT_EQ(w.panel.entries().at(w.panel.selectedIndex()).name, QStringLiteral("m/00200"));
        EXPECT_EQ(table->fileModel()->entry(table->rowAt(0))->name, top);
        EXPECT_EQ(table->rowViewportPosition(table->rowAt(0)), topOffset);
    }
    // Checked once at the end, so it covers the first 300 rows as well as the four later batches.
    EXPECT_EQ(resets, 0);
}
