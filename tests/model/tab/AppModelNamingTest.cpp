/*
 * Exercises creating folders and renaming rows through a tab, from the request to the effect on
 * disk, on both panels' cursors and on the cached folder sizes. Commands run asynchronously, so a
 * test calls settle() before it reads results, and failure() is cleared between steps to keep an
 * old message from passing for a new one. The refusals cover unusable names, rows out of range and
 * places inside an archive.
 */
#include "TabFixture.h"

#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "support/ArchiveFixtures.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class AppModelNamingTest : public TabFixture {
protected:
    // Hidden entries are included, so a leftover dot file would show up too. QDir sorts by name by
    // default, which lets two listings be compared directly.
    QStringList onDisk(const QString& relative) const
    {
        return QDir(dir.file(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
};

TEST_F(AppModelNamingTest, ANewFolderIsSelectedInEveryPanelShowingItsParentAndWeighsNothing)
{
    dir.write(u"a/file.txt"_s, QByteArray(10, 'x'));
    // Measuring the folder first puts its 10 bytes in the cache; the checks at the end ask what
    // the cache knows after the new folder was booked.
    ASSERT_EQ(DirectorySizeCache::shared().size(dir.file(u"a"_s)).result(), 10);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));

    tab.requestNewFolder();
    ASSERT_TRUE(tab.newFolder());
    EXPECT_EQ(tab.newFolder()->parent, VirtualPath(dir.file(u"a"_s)));
    EXPECT_TRUE(tab.newFolder()->taken.isEmpty()) << "the local disk answers for itself";

    // The tab's file operator is held by a paused copy: the folder waits behind it, and
    // its activity is seen before it can end.
    const auto holding = std::make_shared<OperationControl>();
    holding->pause();
    QFuture<void> held;
    {
        // The control is bound to work started inside this block. The scope ends before
        // createFolder(), so the new folder is delayed by waiting its turn and not by being paused
        // itself.
        const OperationControl::Scope bound(holding);
        held = tab.operations()->copy({dir.file(u"a/file.txt"_s)}, dir.mkdir(u"elsewhere"_s));
    }
    tab.createFolder(u"made"_s, tab.newFolder()->parent);
    EXPECT_TRUE(tab.left().activity()) << "a new folder is a panel activity";
    // Has to come before settle(), since the folder cannot be made while the copy ahead of it is
    // paused.
    holding->resume();
    settle();
    held.waitForFinished();

    EXPECT_TRUE(QFileInfo(dir.file(u"a/made"_s)).isDir());
    EXPECT_EQ(cursorName(tab.left()), u"made"_s);
    EXPECT_EQ(cursorName(tab.right()), u"made"_s);
    EXPECT_FALSE(tab.left().activity());
    // A known total of 0 differs from no total: the new folder counts as measured.
    EXPECT_EQ(DirectorySizeCache::shared().known(dir.file(u"a/made"_s)).result(), DirectoryTotal {0});
    // 10 bytes plus an empty folder stay 10; the held copy went to a sibling folder and adds
    // nothing here.
    EXPECT_EQ(DirectorySizeCache::shared().known(dir.file(u"a"_s)).result()->bytes, 10);
}

TEST_F(AppModelNamingTest, ARenameFollowsTheItemOnlyWhereItWasTyped)
{
    dir.write(u"a/before.txt"_s, "x");
    dir.write(u"a/other.txt"_s);
    dir.write(u"a/zzz.txt"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    // Puts the right cursor on a row away from the renamed one, so that any unwanted jump would be
    // seen.
    pick(tab.right(), u"zzz.txt"_s);

    tab.rename(rowOf(tab.left(), u"before.txt"_s), u"after.txt"_s, tab.left());
    settle();

    EXPECT_EQ(contents(dir.file(u"a/after.txt"_s)), "x");
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/before.txt"_s)));
    EXPECT_EQ(cursorName(tab.left()), u"after.txt"_s);
    EXPECT_EQ(cursorName(tab.right()), u"zzz.txt"_s);
    // The other panel still picks up the new name; it is just its cursor that stays.
    EXPECT_TRUE(names(tab.right()).contains(u"after.txt"_s));

    // Valid rows run from 0 to size - 1, so these two calls test the values just outside. They are
    // ignored silently, with neither an operation nor a message.
    tab.rename(-1, u"x"_s, tab.left());
    tab.rename(int(tab.left().entries().size()), u"x"_s, tab.left());
    EXPECT_EQ(tab.runningOperations(), 0);
    EXPECT_EQ(tab.failure(), std::nullopt);
}

TEST_F(AppModelNamingTest, UnusableNamesAreRefusedAndTheDiskStaysAsItWas)
{
    dir.write(u"a/item.txt"_s);
    AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"a"_s));
    const QStringList before = onDisk(u"a"_s);
    for (const QString& name : {u""_s, u"."_s, u".."_s, u"a/b"_s}) {
        SCOPED_TRACE(name.toStdString());
        const QString expected = u"Not a usable name: "_s + name;

        // Reset before each command, because both produce the same text and the first message
        // could otherwise pass for the second.
        tab.setFailure(std::nullopt);
        tab.createFolder(name, VirtualPath(dir.file(u"a"_s)));
        settle();
        EXPECT_EQ(tab.failure(), expected);

        tab.setFailure(std::nullopt);
        tab.rename(rowOf(tab.left(), u"item.txt"_s), name, tab.left());
        settle();
        EXPECT_EQ(tab.failure(), expected);
        // Compares the whole folder, which also catches a stray item created under another name.
        EXPECT_EQ(onDisk(u"a"_s), before);
        EXPECT_FALSE(tab.left().activity());
    }
}

TEST_F(AppModelNamingTest, NothingIsNamedInsideAnArchive)
{
    ArchiveFileSystem::install();
    // The format is one that can be written, so the refusals below come from the place and not
    // from a read-only format.
    const QString archive = sampleArchive(dir.path(), writtenFormats().front());
    AppModel& tab = tabOn(dir.path(), dir.path());
    tab.left().navigate(VirtualPath(archive, QString()));
    settle();

    // The refusal comes at the request already, so no name is ever asked for.
    tab.requestNewFolder();
    EXPECT_EQ(tab.failure(), u"Cannot create folders inside archives."_s);
    EXPECT_FALSE(tab.newFolder());
    tab.setFailure(std::nullopt);
    tab.rename(rowOf(tab.left(), u"readme.txt"_s), u"x.txt"_s, tab.left());
    EXPECT_EQ(tab.failure(), u"Cannot rename entries inside archives."_s);
    EXPECT_FALSE(tab.left().activity());
}

} // namespace
} // namespace quon::test
