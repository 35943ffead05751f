/*
 * These tests check how the name column gets its width, first as plain arithmetic and then in a
 * shown table. The calculation takes the table's width, the width of the other columns and the
 * font. The table test then goes from a window that holds every column to one that scrolls
 * sideways, where the names stay pinned over the moving columns.
 */
#include "TableFixture.h"

#include "support/Screenshot.h"
#include "views/filelist/FileTableHeader.h"
#include "views/filelist/NameColumnFit.h"
#include "views/filelist/PinnedNames.h"

#include <QScrollBar>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// Hidden columns are skipped, so the sum can be compared directly with the viewport width.
int shownWidth(const FileListTableView& table)
{
    int total = 0;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        if (!table.isColumnHidden(column))
            total += table.columnWidth(column);
    return total;
}

} // namespace

TEST(NameColumnFit, TheNameTakesWhatTheOtherColumnsLeaveButKeepsAQuarter)
{
    test::guiApplication();
    const QFont font(QStringLiteral("monospace"), 12);
    const int least = NameColumnFit::width(0, 0, font);
    EXPECT_GT(least, 0);
    EXPECT_EQ(NameColumnFit::width(1000, 600, font), 400);
    // Only 100 is left over here, so a quarter of 1000 wins and gives 250.
    EXPECT_EQ(NameColumnFit::width(1000, 900, font), 250);
    // Both the remainder of 10 and the quarter of 75 lie below the font's minimum, which then
    // decides.
    EXPECT_EQ(NameColumnFit::width(300, 290, font), least);
}

TEST(NameColumnFit, ColumnsFillTheTableAndTheNamesStayWhenItScrollsSideways)
{
    test::TableWindow w(test::numberedEntries(40));
    w.value.hiddenColumns = FileTableColumns::defaultHiddenColumns();
    w.update();
    FileListTableView& table = *w.table();
    const int name = table.fileModel()->column(QStringLiteral("name"));

    // Wide enough for every column: the name takes the rest, nothing scrolls.
    w.window.resize(1100, 400);
    w.settle();
    EXPECT_EQ(shownWidth(table), table.viewport()->width());
    EXPECT_EQ(table.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(PinnedNames::width(table), 0);

    // A panel of the default window: the name keeps its share and the rest scrolls under it.
    w.window.resize(700, 400);
    w.settle();
    EXPECT_GE(table.columnWidth(name), table.viewport()->width() / 4);
    ASSERT_GT(table.horizontalScrollBar()->maximum(), 0);
    table.horizontalScrollBar()->setValue(table.horizontalScrollBar()->maximum());
    w.settle();
    // The pinned part is capped at half the viewport, so scrolled columns keep some room.
    EXPECT_EQ(PinnedNames::width(table), std::min(table.columnWidth(name), table.viewport()->width() / 2));
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("filetable-scrolled-sideways")));

    // A click on the pinned name's header sorts by name.
    FileTableHeader& header = *table.header();
    // Sorting by size first makes the click below a real change of column.
    header.setSortIndicator(table.fileModel()->column(QStringLiteral("size")), Qt::AscendingOrder);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, QPoint(10, header.height() / 2));
    EXPECT_EQ(header.sortIndicatorSection(), name);
    EXPECT_TRUE(w.recorder.calls.contains(QStringLiteral("sort 0 1")));
}
