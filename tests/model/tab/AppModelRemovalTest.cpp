/*
 * Covers removing items through a tab: into the home trash, permanently, and inside archives. A
 * removal that asks is held as a pending operation with a title and a message;
 * confirmPendingOperation() starts it, and settle() lets it finish before disk, rows and cached
 * sizes are checked. Refusals are read from failure(), and where an archive must stay untouched
 * its bytes are compared with those taken beforehand.
 */
#include "TabFixture.h"

#include "core/archive/RarArchiver.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/RemoteHost.h"
#include "model/settings/UserDefaults.h"
#include "support/ArchiveFixtures.h"
#include "support/RarFixtures.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

using AppModelRemovalTest = TabFixture;

TEST_F(AppModelRemovalTest, TrashAsksThenLandsInTheHomeTrash)
{
    dir.write(u"a/keep.txt"_s);
    dir.write(u"a/old.txt"_s, "bytes");
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    pick(tab.left(), u"old.txt"_s);

    tab.perform(AppModel::Action::trash);
    ASSERT_TRUE(tab.pendingOperation());
    EXPECT_EQ(tab.pendingOperation()->title(), u"Move to Trash?"_s);
    EXPECT_EQ(tab.pendingOperation()->message(), u"old.txt goes to the Trash."_s);
    EXPECT_TRUE(tab.needsAttention());
    // The first request is still waiting for its answer at this point.
    tab.perform(AppModel::Action::trash);
    EXPECT_EQ(tab.runningOperations(), 0) << "a second request while one waits changes nothing";

    tab.confirmPendingOperation();
    // The question goes away as soon as it is confirmed, before the move itself has finished.
    EXPECT_FALSE(tab.pendingOperation());
    settle();

    const QString trash = dir.file(u".local/share/Trash"_s);
    EXPECT_EQ(contents(trash + u"/files/old.txt"_s), "bytes");
    // The freedesktop.org trash keeps a .trashinfo file for each item, whose Path key records
    // where the item came from.
    EXPECT_TRUE(contents(trash + u"/info/old.txt.trashinfo"_s).contains("Path="));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/old.txt"_s)));
    EXPECT_FALSE(names(tab.left()).contains(u"old.txt"_s));
    EXPECT_FALSE(names(tab.right()).contains(u"old.txt"_s));
    EXPECT_EQ(tab.failure(), std::nullopt);
}

TEST_F(AppModelRemovalTest, TrashedBytesStayCountedInTheHomeFolder)
{
    settings.setConfirmOperations(false);
    dir.write(u"a/old.txt"_s, QByteArray(300, 'x'));
    DirectorySizeCache& cache = DirectorySizeCache::shared();
    // At least 300, not exactly, since the home folder may hold other files besides old.txt.
    ASSERT_GE(cache.size(dir.path()).result(), 300);
    const qint64 before = cache.known(dir.path()).result()->bytes;
    // The subfolder is measured too, so that both totals are known and can be adjusted.
    ASSERT_EQ(cache.size(dir.file(u"a"_s)).result(), 300);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.path());
    pick(tab.left(), u"old.txt"_s);

    tab.perform(AppModel::Action::trash);
    settle();

    // 300 bytes measured, 300 moved away: 0 remain.
    EXPECT_EQ(cache.known(dir.file(u"a"_s)).result()->bytes, 0);
    // The 300 bytes leave a and return under .local/share/Trash, so the home total ends where it
    // began. The comparison is exact, so the trashinfo file's own bytes are not booked.
    EXPECT_EQ(cache.known(dir.path()).result()->bytes, before) << "the trash lies inside the home folder";
}

