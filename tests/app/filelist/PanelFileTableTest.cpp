#include "PanelWindow.h"

#include "app/filelist/FileListTableView.h"
#include "app/filelist/FileTableModel.h"
#include "app/filelist/PanelActions.h"
#include "app/filelist/PanelFileTable.h"
#include "app/keys/Keymap.h"
#include "app/settings/AppSettings.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using namespace quon;

// A real panel behind the table: type-ahead filters it, Escape ends the
// filter, a header click sorts it and is remembered, the cursor follows.
TEST(PanelFileTable, DrivesARealPanel)
{
    test::PanelWindow w({QStringLiteral("alpha.txt"), QStringLiteral("beta.txt"), QStringLiteral("gamma.txt")});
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
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(name) + 20, header->height() / 2)); // name, descending now
    w.settle();
    EXPECT_FALSE(w.panel.sortAscending());
    EXPECT_EQ(table->fileModel()->entry(1)->name, QStringLiteral("gamma.txt"));
    EXPECT_FALSE(settings.layout(PanelSide::left).sortAscending);

    w.panel.toggleMark(2);
    w.settle();
    EXPECT_TRUE(table->fileModel()->isMarked(2));
}
