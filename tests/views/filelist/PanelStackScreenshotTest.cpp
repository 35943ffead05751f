/*
 * This test builds one panel with its surrounding bars and saves a picture of it. All the views
 * share the same panel model, so setting the filter and the cursor on the model is enough to bring
 * them into the state to be shown. The only checks are that the link exists in the filtered rows,
 * that its bar is visible and that the picture is saved.
 */
#include "PanelWindow.h"

#include "core/base/FileName.h"
#include "model/filelist/PanelActions.h"
#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FilteredListNotice.h"
#include "views/filelist/FootBarView.h"
#include "views/filelist/LinkTargetBar.h"
#include "views/filelist/PanelFileTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace quon;

// A panel as the window stacks it: the notice, the table, the foot bar and the
// link bar, while a quick filter is set and the cursor rests on a link.
TEST(PanelStackScreenshot, FilteredPanelOnALink)
{
    test::PanelWindow w({QStringLiteral("docs/"), QStringLiteral("notes.txt"), QStringLiteral("notes-old.txt"),
        QStringLiteral("readme.md")});
    ASSERT_EQ(::symlink("notes.txt", FileName::encode(w.dir.file(QStringLiteral("notes-link"))).constData()), 0);
    // The link was made after the fixture had listed the folder, so the panel must read it again.
    w.panel.reload();
    w.settle();
    test::TempDir home;
    UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    AppSettings settings(defaults);
    Keymap keymap(defaults);
    PanelFileTable feed(w.panel, settings, PanelSide::left, PanelActions::make(w.panel, settings, PanelSide::left));
    feed.view()->setKeymap(&keymap);
    feed.setActive(true);
    w.layout->addWidget(new FilteredListNotice(w.panel));
    w.layout->addWidget(feed.view());
    w.layout->addWidget(new FootBarView(w.panel));
    auto* link = new LinkTargetBar(w.panel);
    w.layout->addWidget(link);
    w.show();

    w.panel.startQuickFilter(QStringLiteral("notes"));
    w.settle();
    // The row is looked up after filtering, because the filter changes row numbers.
    const int row = w.rowOf(QStringLiteral("notes-link"));
    ASSERT_GE(row, 0);
    // The selection is reported straight to the panel, without a click in the table.
    w.panel.reportSelection(row, {row});
    w.settle();
    EXPECT_TRUE(link->isVisible());
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("panel-stack")));
}
