/*
 * Checks how Scratch names, recognises, finds and deletes temporary items, with real files and
 * permissions. An item counts as its own only if it lies directly in the given folder and its name
 * begins with the given prefix; remove() has to keep to that rule because it deletes whole trees.
 * The later tests cover the private per-user folder that temporary() provides, which depends on
 * TMPDIR and on who owns what is already there.
 */
#include "core/fs/Scratch.h"
#include "core/base/FileName.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;

namespace {

const QString copyPrefix = QStringLiteral("quondeck-copy-");

// Uses lstat so that a link counts as itself, even when its target is gone, and encodes the name
// so that bytes outside UTF-8 reach the system unchanged.
bool exists(const QString& path)
{
    struct stat info;
    return lstat(FileName::encode(path).constData(), &info) == 0;
}

// Makes an item look older without waiting. The access time is left alone, and a link's own time
// would be set, not that of its target.
void setModified(const QString& path, time_t secondsAgo)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time(nullptr) - secondsAgo, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, FileName::encode(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

} // namespace

TEST(Scratch, OwnershipTest)
{
    struct Case {
        const char16_t* path;
        const char16_t* prefix;
        const char16_t* directory;
        bool ours;
    };
    // Extra slashes, a "." and a trailing slash are harmless, but ".." in the item's path is
    // refused even where it would lead back to the right folder. The item must be a direct child
    // and have something after the prefix. The root and "/tmp" are never accepted as the folder,
    // also when "/tmp" is spelt "/tmp/x/..".
    const Case cases[] = {
        {u"/var/tmp/x/quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x/", true},
        {u"/var/tmp/x/quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x", true},
        {u"/var/tmp//x//quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x", true},
        {u"/var/tmp/x/./quondeck-copy-1234/", u"quondeck-copy-", u"/var/tmp/x", true},
        {u"/tmp/quondeck-0/.quondeck-a", u".quondeck-", u"/tmp/quondeck-0", true},
        {u"/var/tmp/x/quondeck-copy-1234", u"", u"/var/tmp/x", false},
        {u"var/tmp/x/quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x", false},
        {u"/var/tmp/x/quondeck-copy-1234", u"quondeck-copy-", u"var/tmp/x", false},
        {u"/quondeck-copy-1234", u"quondeck-copy-", u"/", false},
        {u"/tmp/quondeck-copy-1234", u"quondeck-copy-", u"/tmp", false},
        {u"/tmp/quondeck-copy-1234", u"quondeck-copy-", u"/tmp/x/..", false}, // the folder standardises to "/tmp"
        {u"/var/tmp/x/y/../quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x", false},
        {u"/var/tmp/x/quondeck-copy-1/..", u"quondeck-copy-", u"/var/tmp", false},
        {u"/var/tmp/x/sub/quondeck-copy-1234", u"quondeck-copy-", u"/var/tmp/x", false},
        {u"/var/tmp/x/quondeck-copy-", u"quondeck-copy-", u"/var/tmp/x", false},
        {u"/var/tmp/x/quondeck-preview-1", u"quondeck-copy-", u"/var/tmp/x", false},
        {u"/var/tmp/x", u"x", u"/var/tmp/x", false},
        {u"/var/tmp/x/", u"quondeck-copy-", u"/var/tmp/x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.path).toStdString() + " in " + QString::fromUtf16(c.directory).toStdString());
        EXPECT_EQ(
            Scratch::isOurs(QString::fromUtf16(c.path), QString::fromUtf16(c.prefix), QString::fromUtf16(c.directory)),
            c.ours);
    }
}

TEST(Scratch, MakesFreshUnguessablePaths)
{
    const QString directory = QStringLiteral("/var/tmp/x");
    const QString first = Scratch::path(copyPrefix, directory);
    const QString second = Scratch::path(copyPrefix, directory);
    EXPECT_NE(first, second);
    // The prefix is followed by a UUID in capitals and without braces, which keeps two calls from
    // giving the same name.
    EXPECT_TRUE(QRegularExpression(
        QStringLiteral("^/var/tmp/x/quondeck-copy-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"))
                    .match(first)
                    .hasMatch())
        << first.toStdString();
    EXPECT_TRUE(Scratch::isOurs(first, copyPrefix, directory));
    // Only a name is made; creating the item is left to the caller.
    EXPECT_FALSE(exists(first));
}

TEST(Scratch, RemovesOnlyItsOwnItems)
{
    test::TempDir dir;
    const QString file = dir.write(QStringLiteral("quondeck-copy-file"), "x");
    dir.mkdir(QStringLiteral("quondeck-copy-tree/a/b"));
    dir.write(QStringLiteral("quondeck-copy-tree/a/b/f"));
    // A name with a byte that is not UTF-8 sits inside the tree, so the deletion fails unless it
    // carries names through unchanged.
    const QString odd = dir.file(QStringLiteral("quondeck-copy-tree/")) + FileName::decode(QByteArray("bad\xFF"));
    ASSERT_GE(creat(FileName::encode(odd).constData(), 0600), 0);
    const QString outside = dir.write(QStringLiteral("keep/precious"), "x");
    const QString link = dir.file(QStringLiteral("quondeck-copy-link"));
    // The link has the right prefix but leads to a folder that must survive. Following it during
    // removal would delete "precious".
    ASSERT_EQ(
        symlink(FileName::encode(dir.file(QStringLiteral("keep"))).constData(), FileName::encode(link).constData()), 0);
    const QString notOurs = dir.write(QStringLiteral("other-file"));

    EXPECT_TRUE(Scratch::remove(file, copyPrefix, dir.path()));
    EXPECT_TRUE(Scratch::remove(dir.file(QStringLiteral("quondeck-copy-tree")), copyPrefix, dir.path()));
    EXPECT_TRUE(Scratch::remove(link, copyPrefix, dir.path()));
    EXPECT_FALSE(exists(file));
    EXPECT_FALSE(exists(dir.file(QStringLiteral("quondeck-copy-tree"))));
    EXPECT_FALSE(exists(link));
    EXPECT_TRUE(exists(outside)) << "a link is removed, never what it points to";

    EXPECT_FALSE(Scratch::remove(file, copyPrefix, dir.path())) << "already gone";
    EXPECT_FALSE(Scratch::remove(notOurs, copyPrefix, dir.path()));
    const QString viaDotDot = dir.write(QStringLiteral("quondeck-copy-x"));
    // The path leads to an item with the right prefix in the right folder, but the ".." alone
    // makes remove() refuse it. The checks below confirm that it is still there.
    EXPECT_FALSE(Scratch::remove(dir.file(QStringLiteral("keep/../quondeck-copy-x")), copyPrefix, dir.path()));
    EXPECT_TRUE(exists(notOurs));
    EXPECT_TRUE(exists(viaDotDot));
}

TEST(Scratch, RemovesReadOnlyCopiesOfItsOwn)
{
    test::TempDir dir;
    // When run as root, the folder belongs to root and the unprivileged code below could not
    // create anything in it, so it is given away first.
    if (test::isRoot()) {
        ASSERT_EQ(chown(dir.bytes().constData(), 65534, 65534), 0);
    }
    const QString item = dir.file(QStringLiteral("quondeck-copy-ro"));
    // Root ignores permission bits, so the work has to run without privileges. The status tells
    // the failures apart: 2 means the tree could not be set up, 1 that the removal failed, 0 that
    // all went well.
    const int status = test::runUnprivileged([&] {
        const QByteArray base = FileName::encode(item);
        const QByteArray sub = base + "/sub";
        const QByteArray file = sub + "/f";
        // The tree is built first and closed afterwards, from the inside out, as a folder without
        // write permission takes no new entries. Deleting "f" needs write permission on "sub", so
        // remove() must first open up the folders.
        if (mkdir(base.constData(), 0755) != 0 || mkdir(sub.constData(), 0755) != 0 || creat(file.constData(), 0444) < 0
            || chmod(sub.constData(), 0555) != 0 || chmod(base.constData(), 0500) != 0)
            return 2;
        return Scratch::remove(item, copyPrefix, dir.path()) && !exists(item) ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(Scratch, FindsLeftoversByPrefixAndAge)
{
    test::TempDir dir;
    const QString old = dir.write(QStringLiteral("quondeck-preview-old"));
    const QString fresh = dir.mkdir(QStringLiteral("quondeck-preview-new"));
    // A name that is only the prefix is no leftover, and the next one carries a different prefix;
    // neither may appear in the results.
    dir.write(QStringLiteral("quondeck-preview-"));
    dir.write(QStringLiteral("quondeck-clipboard-1"));
    setModified(old, 3600);
    setModified(fresh, 0);

    // The order in which a folder lists its entries is not fixed, so results with two items are
    // sorted before comparing.
    auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    const QString prefix = QStringLiteral("quondeck-preview-");
    EXPECT_EQ(sorted(Scratch::leftovers(prefix, dir.path(), 0)), (QStringList {fresh, old}));
    EXPECT_EQ(sorted(Scratch::leftovers(prefix, dir.path(), -5)), (QStringList {fresh, old}));
    // The limit is in seconds: the item of 3600 seconds is past 60, the fresh one is not, and with
    // 7200 neither is.
    EXPECT_EQ(Scratch::leftovers(prefix, dir.path(), 60), QStringList {old});
    EXPECT_EQ(Scratch::leftovers(prefix, dir.path(), 7200), QStringList {});
    // An age this large must not overflow when it is turned into a point in time, or it could
    // match everything.
    EXPECT_EQ(Scratch::leftovers(prefix, dir.path(), 1e300), QStringList {});
    EXPECT_EQ(Scratch::leftovers(prefix, dir.file(QStringLiteral("missing")), 0), QStringList {});
    EXPECT_EQ(Scratch::leftovers(QString(), dir.path(), 0), QStringList {});
}

TEST(Scratch, TemporaryFolderIsPrivate)
{
    test::TempDir dir;
    // The trailing slash must not show up as a doubled slash in the folder's path.
    test::ScopedEnv tmpdir("TMPDIR", dir.bytes() + "/");
    const QString expected = dir.file(u"quondeck-" + QString::number(geteuid()));

    const QString folder = Scratch::temporary();
    EXPECT_EQ(folder, expected);
    struct stat info;
    ASSERT_EQ(lstat(FileName::encode(folder).constData(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask includes the set-id and sticky bits, so the mode has to be exactly 0700.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(Scratch::temporary(), folder) << "the second call uses the folder made by the first";

    const QString item = Scratch::path(QStringLiteral("quondeck-preview-"), folder);
    ASSERT_TRUE(QFile(item).open(QIODevice::WriteOnly));
    EXPECT_TRUE(Scratch::remove(item, QStringLiteral("quondeck-preview-"), Scratch::temporary()));
}

TEST(Scratch, TemporaryFolderRefusesOneThatIsNotOurs)
{
    struct Case {
        const char* what;
        std::function<void(const QByteArray& folder, const test::TempDir& dir)> prepare;
    };
    // Each case plants something under the name temporary() would choose. mkdir's mode is cut by
    // the umask, so the first case needs chmod to be really open to all.
    const Case cases[] = {
        {"open to others",
            [](const QByteArray& folder, const test::TempDir&) { mkdir(folder, 0777), chmod(folder, 0777); }},
        {"group-readable", [](const QByteArray& folder, const test::TempDir&) { mkdir(folder, 0750); }},
        {"a link to a private folder",
            [](const QByteArray& folder, const test::TempDir& dir) {
                const QByteArray target = FileName::encode(dir.mkdir(QStringLiteral("elsewhere")));
                // The target is private and our own, so nothing but the link itself can be the
                // reason for refusing it.
                chmod(target, 0700);
                symlink(target, folder);
            }},
        {"a file", [](const QByteArray& folder, const test::TempDir&) { creat(folder, 0700); }},
        {"someone else's",
            [](const QByteArray& folder, const test::TempDir&) {
                mkdir(folder, 0700);
                // The new owner is 65534, or 65533 if we are 65534 ourselves, so it is never our
                // own id.
                if (chown(folder, geteuid() == 65534 ? 65533 : 65534, 65534) != 0)
                    GTEST_SKIP() << "cannot give a folder away without root";
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        test::ScopedEnv tmpdir("TMPDIR", dir.bytes());
        const QString planted = dir.file(u"quondeck-" + QString::number(geteuid()));
        c.prepare(FileName::encode(planted), dir);

        const QString folder = Scratch::temporary();
        EXPECT_NE(folder, planted);
        struct stat info;
        // lstat looks at the returned path itself, so a link to a good folder would not pass as a
        // folder.
        ASSERT_EQ(lstat(FileName::encode(folder).constData(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, geteuid());
        EXPECT_EQ(info.st_mode & 07777, 0700u);
        // A second call has to give the same folder, or items made after the first call would no
        // longer count as lying in it.
        EXPECT_EQ(Scratch::temporary(), folder) << "the stand-in stays for the run";
        EXPECT_TRUE(Scratch::isOurs(Scratch::path(copyPrefix, folder), copyPrefix, folder));
    }
}

TEST(Scratch, TemporaryFolderFallsBackToTmp)
{
    // The first value leaves TMPDIR unset. A relative path or the root is no usable place either,
    // so "/tmp" is taken instead.
    for (const std::optional<QByteArray>& value : {std::optional<QByteArray>(), std::optional<QByteArray>("relative"),
             std::optional<QByteArray>("/"), std::optional<QByteArray>("")}) {
        test::ScopedEnv tmpdir("TMPDIR", value);
        // Only the beginning is compared, because the rest depends on the user and on whether the
        // usual name could be used.
        EXPECT_TRUE(Scratch::temporary().startsWith(QStringLiteral("/tmp/quondeck-")))
            << value.value_or("(unset)").data();
    }
}
