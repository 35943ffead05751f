/*
 * Puts items into the trash through FileOperator and Trash::move and checks the files and info
 * folders that result. In the first two tests XDG_DATA_HOME points into the temporary directory,
 * and gio, run with the same value, has to list and restore what was trashed. The other two mount
 * a file system of their own inside that directory, so that the item's own volume has to supply
 * the trash. Those tests need the right to mount and the tools they call.
 */
#include "core/ops/Trash.h"
#include "OpsTestSupport.h"
#include "core/base/FileName.h"
#include "core/ops/FileOperator.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUtf8StringView>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// gio reaches the trash through gvfs, which lives on a D-Bus session of its own here.
ShellResult gio(const TempDir& dir, const QString& arguments)
{
    // The arguments are appended after arg() has run, so a percent sign in an encoded address is
    // not taken for a place marker. Callers quote them for the shell themselves.
    return shell(u"XDG_DATA_HOME=%1 dbus-run-session -- gio "_s.arg(shellQuote(dir.file(u"data"_s))) + arguments);
}

QString trashUri(const QString& trashed)
{
    return u"trash:///"_s + QString::fromLatin1(QFileInfo(trashed).fileName().toUtf8().toPercentEncoding());
}

} // namespace

TEST(Trash, TrashedItemsAreListedAndRestoredByGio)
{
    TempDir dir;
    // Must be set before the trash is used, and to the same folder that gio() passes on, or the
    // two would look at different trashes.
    const ScopedEnv dataHome("XDG_DATA_HOME", dir.file(u"data"_s).toUtf8());
    dir.write(u"one/same name"_s, "first");
    dir.write(u"two/same name"_s, "second");
    dir.write(u"two/folder/inside"_s, "i");
    FileOperator engine;
    QStringList trashed;
    ASSERT_NO_THROW(
        trashed = engine.trash({dir.file(u"one/same name"_s), dir.file(u"two/same name"_s), dir.file(u"two/folder"_s)})
                      .result());
    ASSERT_EQ(trashed.size(), 3);
    // Two items with the same name need different names in the trash. The results keep the order
    // of the items, which the indexes below rely on.
    EXPECT_NE(trashed[0], trashed[1]);
    for (const QString& path : trashed)
        EXPECT_TRUE(path.startsWith(dir.file(u"data/Trash/files/"_s))) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"one/same name"_s)));

    const ShellResult listed = gio(dir, u"trash --list"_s);
    ASSERT_EQ(listed.status, 0) << listed.output.toStdString();
    for (const QString& original :
        {dir.file(u"one/same name"_s), dir.file(u"two/same name"_s), dir.file(u"two/folder"_s)})
        EXPECT_TRUE(listed.output.contains(original)) << listed.output.toStdString();

    // Restoring the second of the two shows that each trashed file is paired with its own info:
    // "second" has to come back under two/.
    const ShellResult restored = gio(dir, u"trash --restore "_s + shellQuote(trashUri(trashed[1])));
    ASSERT_EQ(restored.status, 0) << restored.output.toStdString();
    QFile back(dir.file(u"two/same name"_s));
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "second");
}

TEST(Trash, NamesAsLongAsTheFileSystemAllowsGoUnderShorterOnesAndComeBack)
{
    TempDir dir;
    const ScopedEnv dataHome("XDG_DATA_HOME", dir.file(u"data"_s).toUtf8());
    // 255 bytes each: two that differ only past the cut, and one of two-byte characters with an extension.
    const QString same = QString(251, u'n');
    // The sizes add up to 251 + 4 bytes for the first two and 125 * 2 + 5 for the third.
    const QStringList names {same + u"-one"_s, same + u"-two"_s, QString(125, u'\u00e9') + u".text"_s};
    QStringList originals;
    for (const QString& name : names) {
        ASSERT_EQ(name.toUtf8().size(), 255);
        // Each file contains its own name, so the restored one can be told from its near twin.
        originals.append(dir.write(name, name.toUtf8()));
    }
    FileOperator engine;
    QStringList trashed;
    ASSERT_NO_THROW(trashed = engine.trash(originals).result());
    ASSERT_EQ(trashed.size(), 3);
    EXPECT_NE(trashed[0], trashed[1]);
    for (const QString& path : trashed) {
        const QByteArray name = FileName::encode(QFileInfo(path).fileName());
        // The info file adds .trashinfo to the name and must fit the limit as well. sizeof counts
        // the closing zero, so 10 bytes are added and at most 245 are left for the name.
        EXPECT_LE(name.size() + qsizetype(sizeof ".trashinfo" - 1), 255) << name.constData();
        EXPECT_TRUE(QUtf8StringView(name).isValidUtf8()) << "no character cut in two: " << name.constData();
    }
    // The cut name keeps its extension, and its info file keeps the whole original path.
    EXPECT_TRUE(trashed[2].endsWith(u".text"_s)) << trashed[2].toStdString();
    QFile info(dir.file(u"data/Trash/info/"_s) + QFileInfo(trashed[2]).fileName() + u".trashinfo"_s);
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    // The slashes stay as they are while other special bytes are encoded. The line breaks on both
    // sides make sure that the whole line matches, not just a part of a longer path.
    const QByteArray path = "\nPath=" + FileName::encode(originals[2]).toPercentEncoding("/") + "\n";
    EXPECT_TRUE(info.readAll().contains(path));

    // gio restores no name outside ASCII (it cannot put back even the ones it trashed itself).
    const ShellResult listed = gio(dir, u"trash --list"_s);
    ASSERT_EQ(listed.status, 0) << listed.output.toStdString();
    for (const QString& original : originals.first(2))
        EXPECT_TRUE(listed.output.contains(original)) << listed.output.toStdString();
    const ShellResult restored = gio(dir, u"trash --restore "_s + shellQuote(trashUri(trashed[1])));
    ASSERT_EQ(restored.status, 0) << restored.output.toStdString();
    QFile back(originals[1]);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly)) << originals[1].toStdString();
    EXPECT_EQ(back.readAll(), names[1].toUtf8());
}

