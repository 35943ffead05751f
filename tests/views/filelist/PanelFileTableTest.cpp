/*
 * These tests join a panel model to its table through PanelFileTable and check both ends after
 * each step. Keys and clicks go into the view, the feed passes them to the panel, and the panel's
 * new state comes back as rows, marks and cursor. Updates arrive through the event loop, so each
 * step settles before anything is compared. The second test sends batches of search hits the other
 * way, from panel to view.
 */
#include "PanelWindow.h"
#include "SearchResultsWindow.h"

#include "model/filelist/FileTableModel.h"
#include "model/filelist/PanelActions.h"
#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"

#include <QHeaderView>
#include <QScrollBar>
#include <gtest/gtest.h>

using namespace quon;

// A real panel behind the table: type-ahead filters it, Escape ends the
// filter, a header click sorts it and is remembered, the cursor follows.
TEST(PanelFileTable, DrivesARealPanel)
{
    test::PanelWindow w({QStringLiteral("alpha.txt"), QStringLiteral("beta.txt"), QStringLiteral("gamma.txt")});
    // The defaults live in a folder of their own, so the settings file does not appear in the
    // listed panel.
    test::TempDir home;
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
    // The parent row ".." counts too, so three files give four rows.
    EXPECT_EQ(table->fileModel()->rowCount(), 4);

    QTest::keyClick(table, Qt::Key_Down);
    w.settle();
    EXPECT_EQ(w.panel.selectedIndex(), 1);

    QTest::keyClicks(table, QStringLiteral("bet"));
    w.settle();
    ASSERT_TRUE(w.panel.footBar());
    EXPECT_EQ(w.panel.footBar()->text, QStringLiteral("bet"));
    EXPECT_EQ(table->fileModel()->rowCount(), 2); // ".." and beta.txt
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Escape);
    w.settle();
    EXPECT_FALSE(w.panel.footBar());
    EXPECT_EQ(table->fileModel()->rowCount(), 4);

    QHeaderView* header = table->horizontalHeader();
    const int name = table->fileModel()->column(QStringLiteral("name"));
    // The panel starts sorted by name ascending, so one click on that header reverses the order.
    // The section's viewport position allows for sideways scrolling, and the 20 pixels keep the
    // click off the section's edge, where a header starts a resize.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(name) + 20, header->height() / 2)); // name, descending now
    w.settle();
    EXPECT_FALSE(w.panel.sortAscending());
    // Row 0 stays ".." in either direction, so the first file is at row 1.
    EXPECT_EQ(table->fileModel()->entry(1)->name, QStringLiteral("gamma.txt"));
    EXPECT_FALSE(settings.layout(PanelSide::left).sortAscending);

    w.panel.toggleMark(2);
    w.settle();
    EXPECT_TRUE(table->fileModel()->isMarked(2));
}

// Hits streaming into a search-results panel go into the table as new rows,
// never as a reset: after every batch the table holds the panel's rows, and
// the cursor, the selection and the rows in sight stay where they were.
TEST(PanelFileTable, SearchBatchesInsertRowsAndKeepThePlace)
{
    test::SearchResultsWindow<PanelFileTable> window;
    test::PanelWindow& w = window.w;
    FileListTableView* table = window.feed.view();
    // Selection is compared by name, because row numbers shift as hits are inserted above.
    const auto selected = [&] { return test::selectedNames(*table, *table->fileModel()); };

    const test::HitBatch first = test::firstHits();
    w.addHits(first.count, first.name);
    QItemSelectionModel* selection = table->selectionModel();
    selection->select(table->fileModel()->index(w.rowOf(QStringLiteral("m/00100")), 0),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Select without Clear moves the cursor to the second row while the first stays selected, so
    // the test follows two selected rows and a cursor.
    selection->setCurrentIndex(table->fileModel()->index(w.rowOf(QStringLiteral("m/00200")), 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The extra 3 pixels leave the top row partly scrolled out, so a view that only restored whole
    // rows would fail the offset check below.
    table->verticalScrollBar()->setValue(table->rowHeight(0) * 50 + 3);
    w.settle();
    const QStringList kept = selected();
    ASSERT_EQ(kept, (QStringList {QStringLiteral("m/00100"), QStringLiteral("m/00200")}));
    const QString top = table->fileModel()->entry(table->rowAt(0))->name;
    const int topOffset = table->rowViewportPosition(table->rowAt(0));

    for (const test::HitBatch& batch : test::laterHits()) {
        w.addHits(batch.count, batch.name);
        SCOPED_TRACE(batch.name(0).toStdString());
        EXPECT_EQ(test::namesOf(table->fileModel()->shown()), test::namesOf(w.panel.entries()));
        EXPECT_EQ(selected(), kept);
        // The cursor row is used as an index on the next line, so a lost cursor has to stop the
        // test here.
        ASSERT_GE(table->cursorRow(), 0);
        EXPECT_EQ(table->fileModel()->entry(table->cursorRow())->name, QStringLiteral("m/00200"));
        EXPECT_EQ(w.panel.entries().at(w.panel.selectedIndex()).name, QStringLiteral("m/00200"));
        EXPECT_EQ(table->fileModel()->entry(table->rowAt(0))->name, top);
        EXPECT_EQ(table->rowViewportPosition(table->rowAt(0)), topOffset);
    }
    // Counting began after the empty search had settled, so a reset during the first batch would
    // show up here as well.
    EXPECT_EQ(window.resets, 0);
}