TEST_F(AppModelRemovalTest, DeletePermanentlyAlwaysAsksAndSkipsTheTrash)
{
    settings.setConfirmOperations(false);
    // A folder with content, so the deletion has to go down into it.
    dir.write(u"a/sub/inner.txt"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    pick(tab.left(), u"sub"_s);

    tab.deletePermanently();
    ASSERT_TRUE(tab.pendingOperation());
    EXPECT_EQ(tab.pendingOperation()->title(), u"Delete Permanently?"_s);
    EXPECT_EQ(tab.pendingOperation()->message(),
        u"sub will be deleted without going through the Trash. This cannot be undone."_s);
    tab.confirmPendingOperation();
    settle();

    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/sub"_s)));
    EXPECT_FALSE(QFileInfo::exists(dir.file(u".local/share/Trash/files/sub"_s)));
    EXPECT_FALSE(names(tab.left()).contains(u"sub"_s));
}

TEST_F(AppModelRemovalTest, DeletesInsideAnArchiveAfterNamingIt)
{
    ArchiveFileSystem::install();
    settings.setConfirmOperations(false);
    const QString archive = sampleArchive(dir.path(), writtenFormats().front());
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.left().navigate(VirtualPath(archive, QString()));
    settle();
    // One file and one folder are marked, which the message counts as 2 items whatever the folder
    // contains.
    mark(tab.left(), {u"readme.txt"_s, u"docs"_s});

    // The trash command becomes a permanent deletion here, as the wording of the question shows.
    tab.perform(AppModel::Action::trash);
    ASSERT_TRUE(tab.pendingOperation()) << "deleting inside an archive always asks";
    EXPECT_EQ(tab.pendingOperation()->message(), u"2 items will be deleted from t.zip. This cannot be undone."_s);
    tab.confirmPendingOperation();
    settle();

    EXPECT_EQ(tab.failure(), std::nullopt);
    // What is left is the row leading up and the one unmarked entry; the archive was rewritten and
    // listed again.
    EXPECT_EQ(names(tab.left()), (QStringList {u".."_s, u".profile"_s}));
    EXPECT_EQ(tab.runningOperations(), 0);
}

TEST_F(AppModelRemovalTest, ARarArchiveWithoutTheToolListsAgainAndSaysWhy)
{
    ArchiveFileSystem::install();
    const ScopedEnv noPath("PATH", QByteArray("/nonexistent"));
    // An empty PATH search is not enough, because the tool is also looked for in fixed folders.
    // Where it is found there, the failure under test cannot occur.
    if (RarArchiver::locate(std::nullopt).has_value())
        GTEST_SKIP() << "a rar tool lies in a fixed folder of this machine";
    settings.setRarBinary(QString());
    const QString archive = dir.file(u"t.rar"_s);
    rarWith(archive, {fileEntry(u"a.txt"_s, "a"), fileEntry(u"b.txt"_s, "b")});
    // Taken before the attempt, to show that a failed deletion leaves the archive byte for byte as
    // it was.
    const QByteArray before = contents(archive);
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.left().navigate(VirtualPath(archive, QString()));
    settle();
    pick(tab.left(), u"a.txt"_s);

    tab.deletePermanently();
    // The question is asked and accepted as usual; the missing tool comes to light when the
    // deletion runs.
    tab.confirmPendingOperation();
    settle();

    EXPECT_EQ(tab.failure(),
        u"Deleting inside a RAR archive needs RARLAB's rar command-line tool. Install it, or, with Quondeck closed, "
        u"set "
        u"its path as “rarBinary” in "_s
            + UserDefaults::standardPath() + u'.');
    // Both rows are back after the failure, including a.txt, which was to be deleted.
    EXPECT_EQ(names(tab.left()), (QStringList {u".."_s, u"a.txt"_s, u"b.txt"_s}));
    EXPECT_EQ(contents(archive), before);
}

TEST_F(AppModelRemovalTest, NothingIsDeletedInsideALocalCopy)
{
    ArchiveFileSystem::install();
    const QString copy = sampleArchive(dir.path(), writtenFormats().front());
    const QByteArray before = contents(copy);
    AppModel& tab = tabOn(dir.path(), dir.path());
    const VirtualPath origin(u"/remote/t.zip"_s, std::nullopt, RemoteHost::parse(u"user@example.org"_s));
    // Enters the file on this disk while recording the host's archive as its origin, which is what
    // the refusal names.
    tab.left().enterArchiveCopy(copy, origin);
    settle();
    pick(tab.left(), u"readme.txt"_s);

    // Refused on the spot: there is no question to confirm, so the checks need no settle().
    tab.perform(AppModel::Action::trash);
    EXPECT_EQ(tab.failure(), u"Cannot delete inside a copy: the change would not reach %1."_s.arg(origin.display()));
    EXPECT_FALSE(tab.pendingOperation());
    EXPECT_EQ(contents(copy), before);
}

} // namespace
} // namespace quon::test
