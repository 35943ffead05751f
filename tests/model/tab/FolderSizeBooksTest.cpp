/*
 * Checks how remembered folder totals are adjusted after a copy, move or trash. The booking tests
 * prime the shared cache with size(), take footprints of the sources, report the operation as
 * finished and read the totals back through known(). No file is really transferred, so a changed
 * total comes from the bookkeeping and not from measuring the disk. The last two tests cover which
 * places make root's cache start over and which cache a path belongs to.
 */
#include "model/tab/FolderSizeBooks.h"

#include "core/fs/DirectorySizeCache.h"
#include "core/ops/OverwritePolicy.h"
#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QCoro/QCoroTask>
#include <gtest/gtest.h>

using namespace quon;

namespace {

// The user's cache lives in a private state folder for the whole program.
class FolderSizeBooksTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Both statics last until the program exits. The folder is built first because the
        // variable takes its path, and it is destroyed last for the same reason.
        static test::TempDir state;
        static test::ScopedEnv env("QUON_STATE_DIR", state.path().toUtf8());
        test::coreApplication();
    }

    DirectorySizeCache& cache() { return DirectorySizeCache::shared(); }
    // Reads what is remembered without asking for a measurement, so a forgotten folder gives
    // nullopt and stays distinct from a known total of 0.
    std::optional<qint64> total(const QString& path)
    {
        const auto known = cache().known(path).result();
        return known ? std::optional(known->bytes) : std::nullopt;
    }

    test::TempDir dir;
};

TEST_F(FolderSizeBooksTest, CleanCopyChargesEveryRememberedAncestor)
{
    const QString source = dir.write(u"from/a.bin"_qs, QByteArray(1000, 'a'));
    dir.write(u"to/inner/old"_qs, QByteArray(24, 'o'));
    const QString to = dir.file(u"to"_qs), inner = dir.file(u"to/inner"_qs);
    // Measuring the outer folder also remembers the inner one, which is why both can be checked
    // below.
    ASSERT_EQ(cache().size(to).result(), 24);

    const auto footprints = QCoro::waitFor(FolderSizeBooks::footprints({source}));
    const bool forgot = QCoro::waitFor(
        FolderSizeBooks::afterLocalTransfer(false, footprints, inner, std::nullopt, OverwritePolicy::refusing()));

    EXPECT_FALSE(forgot);
    // 24 remembered bytes plus the 1000 of the footprint, charged to the target folder and to its
    // parent alike.
    EXPECT_EQ(total(to), 1024);
    EXPECT_EQ(total(inner), 1024);
}

TEST_F(FolderSizeBooksTest, MoveUnderANewNameLandsThere)
{
    const QString source = dir.write(u"from/a.bin"_qs, QByteArray(100, 'a'));
    dir.write(u"to/keep"_qs, QByteArray(1, 'k'));
    const QString from = dir.file(u"from"_qs), to = dir.file(u"to"_qs);
    ASSERT_EQ(cache().size(from).result(), 100);
    ASSERT_EQ(cache().size(to).result(), 1);

    const auto footprints = QCoro::waitFor(FolderSizeBooks::footprints({source}));
    QCoro::waitFor(FolderSizeBooks::afterMove(footprints, to, QStringList {u"b.bin"_qs}));

    // 100 - 100 leaves a known zero; the folder is not forgotten. The target goes from 1 to 101.
    EXPECT_EQ(total(from), 0);
    EXPECT_EQ(total(to), 101);
}

TEST_F(FolderSizeBooksTest, OverwriteOrSkipForgetsInsteadOfBooking)
{
    const QString source = dir.write(u"from/a"_qs, QByteArray(10, 'a'));
    dir.write(u"to/a"_qs, QByteArray(5, 'b'));
    const QString from = dir.file(u"from"_qs), to = dir.file(u"to"_qs);
    // The first round ends with both totals forgotten, so each round has to measure again before
    // it can show the forgetting.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        ASSERT_GT(cache().size(from).result(), 0);
        ASSERT_GT(cache().size(to).result(), 0);
        // Once an item was replaced or skipped, plain addition would be wrong: putting the 10-byte
        // file over the 5-byte one leaves 10 bytes in the target, not 15.
        const auto policy = std::make_shared<OverwritePolicy>(OverwriteRule::overwriteAll);
        if (skip)
            policy->noteSkipped(source);
        else
            policy->decide({{source, 10, 0, false}, {dir.file(u"to/a"_qs), 5, 0, false}});

        const auto footprints = QCoro::waitFor(FolderSizeBooks::footprints({source}));
        EXPECT_TRUE(QCoro::waitFor(FolderSizeBooks::afterLocalTransfer(true, footprints, to, std::nullopt, policy)));
        EXPECT_EQ(total(to), std::nullopt);
        EXPECT_EQ(total(from), std::nullopt);
    }
}

TEST_F(FolderSizeBooksTest, TrashedItemsMoveToTheirTrashPlace)
{
    const QString item = dir.write(u"home/docs/a"_qs, QByteArray(300, 'a'));
    dir.write(u"home/trash/files/x"_qs, QByteArray(1, 'x'));
    const QString home = dir.file(u"home"_qs), docs = dir.file(u"home/docs"_qs);
    const QString trashFiles = dir.file(u"home/trash/files"_qs);
    ASSERT_EQ(cache().size(home).result(), 301);

    const auto footprints = QCoro::waitFor(FolderSizeBooks::footprints({item}));
    QCoro::waitFor(FolderSizeBooks::afterTrash(footprints, {trashFiles + u"/a"_qs}));

    // The home folder still holds the item, now in its Trash.
    EXPECT_EQ(total(home), 301);
    // The 300 bytes leave docs (300 - 300 = 0) and arrive in the trash folder (1 + 300 = 301), so
    // their common ancestor stays at 301.
    EXPECT_EQ(total(docs), 0);
    EXPECT_EQ(total(trashFiles), 301);
}

TEST_F(FolderSizeBooksTest, OnlyRootPlacesStartRootOver)
{
    // Neither a local folder nor a remote host with an ordinary user counts; a single path on the
    // root host is enough below.
    EXPECT_FALSE(QCoro::waitFor(FolderSizeBooks::rootStartOver(
        {VirtualPath(dir.path()), VirtualPath(RemoteHost(u"ann"_qs, u"example.org"_qs, std::nullopt), u"/srv"_qs)})));
    EXPECT_TRUE(QCoro::waitFor(FolderSizeBooks::rootStartOver({VirtualPath(RemoteHost::root(), u"/etc"_qs)})));
}

TEST_F(FolderSizeBooksTest, ScopesByPlace)
{
    EXPECT_EQ(FolderSizeBooks::scope(VirtualPath(u"/tmp"_qs)), &DirectorySizeCache::shared());
    EXPECT_EQ(FolderSizeBooks::scope(VirtualPath(RemoteHost::root(), u"/etc"_qs)), &DirectorySizeCache::root());
    // Paths inside an archive and paths on a remote host have no cache, so callers must expect a
    // null pointer.
    EXPECT_EQ(FolderSizeBooks::scope(VirtualPath(u"/tmp/a.zip"_qs, u"x"_qs)), nullptr);
    EXPECT_EQ(FolderSizeBooks::scope(VirtualPath(RemoteHost({}, u"h"_qs, {}), u"/"_qs)), nullptr);
}

} // namespace
