/*
 * Checks one panel's view against its model: the path header, the switch between table and
 * thumbnails, and the activity banner. A helper struct builds a panel on a temporary folder, shows
 * its view and waits for the folder to be listed. The tests then act on the view or the model and
 * turn the event loop until the view has followed, since it need not do so at once.
 */
#include "views/window/PanelView.h"
#include "core/fs/BulkLister.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/CoreApplication.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/filelist/PanelThumbnailGrid.h"
#include "views/filelist/ThumbnailGridView.h"
#include "views/window/ListBorder.h"
#include "views/window/PathHeader.h"
#include "widgets/ActivityBanner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

// The order of the members matters: later ones are built from earlier ones and destroyed before
// them, so the view goes before the panel and settings it was given.
struct Column {
    test::TempDir dir;
    test::TempDir settingsDir;
    UserDefaults defaults {settingsDir.file(QStringLiteral("Quondeck.json"))};
    AppSettings settings {defaults};
    PanelModel panel {dir.path(), EntrySort::name, true, std::make_shared<BulkLister>()};
    PanelView view {panel, PanelSide::left, FileTableActions(), settings};

    Column()
    {
        dir.write(QStringLiteral("a.txt"), "a");
        view.resize(500, 400);
        view.show();
        panel.navigate(dir.path());
        // Two entries for one written file: the listing holds one more beside a.txt.
        test::turnedUntil([this] { return !panel.isNavigating() && panel.entries().size() == 2; });
    }
};

TEST(PanelView, TheHeaderShowsThePathAndCopiesItOnADoubleClick)
{
    Column c;
    EXPECT_EQ(c.view.header().path(), c.dir.path());
    EXPECT_FALSE(c.view.header().showsCopied());
    QTest::mouseDClick(&c.view.header(), Qt::LeftButton);
    QTest::mouseRelease(&c.view.header(), Qt::LeftButton); // QTest holds the button until then
    EXPECT_EQ(QGuiApplication::clipboard()->text(), c.dir.path());
    EXPECT_TRUE(c.view.header().showsCopied());
    EXPECT_TRUE(test::turnedUntil([&] { return !c.view.header().showsCopied(); }));
}

TEST(PanelView, ThumbnailsReplaceTheTableAndTheBannerFollowsTheActivity)
{
    Column c;
    EXPECT_EQ(c.view.list(), c.view.table().view());
    c.panel.setShowsThumbnails(true);
    EXPECT_TRUE(test::turnedUntil([&] { return c.view.list() == c.view.grid().view(); }));
    c.panel.setShowsThumbnails(false);
    EXPECT_TRUE(test::turnedUntil([&] { return c.view.list() == c.view.table().view(); }));

    // The id from begin() is what finish() needs to end this very activity.
    const QUuid work = c.panel.begin(QStringLiteral("Creating Reports…"));
    EXPECT_TRUE(test::turnedUntil([&] { return c.view.banner().isVisible(); }));
    c.panel.finish(work);
    EXPECT_TRUE(test::turnedUntil([&] { return !c.view.banner().isVisible(); }));
}

} // namespace
} // namespace quon
