/*
 * Checks how ArchiveIndex::read turns the flat entries of an archive into rows grouped by folder,
 * with the root under the empty path. The tests write an archive to a temporary folder, read it
 * back and compare the rows of chosen folders. Stored paths are cleaned before they are placed, so
 * absolute paths and those with .. stay inside the tree. Damaged, foreign, missing and unreadable
 * files must fail with an ArchiveError, whose kind tells a failed opening from a failed read.
 */
#include "core/archive/ArchiveIndex.h"
#include "core/archive/ArchiveError.h"
#include "core/base/FileName.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// "name:kind:size" of a folder's rows, sorted, for compact expectations.
QStringList rows(const ArchiveIndex& index, const QString& folder)
{
    QStringList out;
    const auto entries = index.entries(folder);
    if (!entries)
        return {u"<missing>"_s};
    for (const FileEntry& e : *entries) {
        // The numeric value of the kind picks the letter, so the array must keep the order of the
        // enum and gain a letter with each new value.
        const char* kind[] = {"f", "d", "l", "o"};
        out.append(u"%1:%2:%3"_s.arg(e.name, QLatin1String(kind[int(e.kind)])).arg(e.size));
    }
    out.sort();
    return out;
}

// The reference points into rows that belong to the index, so the index has to outlive it. An
// unknown folder and an unknown name both throw.
const FileEntry& row(const ArchiveIndex& index, const QString& folder, const QString& name)
{
    static const QList<FileEntry> none;
    const auto& list = index.children.find(folder) != index.children.end() ? index.children[folder] : none;
    const auto found = std::find_if(list.begin(), list.end(), [&](const FileEntry& e) { return e.name == name; });
    if (found == list.end())
        throw std::runtime_error("no such row");
    return *found;
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

ArchiveError readError(const QString& path)
{
    try {
        ArchiveIndex::read(path);
    } catch (const ArchiveError& error) {
        return error;
    }
    throw std::runtime_error("read did not fail");
}

} // namespace

class ArchiveFormats : public testing::TestWithParam<test::ArchiveFormat> { };

TEST_P(ArchiveFormats, ListAsAFolderTree)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), GetParam());

    const ArchiveIndex index = ArchiveIndex::read(archive);
    EXPECT_EQ(rows(index, u""_s), (QStringList {u".profile:f:7"_s, u"docs:d:0"_s, u"readme.txt:f:8"_s}));
    EXPECT_EQ(rows(index, u"docs"_s), (QStringList {u"a.txt:f:6"_s, u"img:d:0"_s}));
    EXPECT_EQ(rows(index, u"docs/img"_s), (QStringList {u"p.png:f:3000"_s}));
    EXPECT_TRUE(index.isDirectory(u"docs/img"_s));
    EXPECT_FALSE(index.isDirectory(u"readme.txt"_s));
    EXPECT_TRUE(row(index, u""_s, u".profile"_s).isHidden);
    const FileEntry& readme = row(index, u""_s, u"readme.txt"_s);
    // Rows carry no permissions or owner in the formats tested here, so callers can't take either
    // from them.
    EXPECT_EQ(readme.mode, 0u);
    EXPECT_EQ(readme.ownerID, FileEntry::unknownID);
    EXPECT_GT(readme.modified, 0);
}

INSTANTIATE_TEST_SUITE_P(Archive, ArchiveFormats, testing::ValuesIn(test::writtenFormats()), test::formatName);