// An item on another volume stays on that volume: its trash lies at the top of the mount, and the
// info gives the path relative to that top.
TEST(Trash, UsesTheTrashOfTheItemsOwnFileSystem)
{
    TempDir dir;
    const QString top = dir.mkdir(u"volume"_s);
    ASSERT_EQ(::mount("tmpfs", top.toUtf8().constData(), "tmpfs", 0, "size=4m"), 0) << "mounting needs root";
    // Declared after `dir`, so it unmounts before the directory is removed, also when an assertion
    // ends the test early. MNT_DETACH works even if something still uses the mount.
    struct Unmount {
        QString at;
        ~Unmount() { ::umount2(at.toUtf8().constData(), MNT_DETACH); }
    } unmount {top};
    const QString uid = QString::number(::getuid());
    dir.write(u"volume/docs/a b"_s, "x");

    // Without an administrator's sticky .Trash: .Trash-$uid.
    const QString first = Trash::move(dir.file(u"volume/docs/a b"_s));
    EXPECT_EQ(first, top + u"/.Trash-"_s + uid + u"/files/a b"_s);
    QFile info(top + u"/.Trash-"_s + uid + u"/info/a b.trashinfo"_s);
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(info.readAll());
    // The path is docs/a%20b, without the mount point in front, so it holds wherever the volume is
    // mounted.
    EXPECT_TRUE(text.startsWith(u"[Trash Info]\nPath=docs/a%20b\nDeletionDate="_s)) << text.toStdString();
    EXPECT_TRUE(
        QRegularExpression(u"DeletionDate=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\n$"_s).match(text).hasMatch());

    // A sticky .Trash is used; one that is not sticky is not.
    dir.write(u"volume/b"_s, "y");
    dir.write(u"volume/c"_s, "z");
    // The mode given by mkdir depends on the umask, so chmod sets the exact bits: 0777 without the
    // sticky bit, then 01777 with it.
    QDir().mkdir(top + u"/.Trash"_s);
    ::chmod((top + u"/.Trash"_s).toUtf8().constData(), 0777);
    EXPECT_EQ(Trash::move(dir.file(u"volume/b"_s)), top + u"/.Trash-"_s + uid + u"/files/b"_s);
    ::chmod((top + u"/.Trash"_s).toUtf8().constData(), 01777);
    EXPECT_EQ(Trash::move(dir.file(u"volume/c"_s)), top + u"/.Trash/"_s + uid + u"/files/c"_s);

    try {
        Trash::move(dir.file(u"volume/gone"_s));
        // Reached only if moving a missing file throws nothing.
        FAIL();
    } catch (const FileOperationError& e) {
        EXPECT_EQ(e, FileOperationError::failed(dir.file(u"volume/gone"_s), ENOENT));
    }
}

TEST(Trash, WorksOnAFileSystemThatRejectsTheNoReplaceFlag)
{
    // bindfs is a FUSE file system without the rename flags: RENAME_NOREPLACE fails there with EINVAL.
    TempDir dir;
    const QString top = dir.mkdir(u"volume"_s);
    // The volume shows the folder `backing` through FUSE, so what is trashed there goes through a
    // file system that refuses the flag.
    ASSERT_EQ(shell(u"bindfs %1 %2"_s.arg(shellQuote(dir.mkdir(u"backing"_s)), shellQuote(top))).status, 0);
    struct Unmount {
        QString at;
        // Lazily: a trash monitor of the desktop (gvfsd-trash) may still look into the volume.
        ~Unmount() { shell(u"fusermount -u -z %1"_s.arg(shellQuote(at))); }
    } unmount {top};
    dir.write(u"volume/docs/note"_s, "x");
    // Has the same last name as docs/note, so both want to be files/note in the trash and the
    // second has to take another name.
    dir.write(u"volume/note"_s, "y");
    const QString files = top + u"/.Trash-"_s + QString::number(::getuid()) + u"/files/"_s;
    EXPECT_EQ(Trash::move(dir.file(u"volume/docs/note"_s)), files + u"note"_s);
    EXPECT_EQ(Trash::move(dir.file(u"volume/note"_s)), files + u"note.2"_s) << "the first one is never replaced";
    QFile first(files + u"note"_s);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // Reading the content shows that the first note is still the one under that name, and was not
    // overwritten by the second.
    EXPECT_EQ(first.readAll(), "x");
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"volume/note"_s)));
}
