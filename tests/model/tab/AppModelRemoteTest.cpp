/*
 * Checks how a tab treats places on a remote host and in root mode: panels patched without a new
 * listing, overwrite questions, deletions, archives opened through a local copy, and separate
 * folder sizes for root. Since host paths are served from the local disk, a test acts through a
 * remote path and then verifies the same file directly under dir. Providers are put in place for
 * the whole suite and removed at its end. As the work is asynchronous, tests settle or wait for a
 * condition before they look.
 */
#include "TabFixture.h"

#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/BulkLister.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/PathText.h"
#include "support/ArchiveFixtures.h"
#include "support/HostsOnLocalDisk.h"

#include <QFileInfo>
#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// No SFTP server takes part: a host's paths are this machine's, served by the
// local provider, so the tab's rules for remote places can be seen at work.
class AppModelRemoteTest : public TabFixture {
protected:
    static void SetUpTestSuite()
    {
        TabFixture::SetUpTestSuite();
        serveHostsFromLocalDisk();
    }
    // Hosts are served process-wide, so this has to be undone before other suites run.
    static void TearDownTestSuite() { stopServingHosts(); }

    AppModelRemoteTest() { settings.setConfirmOperations(false); }

    // Joins the host with the file's absolute local path, so the remote place and
    // dir.file(relative) are one and the same file.
    VirtualPath remote(const QString& relative) const { return VirtualPath(host, dir.file(relative)); }

    // Both panels on the host.
    AppModel& remoteTab(const QString& left, const QString& right)
    {
        // The tab starts on local folders and both panels are then sent to the host; settling once
        // covers both listings.
        AppModel& tab = tabOn(dir.path(), dir.path());
        tab.left().navigate(remote(left));
        tab.right().navigate(remote(right));
        settle();
        return tab;
    }

    const RemoteHost host {u"ann"_s, u"example.org"_s, std::nullopt};
};

TEST_F(AppModelRemoteTest, APanelOnAHostIsPatchedFromTheChangedNamesOnly)
{
    dir.write(u"a/new.txt"_s, "x");
    dir.write(u"b/old.txt"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());
    tab.right().navigate(remote(u"b"_s));
    settle();
    // The generation grows with each listing, so an equal number after the copy shows that the new
    // row was patched in.
    const int listings = tab.right().generation();
    pick(tab.left(), u"new.txt"_s);

    tab.perform(AppModel::Action::copy);
    settle();

    EXPECT_EQ(contents(dir.file(u"b/new.txt"_s)), "x");
    EXPECT_EQ(tab.right().generation(), listings) << "the host's folder is not listed again";
    EXPECT_TRUE(names(tab.right()).contains(u"new.txt"_s));
    EXPECT_EQ(cursorName(tab.right()), u"new.txt"_s);
}

TEST_F(AppModelRemoteTest, AMovedItemLeavesItsPanelButASkippedOneStays)
{
    dir.write(u"a/x"_s, "mine");
    dir.write(u"a/y"_s, "mine");
    dir.write(u"b/x"_s, "theirs");
    AppModel& tab = remoteTab(u"a"_s, u"b"_s);
    mark(tab.left(), {u"x"_s, u"y"_s});

    tab.perform(AppModel::Action::move);
    // b/x exists already, so moving x raises a question while y has no clash. The question comes
    // up asynchronously and must be there before it can be answered.
    ASSERT_TRUE(turnedUntil([&] { return !tab.overwriteQueue().questions().isEmpty(); }));
    tab.answerOverwrite(tab.overwriteQueue().questions().first(), OverwriteAnswer::skip());
    settle();

    EXPECT_EQ(contents(dir.file(u"a/x"_s)), "mine");
    EXPECT_EQ(contents(dir.file(u"b/x"_s)), "theirs");
    EXPECT_EQ(contents(dir.file(u"b/y"_s)), "mine");
    // Rows are dropped for items that really moved, not for the whole selection; otherwise x would
    // vanish from the panel while still on disk.
    EXPECT_TRUE(names(tab.left()).contains(u"x"_s)) << "the skipped item did not move";
    EXPECT_FALSE(names(tab.left()).contains(u"y"_s));
    EXPECT_TRUE(names(tab.right()).contains(u"y"_s));
}