TEST(ArchiveIndex, NormalisesStoredPaths)
{
    // A .. is dropped, not resolved: a/../b gives a and b, not b alone. Empty parts and single
    // dots go too, so "/", "./" and ".." leave no components, which means the root itself.
    const struct {
        const char* stored;
        QStringList components;
    } cases[] = {
        {"a/../b", {u"a"_s, u"b"_s}},
        {"../../etc/x", {u"etc"_s, u"x"_s}},
        {"/abs/p", {u"abs"_s, u"p"_s}},
        {"a/./b//c/", {u"a"_s, u"b"_s, u"c"_s}},
        {"./", {}},
        {"/", {}},
        {"..", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ArchiveIndex::normalizedComponents(QString::fromLatin1(c.stored)), c.components) << c.stored;
}

TEST(ArchiveIndex, BuildsTheTreeFromAnyOrderOfEntries)
{
    const TempDir dir;
    const QString archive = dir.file(u"t.tar"_s);
    test::tarWith(archive,
        {
            test::fileEntry(u"implied/a.txt"_s, "a"),
            test::fileEntry(u"docs/a.txt"_s, "a"),
            test::folderEntry(u"docs"_s, 0755, 1234),
            test::fileEntry(u"../evil.sh"_s, "x"),
            test::fileEntry(u"a/./b//c"_s, "c"),
            test::fileEntry(u"twice"_s, "first"),
            test::fileEntry(u"twice"_s, "second!"),
            test::fileEntry(u"x"_s, "x"),
            test::fileEntry(u"x/y"_s, "y"),
            test::folderEntry(u"./"_s),
            test::linkEntry(u"link"_s, u"/etc"_s),
        });
    const ArchiveIndex index = ArchiveIndex::read(archive);

    // The later of two entries with one path wins: twice has 7 bytes from "second!", not 5 from
    // "first". The ./ entry stands for the root and adds no row.
    EXPECT_EQ(rows(index, u""_s),
        (QStringList {
            u"a:d:0"_s, u"docs:d:0"_s, u"evil.sh:f:1"_s, u"implied:d:0"_s, u"link:l:0"_s, u"twice:f:7"_s, u"x:f:1"_s}));
    // A folder known only from the paths below it has no stored time and shows 0. The entry for
    // docs comes after docs/a.txt and still supplies its 1234.
    EXPECT_EQ(row(index, u""_s, u"implied"_s).modified, 0);
    EXPECT_EQ(row(index, u""_s, u"docs"_s).modified, 1234);
    EXPECT_EQ(rows(index, u"a/b"_s), (QStringList {u"c:f:1"_s}));
    // x stays a file in the root, yet its path also has rows of its own because x/y was stored
    // below it.
    EXPECT_EQ(rows(index, u"x"_s), (QStringList {u"y:f:1"_s}));
    // Only the kind, the l in the rows above, marks a link from an archive; isSymlink stays false.
    EXPECT_FALSE(row(index, u""_s, u"link"_s).isSymlink);
    EXPECT_EQ(index.entries(u"missing"_s), std::nullopt);
}

TEST(ArchiveIndex, EmptyArchiveHasAnEmptyRoot)
{
    const TempDir dir;
    const QString archive = dir.file(u"empty.tar"_s);
    test::tarWith(archive, {});
    const ArchiveIndex index = ArchiveIndex::read(archive);
    // The root is present even without entries, so that an empty archive differs from a missing
    // folder, which gives nullopt.
    EXPECT_EQ(index.children.keys(), QStringList {QString()});
    EXPECT_TRUE(index.entries(u""_s)->isEmpty());
}

TEST(ArchiveIndex, KeepsNamesThatAreNotUtf8)
{
    const TempDir dir;
    const QString archive = dir.file(u"bytes.tar"_s);
    // The byte 0xff can't occur in UTF-8, so a plain conversion would lose it; decode and encode
    // have to bring back the same bytes.
    const QString name = FileName::decode(QByteArray("bad\xff.txt"));
    test::tarWith(archive, {test::fileEntry(name, "x")});
    const ArchiveIndex index = ArchiveIndex::read(archive);
    ASSERT_EQ(index.entries(u""_s)->size(), 1);
    EXPECT_EQ(FileName::encode(index.entries(u""_s)->first().name), QByteArray("bad\xff.txt"));
}

TEST(ArchiveIndex, BadInputFailsWithTheArchivesName)
{
    const TempDir dir;
    // Random bytes hardly compress, so the archive stays near 256 KiB and half of it still holds a
    // valid start. It therefore opens, and fails only while being read.
    for (int i = 0; i < 64; ++i)
        dir.write(u"tree/f%1"_s.arg(i), randomBytes(4096));
    const QString good = dir.file(u"good.tar.gz"_s);
    test::bsdtar({u"-czf"_s, good, u"."_s}, dir.file(u"tree"_s));
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray whole = source.readAll();
    const QString truncated = dir.write(u"truncated.tar.gz"_s, whole.left(whole.size() / 2));
    // These bytes match no archive format, and the .zip in the name doesn't help: the failure
    // comes at opening.
    const QString notArchive = dir.write(u"notes.zip"_s, QByteArray(4096, '\x01'));

    const ArchiveError cut = readError(truncated);
    EXPECT_EQ(cut.kind(), ArchiveError::Kind::readFailed);
    EXPECT_TRUE(cut.description().startsWith(u"Can't read truncated.tar.gz: "_s)) << cut.description().toStdString();

    const ArchiveError junk = readError(notArchive);
    EXPECT_EQ(junk.kind(), ArchiveError::Kind::cannotOpen);
    EXPECT_TRUE(junk.description().startsWith(u"Can't open notes.zip: "_s)) << junk.description().toStdString();

    const ArchiveError missing = readError(dir.file(u"gone.zip"_s));
    EXPECT_EQ(missing, ArchiveError::cannotOpen(dir.file(u"gone.zip"_s), u"No such file or directory"_s));
}

TEST(ArchiveIndex, UnreadableArchiveCannotBeOpened)
{
    const TempDir dir;
    ::chmod(dir.bytes().constData(), 0755);
    const QString archive = dir.file(u"secret.tar"_s);
    test::tarWith(archive, {test::fileEntry(u"a"_s, "a")});
    ::chmod(FileName::encode(archive).constData(), 0);
    // Root could read the file in spite of mode 0, hence the other user. The returned number
    // becomes the status: 0 for the expected refusal, 2 for another ArchiveError, 1 if the read
    // succeeds.
    const int status = test::runUnprivileged([&] {
        try {
            ArchiveIndex::read(archive);
        } catch (const ArchiveError& error) {
            return error.kind() == ArchiveError::Kind::cannotOpen && error.detail().contains(u"ermission"_s) ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
}
