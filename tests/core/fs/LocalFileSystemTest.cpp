/*
 * Runs LocalFileSystem on real files in temporary folders, with a real BulkLister and FileOperator
 * behind it, so what is checked is the state of the disk. Each test builds its own tree, starts an
 * operation that hands back a future, and blocks on result() or waitForFinished() before it looks
 * at the outcome. Together they fix where copied, moved and renamed items land, how engine errors
 * reach the caller, and how links are classified.
 */
#include "core/fs/LocalFileSystem.h"
#include "core/fs/BulkLister.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

std::shared_ptr<LocalFileSystem> localDisk()
{
    return std::make_shared<LocalFileSystem>(std::make_shared<BulkLister>(), std::make_shared<FileOperator>());
}

} // namespace

TEST(LocalFileSystem, CopiesAndMovesReturnWhereItemsLanded)
{
    quon::test::TempDir dir;
    dir.write(u"a/x.txt"_s, "x");
    dir.write(u"a/m"_s, "m");
    dir.write(u"b/taken"_s, "already here");
    dir.write(u"a/taken"_s, "new");
    const auto disk = localDisk();
    EXPECT_EQ(disk->identity(), u"file"_s);
    EXPECT_EQ(disk->copyOut({VirtualPath(dir.file(u"a/x.txt"_s))}, dir.file(u"b"_s)).result(),
        QStringList {dir.file(u"b/x.txt"_s)});
    // The wanted name " y.txt " lands as "y.txt": the result must give the name used on disk, not
    // the text that was asked for.
    EXPECT_EQ(disk->copyOut({VirtualPath(dir.file(u"a/x.txt"_s))}, dir.file(u"b"_s), {{u" y.txt "_s}}).result(),
        QStringList {dir.file(u"b/y.txt"_s)});
    EXPECT_EQ(disk->move({VirtualPath(dir.file(u"a/m"_s))}, VirtualPath(dir.file(u"b"_s)), {{u"n"_s}}).result(),
        QList<VirtualPath> {VirtualPath(dir.file(u"b/n"_s))});
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"a/m"_s)));

    // A skipped clash still names its landing: the item that was already there.
    auto control = std::make_shared<OperationControl>();
    // The policy puts each clash to this callback, which replies at once with skip, so the copy
    // never waits for a person.
    control->setOverwrites(OverwritePolicy::waiting(
        [](const Conflict&, OverwritePolicy::Reply reply) { reply(OverwriteAnswer::skip()); }));
    // copyIn takes no control argument. The bound scope is how the skip answer reaches it, so it
    // must exist before the call.
    OperationControl::Scope bound(control);
    EXPECT_EQ(disk->copyIn({dir.file(u"a/taken"_s)}, VirtualPath(dir.file(u"b"_s)), std::nullopt).result(),
        QList<VirtualPath> {VirtualPath(dir.file(u"b/taken"_s))});
    // The returned path would be the same after an overwrite, so only the contents prove that the
    // skip kept the old item.
    QFile kept(dir.file(u"b/taken"_s));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "already here");
}

TEST(LocalFileSystem, EngineErrorsPassThrough)
{
    quon::test::TempDir dir;
    dir.write(u"a"_s, "a");
    const auto disk = localDisk();
    try {
        // Waiting on the future rethrows the exception stored in it, which is why the call sits
        // inside the try block.
        disk->copyOut({VirtualPath(dir.file(u"a"_s))}, dir.file(u"missing"_s)).waitForFinished();
        FAIL();
    } catch (const FileOperationError& e) {
        // The source exists here; the path named in the error is the missing destination folder.
        EXPECT_EQ(e, FileOperationError::sourceMissing(dir.file(u"missing"_s)));
    }
}

TEST(LocalFileSystem, DeletesToTheTrashOrForGood)
{
    quon::test::TempDir dir;
    // The trash lives under XDG_DATA_HOME, so this must be set before the first deletion, or the
    // item would go to the user's own trash.
    const quon::test::ScopedEnv dataHome("XDG_DATA_HOME", dir.file(u"data"_s).toUtf8());
    dir.write(u"trashed"_s, "t");
    dir.write(u"gone/inner"_s, "g");
    const auto disk = localDisk();
    EXPECT_TRUE(disk->deletesToTrash());
    disk->deleteItems({VirtualPath(dir.file(u"trashed"_s))}, false).waitForFinished();
    EXPECT_TRUE(QFileInfo::exists(dir.file(u"data/Trash/files/trashed"_s)));
    disk->deleteItems({VirtualPath(dir.file(u"gone"_s))}, true).waitForFinished();
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"gone"_s)));
    // Looking into the trash after both deletions shows that the permanent one did not pass
    // through it.
    EXPECT_EQ(QDir(dir.file(u"data/Trash/files"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
        QStringList {u"trashed"_s});
}

TEST(LocalFileSystem, KindFollowsLinks)
{
    quon::test::TempDir dir;
    dir.write(u"file"_s, "f");
    dir.mkdir(u"folder"_s);
    QFile::link(dir.file(u"folder"_s), dir.file(u"to-folder"_s));
    QFile::link(dir.file(u"nowhere"_s), dir.file(u"dangling"_s));
    const auto disk = localDisk();
    using K = FileEntry::Kind;
    // A dangling link has no kind, just like a missing item, because the kind is that of the
    // link's target.
    const std::pair<const char*, std::optional<K>> cases[] = {
        {"file", K::file},
        {"folder", K::directory},
        {"to-folder", K::directory},
        {"dangling", std::nullopt},
        {"missing", std::nullopt},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(disk->kind(VirtualPath(dir.file(QString::fromLatin1(name)))).result(), expected) << name;
}

TEST(LocalFileSystem, ListsTheRealFolderAndMakesAndRenamesThroughTheEngine)
{
    quon::test::TempDir dir;
    dir.write(u"x"_s, "x");
    const auto disk = localDisk();
    // The folder has no "inner/path", yet its own row "x" comes back: a local listing goes by the
    // real folder and not by the inner part.
    const QList<FileEntry> rows = disk->list(VirtualPath(dir.path(), u"inner/path"_s)).result();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].name, u"x"_s);
    EXPECT_EQ(disk->makeDirectory(u" new "_s, VirtualPath(dir.path())).result(), VirtualPath(dir.file(u"new"_s)));
    EXPECT_EQ(disk->rename(VirtualPath(dir.file(u"x"_s)), u"y"_s).result(), VirtualPath(dir.file(u"y"_s)));
}