TEST_F(AppModelRemoteTest, ADeletionOnAHostNamesTheHostAndGoesItemByItem)
{
    dir.write(u"a/x"_s);
    dir.write(u"a/y"_s);
    dir.write(u"a/z"_s);
    AppModel& tab = remoteTab(u"a"_s, u"a"_s);
    mark(tab.left(), {u"x"_s, u"y"_s});

    // Asks even though the fixture has switched confirmations off.
    tab.deletePermanently();
    ASSERT_TRUE(tab.pendingOperation());
    EXPECT_EQ(
        tab.pendingOperation()->message(), u"2 items will be deleted from ann@example.org. This cannot be undone."_s);
    tab.confirmPendingOperation();
    settle();

    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/x"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/y"_s)));
    EXPECT_FALSE(names(tab.left()).contains(u"x"_s));
    EXPECT_FALSE(names(tab.left()).contains(u"y"_s));
    EXPECT_TRUE(names(tab.left()).contains(u"z"_s));
    EXPECT_FALSE(names(tab.right()).contains(u"x"_s)) << "both panels showing the folder drop the rows";
    // The host shares this disk, so a deletion wrongly sent through the home trash would be found
    // here.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u".local/share/Trash/files/x"_s)));
}

TEST_F(AppModelRemoteTest, AnArchiveOnAHostOpensFromALocalCopy)
{
    ArchiveFileSystem::install();
    const QString archive = sampleArchive(dir.file(u"r"_s), writtenFormats().front());
    AppModel& tab = remoteTab(u"r"_s, u"r"_s);
    const VirtualPath origin = remote(u"r/"_s + PathText::lastComponent(archive));

    // Entering needs a local copy, so the panel does not move until the request is answered.
    tab.enterArchiveCopy(origin, tab.left());
    ASSERT_TRUE(tab.localCopyRequest());
    EXPECT_EQ(tab.localCopyRequest()->verb, u"Open the archive"_s);
    // Dropping the request is how it is declined; nothing is copied.
    tab.setLocalCopyRequest(std::nullopt);
    settle();
    EXPECT_EQ(tab.left().location(), remote(u"r"_s)) << "declined: the panel stays";

    tab.enterArchiveCopy(origin, tab.left());
    tab.confirmLocalCopies();
    // The panel enters the archive once its copy is complete, which can be after
    // confirmLocalCopies() returns.
    ASSERT_TRUE(turnedUntil([&] { return tab.left().location().isInsideArchive(); }));
    settle();
    EXPECT_NE(tab.left().location().real, archive) << "a copy is entered, not the host's file";
    // Although the panel reads from the copy, the path it shows is that of the archive on the
    // host.
    EXPECT_EQ(tab.left().path(), origin.display());
    EXPECT_TRUE(names(tab.left()).contains(u"readme.txt"_s));
}

TEST_F(AppModelRemoteTest, RootModeBooksIntoItsOwnSizesAndStartsOverAfterAFailure)
{
    dir.write(u"r/sub/inner"_s, QByteArray(50, 'i'));
    dir.write(u"r/x"_s, QByteArray(7, 'x'));
    dir.write(u"r/y"_s);
    DirectorySizeCache& rootSizes = DirectorySizeCache::root();
    // 50 bytes in sub/inner, 7 in x and none in y make 57.
    ASSERT_EQ(rootSizes.size(dir.file(u"r"_s)).result(), 57);
    // Measures the subfolder by itself, so that there is a total to carry over to its new name.
    ASSERT_EQ(rootSizes.size(dir.file(u"r/sub"_s)).result(), 50);
    AppModel& tab = tabOn(dir.path(), dir.path());
    const VirtualPath folder(RemoteHost::root(), dir.file(u"r"_s));
    tab.left().navigate(folder);
    settle();

    tab.rename(rowOf(tab.left(), u"sub"_s), u"renamed"_s, tab.left());
    settle();
    EXPECT_EQ(rootSizes.known(dir.file(u"r/renamed"_s)).result(), DirectoryTotal {50});
    EXPECT_EQ(cursorName(tab.left()), u"renamed"_s);
    // The ordinary cache learns nothing of the rename, as root's totals are kept apart from it.
    EXPECT_EQ(DirectorySizeCache::shared().known(dir.file(u"r/renamed"_s)).result(), std::nullopt);

    mark(tab.left(), {u"x"_s, u"y"_s});
    // Removes y behind the tab's back while its row is still marked. The deletion then succeeds
    // for x and fails for y with ENOENT.
    QFile::remove(dir.file(u"r/y"_s));
    tab.deletePermanently();
    tab.confirmPendingOperation();
    settle();
    EXPECT_EQ(tab.failure(), u"y: "_s + QString::fromLocal8Bit(std::strerror(ENOENT)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"r/x"_s)));
    // Taking x's 7 bytes off 57 would give 50, but after a failure the total is dropped rather
    // than adjusted, and has to be measured anew.
    EXPECT_EQ(rootSizes.known(dir.file(u"r"_s)).result(), std::nullopt) << "an uncertain outcome forgets root totals";
    EXPECT_FALSE(names(tab.left()).contains(u"x"_s));
    EXPECT_FALSE(names(tab.left()).contains(u"y"_s)) << "the item under way is read again: it is gone";
}

} // namespace
} // namespace quon::test
