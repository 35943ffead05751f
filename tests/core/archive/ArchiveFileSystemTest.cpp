/*
 * Lists archives and copies entries out of them through ArchiveFileSystem, using real archive
 * files in a temporary folder. The copy tests pass inner paths and a destination to copyOut, wait
 * on the returned future, and compare its result with the names and bytes on disk. Failures are
 * taken from the future as typed errors. Run as root, the last test starts the program again as
 * another user, because permission bits don't stop root.
 */
#include "core/fs/ArchiveFileSystem.h"
#include "core/archive/ArchiveError.h"
#include "core/base/Error.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/ArchiveFixtures.h"
#include "support/FileContents.h"
#include "support/FileRows.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/PrivateStateFolder.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using quon::test::fileContents;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList sortedNames(const QList<FileEntry>& rows)
{
    QStringList names = test::entryNames(rows);
    names.sort();
    return names;
}

// Asks for hidden names too, so that a staging folder with a leading dot left behind by a copy
// would show up and fail the comparison.
QStringList folderNames(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

std::shared_ptr<const ArchiveFileSystem> provider()
{
    return std::make_shared<const ArchiveFileSystem>();
}

} // namespace

class ArchiveFileSystemFormats : public testing::TestWithParam<test::ArchiveFormat> { };

TEST_P(ArchiveFileSystemFormats, ListsAndCopiesOutWithAndWithoutNewNames)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), GetParam());
    const auto fs = provider();
    EXPECT_EQ(fs->identity(), u"archive"_s);
    EXPECT_EQ(sortedNames(fs->list(VirtualPath(archive, u""_s)).result()),
        (QStringList {u".profile"_s, u"docs"_s, u"readme.txt"_s}));
    EXPECT_EQ(sortedNames(fs->list(VirtualPath(archive, u"docs/img"_s)).result()), QStringList {u"p.png"_s});

    const QList<VirtualPath> items {VirtualPath(archive, u"docs"_s), VirtualPath(archive, u"readme.txt"_s)};
    const QString plain = dir.mkdir(u"plain"_s);
    // The result holds one path for each item, in item order; the files inside docs are copied but
    // not reported.
    EXPECT_EQ(fs->copyOut(items, plain).result(), (QStringList {plain + u"/docs"_s, plain + u"/readme.txt"_s}));
    EXPECT_EQ(fileContents(plain + u"/docs/img/p.png"_s), QByteArray(3000, 'p'));
    EXPECT_EQ(fileContents(plain + u"/readme.txt"_s), "read me\n");

    const QString renamed = dir.mkdir(u"renamed"_s);
    // New names pair with the items by position, and spaces around a name are dropped: " papers "
    // becomes papers.
    EXPECT_EQ(fs->copyOut(items, renamed, QStringList {u" papers "_s, u"read.txt"_s}).result(),
        (QStringList {renamed + u"/papers"_s, renamed + u"/read.txt"_s}));
    EXPECT_EQ(folderNames(renamed), (QStringList {u"papers"_s, u"read.txt"_s}));
    EXPECT_EQ(fileContents(renamed + u"/papers/a.txt"_s), "alpha\n");
}

INSTANTIATE_TEST_SUITE_P(
    Archive, ArchiveFileSystemFormats, testing::ValuesIn(test::writtenFormats()), test::formatName);

class ArchiveFileSystemCopy : public testing::Test {
protected:
    // Has to stay the first member: the paths below are made from it, and members are initialised
    // in the order they are declared.
    TempDir dir;
    QString za = dir.file(u"z.tar"_s);
    QString aa = dir.file(u"a.tar"_s);
    QString into = dir.mkdir(u"into"_s);

    void SetUp() override
    {
        test::tarWith(za, {test::fileEntry(u"z1"_s, "z1"), test::fileEntry(u"keep"_s, "from z")});
        // No entry is stored for d itself; it exists only through d/x, and must still copy as a
        // folder.
        test::tarWith(aa, {test::fileEntry(u"a1"_s, "a1"), test::fileEntry(u"d/x"_s, "x")});
    }
};

TEST_F(ArchiveFileSystemCopy, GroupsByArchiveInPathOrder)
{
    const auto fs = provider();
    const QList<VirtualPath> items {VirtualPath(za, u"z1"_s), VirtualPath(aa, u"a1"_s), VirtualPath(aa, u"d"_s)};
    // Without names the result goes by archive path: a.tar comes before z.tar, so a1 and d precede
    // z1 although z1 was asked for first.
    EXPECT_EQ(fs->copyOut(items, into).result(), (QStringList {into + u"/a1"_s, into + u"/d"_s, into + u"/z1"_s}));
    const QString named = dir.mkdir(u"named"_s);
    // With names the result follows the items instead: 1 is z1 from z.tar, 2 is a1 and 3 is d.
    EXPECT_EQ(fs->copyOut(items, named, QStringList {u"1"_s, u"2"_s, u"3"_s}).result(),
        (QStringList {named + u"/1"_s, named + u"/2"_s, named + u"/3"_s}));
    EXPECT_EQ(fileContents(named + u"/1"_s), "z1");
    EXPECT_EQ(fileContents(named + u"/3/x"_s), "x");
    EXPECT_EQ(folderNames(named), (QStringList {u"1"_s, u"2"_s, u"3"_s}));
}

