/*
 * Checks when local copies of archive entries are asked for, how the question is worded and where
 * the copies land. Helpers turn names and sizes into groups, each with the origin its items come
 * from. asking() takes the action's name, the groups and a callback: with no remote items it calls
 * back at once and returns nothing, otherwise it returns a request that supplies title, message
 * and copy(). The wording tests need no archive on disk, while the copying test writes real ones
 * and redirects the temporary folder first.
 */
#include "model/ops/LocalCopyRequest.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/OperationControl.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

FileEntry row(const QString& name, qint64 size, FileEntry::Kind kind = FileEntry::Kind::file)
{
    return FileEntry(name, size, 0, kind, 0, 0, 0, false, false);
}

// Builds a group as if the items had been picked from a listing of the archive at origin. Each row
// pairs the path inside the archive with its entry.
LocalCopyRequest::Group group(const QString& origin, const QList<std::pair<QString, FileEntry>>& rows)
{
    QList<VirtualPath> items;
    QList<std::pair<VirtualPath, FileEntry>> listed;
    for (const auto& [inner, entry] : rows) {
        items.append(VirtualPath(origin, inner));
        listed.append({VirtualPath(origin, inner), entry});
    }
    // One listed entry is never chosen. Its 999 bytes would show up in the expected sizes if the
    // whole listing were summed instead of the chosen items.
    listed.append({VirtualPath(origin, u"unchosen"_s), row(u"unchosen"_s, 999)});
    return LocalCopyRequest::group(items, listed, std::make_shared<const ArchiveFileSystem>(), origin);
}

} // namespace

TEST(LocalCopyRequest, NoRemoteItemsMeansNoQuestion)
{
    // Adding one plus the number of lists tells the outcomes apart: 1 means a single call with no
    // copies, 0 no call at all, and 2 a call with one list.
    int called = 0;
    const auto asked = LocalCopyRequest::asking(u"Open"_s, {LocalCopyRequest::Group {}},
        [&](const QList<QStringList>& copies) { called += 1 + int(copies.size()); });
    EXPECT_FALSE(asked);
    EXPECT_EQ(called, 1);
}

TEST(LocalCopyRequest, WordsWhatIsCopiedFromWhere)
{
    // Stands in for the short size format. 2048 bytes become "2 KB" by whole division by 1000, and
    // sizes under 1024 have no short form, so the 15 bytes below appear without brackets.
    const auto shortSize = [](qint64 bytes) -> std::optional<QString> {
        return bytes < 1024 ? std::nullopt : std::optional(u"%1 KB"_s.arg(bytes / 1000));
    };
    // Files and folders are counted apart. A folder's size is not known beforehand, so it is only
    // mentioned next to the files' bytes, and with folders alone no size is given.
    const struct {
        const char* name;
        QList<LocalCopyRequest::Group> groups;
        QString message;
    } cases[] = {
        {"one file", {group(u"/d/a.zip/docs"_s, {{u"docs/a.txt"_s, row(u"a.txt"_s, 2048)}})},
            u"This works on files on this disk. /d/a.zip/docs is not one, so 1 file will be copied to a temporary "
            "folder here — 2,048 bytes (2 KB)."_s},
        {"two places with a folder",
            {group(u"/l.zip"_s, {{u"x"_s, row(u"x"_s, 10)}}),
                group(u"/r.zip"_s, {{u"y"_s, row(u"y"_s, 5)}, {u"d"_s, row(u"d"_s, 0, FileEntry::Kind::directory)}})},
            u"This works on files on this disk. /l.zip and /r.zip are not, so 2 files and 1 folder will be copied to "
            "a temporary folder here — 15 bytes plus the folders' contents."_s},
        {"folders only",
            {group(u"/z.tar"_s,
                {{u"a"_s, row(u"a"_s, 0, FileEntry::Kind::directory)},
                    {u"b"_s, row(u"b"_s, 0, FileEntry::Kind::directory)}})},
            u"This works on files on this disk. /z.tar is not one, so 2 folders will be copied to a temporary folder "
            "here."_s},
    };
    // The expected "2,048" needs a locale that groups digits with commas, whatever the machine is
    // set to.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto request = LocalCopyRequest::asking(u"Open"_s, c.groups, [](const QList<QStringList>&) {});
        ASSERT_TRUE(request);
        EXPECT_EQ(request->message(shortSize), c.message + u"\n\nChanges made to the copies don't go back."_s);
    }
    // A single item is called by its name; several are counted together, here two files and a
    // folder as 3 items.
    EXPECT_EQ(LocalCopyRequest::asking(u"Open"_s, cases[0].groups, {})->title(), u"Copying a.txt to this computer"_s);
    EXPECT_EQ(LocalCopyRequest::asking(u"Diff"_s, cases[1].groups, {})->title(), u"Copying 3 items to this computer"_s);
}

TEST(LocalCopyRequest, CopiesEachGroupIntoItsOwnNumberedFolder)
{
    const TempDir dir;
    // Must be set before copy() runs, so that the temporary folder is made inside this test's own.
    const test::ScopedEnv tmpdir("TMPDIR", dir.bytes());
    const QString left = dir.file(u"left.tar"_s);
    const QString right = dir.file(u"right.zip"_s);
    test::tarWith(left, {test::fileEntry(u"docs/a.txt"_s, "a")});
    // Both entries end in b.txt but sit in different folders of the archive. That is harmless
    // until both are copied into one flat folder, as the clash below does.
    test::zipWith(right, {test::fileEntry(u"b.txt"_s, "b"), test::fileEntry(u"c/b.txt"_s, "c")});
    const auto request = LocalCopyRequest::asking(u"Diff"_s,
        {group(left, {{u"docs/a.txt"_s, row(u"a.txt"_s, 1)}}), group(right, {{u"b.txt"_s, row(u"b.txt"_s, 1)}})}, {});
    // One list comes back per group, in the order of the groups. The numbers start at 1, and the
    // folder docs is not rebuilt in the copy.
    const QList<QStringList> copies = request->copy();
    ASSERT_EQ(copies.size(), 2);
    EXPECT_TRUE(copies[0].first().endsWith(u"/1/a.txt"_s));
    EXPECT_TRUE(copies[1].first().endsWith(u"/2/b.txt"_s));
    EXPECT_EQ(QFileInfo(copies[0].first()).path().section(u'/', 0, -3),
        QFileInfo(copies[1].first()).path().section(u'/', 0, -3));

    // Two items of one name clash in the group's folder: refused, not asked about.
    const auto clash = LocalCopyRequest::asking(
        u"Open"_s, {group(right, {{u"b.txt"_s, row(u"b.txt"_s, 1)}, {u"c/b.txt"_s, row(u"b.txt"_s, 1)}})}, {});
    auto control = std::make_shared<OperationControl>();
    OperationControl::Scope scope(control);
    EXPECT_THROW(clash->copy(), FileOperationError);
}