TEST_F(ArchiveFileSystemCopy, RefusesBeforeWritingAnything)
{
    const auto fs = provider();
    const QList<VirtualPath> items {VirtualPath(aa, u"a1"_s), VirtualPath(za, u"keep"_s)};
    // The clash is with z.tar, the later archive in path order, so a check made archive by archive
    // would already have written a1.
    dir.write(u"into/keep"_s, "mine");
    EXPECT_EQ(test::failureOf<FileOperationError>(fs->copyOut(items, into)),
        FileOperationError::destinationExists(into + u"/keep"_s));
    EXPECT_EQ(test::failureOf<FileOperationError>(fs->copyOut(items, dir.file(u"missing"_s))),
        FileOperationError::sourceMissing(dir.file(u"missing"_s)));
    EXPECT_EQ(test::failureOf<FileOperationError>(fs->copyOut(items, into, QStringList {u"ok"_s, u"a/b"_s})).kind(),
        FileOperationError::Kind::invalidName);
    EXPECT_EQ(folderNames(into), QStringList {u"keep"_s});
    // Copying no items succeeds with an empty result, but the destination must exist even then.
    EXPECT_TRUE(fs->copyOut({}, into).result().isEmpty());
    EXPECT_EQ(test::failureOf<FileOperationError>(fs->copyOut({}, dir.file(u"missing"_s))).kind(),
        FileOperationError::Kind::sourceMissing);
}

TEST_F(ArchiveFileSystemCopy, AMissingInnerPathFailsAndLeavesNoStaging)
{
    const auto fs = provider();
    const QList<VirtualPath> items {VirtualPath(aa, u"nothing"_s)};
    EXPECT_EQ(test::failureOf<ArchiveError>(fs->copyOut(items, into, QStringList {u"new"_s})),
        ArchiveError::entryNotFound(u"nothing"_s));
    EXPECT_TRUE(folderNames(into).isEmpty());
}

TEST_F(ArchiveFileSystemCopy, AStopRemovesTheNewTargetsOfEveryArchive)
{
    dir.write(u"into/keep"_s, "mine");
    auto control = std::make_shared<OperationControl>();
    // The clash comes in the second archive (z.tar): the answer stops the copy.
    control->setOverwrites(OverwritePolicy::waiting(
        [](const Conflict&, OverwritePolicy::Reply reply) { reply(OverwriteAnswer::abort()); }));
    OperationControl::Scope scope(control);
    // By the time of the clash a1 and d have come out of a.tar; the abort has to take them away
    // again and leave the user's keep as it was.
    const QList<VirtualPath> items {VirtualPath(za, u"keep"_s), VirtualPath(aa, u"a1"_s), VirtualPath(aa, u"d"_s)};
    EXPECT_THROW(provider()->copyOut(items, into).waitForFinished(), Cancelled);
    EXPECT_EQ(folderNames(into), QStringList {u"keep"_s});
    EXPECT_EQ(fileContents(into + u"/keep"_s), "mine");
}

TEST_F(ArchiveFileSystemCopy, ReadOnlyFoldersTakeTheirModesOnceInPlace)
{
    // Neither folder lets its owner write, so f has to go in before the modes are set. The times
    // must wait as well: creating f changes the time of sub, which would no longer be 2222.
    const QString ro = dir.file(u"ro.tar"_s);
    test::tarWith(ro,
        QJsonArray {test::folderEntry(u"ro"_s, 0555, 1111), test::folderEntry(u"ro/sub"_s, 0500, 2222),
            test::fileEntry(u"ro/sub/f"_s, "f", 0444)});
    const auto fs = provider();
    const QList<VirtualPath> items {VirtualPath(ro, u"ro"_s)};
    for (const std::optional<QStringList>& naming :
        {std::optional<QStringList>(), std::optional(QStringList {u"new"_s})}) {
        const QString name = naming ? naming->first() : u"ro"_s;
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(fs->copyOut(items, into, naming).result(), QStringList {into + u'/' + name});
        EXPECT_EQ(fileContents(into + u'/' + name + u"/sub/f"_s), "f");
        struct stat top {
        }, sub {};
        ASSERT_EQ(::stat(QFile::encodeName(into + u'/' + name).constData(), &top), 0);
        ASSERT_EQ(::stat(QFile::encodeName(into + u'/' + name + u"/sub"_s).constData(), &sub), 0);
        // The mask can only be read by setting it, so it is set to 0 and put back at once. With a
        // mask of 022 the top folder keeps 0555; with 077 it ends as 0500.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        EXPECT_EQ(top.st_mode & 0777, 0555u & ~mask);
        EXPECT_EQ(sub.st_mode & 0777, 0500u & ~mask);
        EXPECT_EQ(top.st_mtime, 1111);
        EXPECT_EQ(sub.st_mtime, 2222);
    }
    EXPECT_EQ(folderNames(into), (QStringList {u"new"_s, u"ro"_s}));
    // So that a user can remove them again.
    for (const QString& top : {u"new"_s, u"ro"_s}) {
        QFile::setPermissions(into + u'/' + top, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(into + u'/' + top + u"/sub"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The copy-out cases again, as a user whom permission bits stop: a fresh run
// of this program, since a forked copy cannot use the thread pool.
TEST(ArchiveFileSystemAsAUser, CopiesOutAsForRoot)
{
    if (!test::isRoot())
        GTEST_SKIP() << "only root runs the cases again as a user";
    // The part of the filter after the dash keeps this test out of the second run.
    const int status = test::runUnprivileged([] {
        ::execl("/proc/self/exe", "test_core_archive", "--gtest_filter=ArchiveFileSystem*:-ArchiveFileSystemAsAUser.*",
            nullptr);
        // Reached only if execl fails, as success replaces the process; 127 then makes the status
        // check fail.
        return 127;
    });
    EXPECT_EQ(status, 0);
}
