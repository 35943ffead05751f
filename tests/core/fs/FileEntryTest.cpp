/*
 * Tests the value type for one row of a listing: how it decides that a name is hidden, maps raw
 * kind numbers and compares for equality. The larger part covers resolvingLink, which gives a
 * link's row the values of its target. For that, the fixture creates real files and links before
 * each test, and linkRow supplies a row with values that the listing would have read from the link
 * itself.
 */
#include "core/fs/FileEntry.h"
#include "core/base/FileName.h"
#include "support/TempDir.h"

#include "support/PrintFileEntry.h"

#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quon::FileEntry;
using Kind = FileEntry::Kind;

TEST(FileEntry, LeadingDotAlwaysHides)
{
    struct Case {
        const char* name;
        bool flag;
        bool hidden;
    };
    // Either the flag or a leading dot is enough to hide a row. A dot further in, as in "a.b",
    // does not count.
    const Case cases[] = {{".profile", false, true}, {"profile", true, true}, {"profile", false, false},
        {"a.b", false, false}, {"..", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileEntry entry(QString::fromUtf8(c.name), 0, 0, Kind::file, 0, 0, 0, false, c.flag);
        EXPECT_EQ(entry.isHidden, c.hidden);
    }
}

TEST(FileEntry, KindFromRawValue)
{
    EXPECT_EQ(FileEntry::kindFromRaw(0), Kind::file);
    EXPECT_EQ(FileEntry::kindFromRaw(1), Kind::directory);
    EXPECT_EQ(FileEntry::kindFromRaw(2), Kind::symlink);
    EXPECT_EQ(FileEntry::kindFromRaw(3), Kind::other);
    // The first number past the known kinds gives no value, so an unknown raw number cannot turn
    // into a kind.
    EXPECT_EQ(FileEntry::kindFromRaw(4), std::nullopt);
    EXPECT_EQ(FileEntry::kindFromRaw(255), std::nullopt);
    EXPECT_TRUE(quon::isDirectory(Kind::directory));
    EXPECT_FALSE(quon::isDirectory(Kind::symlink));
}

TEST(FileEntry, EqualityComparesNamesExactly)
{
    // One name holds the accented letter as a single code point, the other as "e" plus a combining
    // accent. They look the same but differ as code units, so the rows must be unequal.
    const FileEntry nfc(QString::fromUtf8("caf\xC3\xA9"), 1, 2, Kind::file, 3, 4, 5, false, false);
    FileEntry nfd = nfc;
    nfd.name = QString::fromUtf8("cafe\xCC\x81");
    EXPECT_NE(nfc, nfd);
    FileEntry labelled = nfc;
    labelled.ownerLabel = QStringLiteral("root:root");
    EXPECT_NE(nfc, labelled);
    EXPECT_EQ(nfc, FileEntry(nfc));
}

class FileEntryLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString target = dir.write(QStringLiteral("target.txt"), "12345");
        ::chmod(QFile::encodeName(target).constData(), 0640);
        // The first entry is the access time, the second the modification time. Its 0.7 seconds
        // must be cut off, not rounded up, to give the 1000000000 expected later.
        const timespec times[2] = {{1000000000, 0}, {1000000000, 700000000}};
        ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0);
        dir.mkdir(QStringLiteral("folder"));
        link("target.txt", "to-file");
        link("folder", "to-folder");
        // Its target is never created. The leading dot in the name lets the same link show that
        // hiding survives resolving.
        link("missing", ".dangling");
        ::mkfifo(QFile::encodeName(dir.file(QStringLiteral("pipe"))).constData(), 0600);
        link("pipe", "to-pipe");
    }

    void link(const char* target, const char* name)
    {
        // The target text is stored as given and is read relative to the folder of the link. A
        // failed assertion leaves only this helper, and SetUp carries on.
        ASSERT_EQ(::symlink(target, QFile::encodeName(dir.file(QString::fromUtf8(name))).constData()), 0);
    }

    // A link row as a listing makes it, with values of the link itself.
    static FileEntry linkRow(const char* name)
    {
        return FileEntry(
            QString::fromUtf8(name), 7, 42, Kind::symlink, 0777, 11, 12, false, false, QStringLiteral("someone:staff"));
    }

    quon::test::TempDir dir;
};

TEST_F(FileEntryLink, ReachableTargetDescribesTheRow)
{
    const FileEntry file = linkRow("to-file").resolvingLink(dir.path());
    EXPECT_EQ(file.kind, Kind::file);
    EXPECT_EQ(file.size, 5);
    EXPECT_EQ(file.modified, 1000000000);
    // The mode includes the file type bits of the target, not just its permissions, and replaces
    // the 0777 of the link.
    EXPECT_EQ(file.mode, quint32(S_IFREG | 0640));
    EXPECT_EQ(file.ownerID, ::geteuid());
    EXPECT_EQ(file.groupID, ::getegid());
    EXPECT_EQ(file.name, QStringLiteral("to-file"));
    EXPECT_TRUE(file.isSymlink);
    EXPECT_FALSE(file.ownerLabel);

    // A trailing slash on the folder path must make no difference. A directory reached through a
    // link reports size 0, whatever the disk says.
    const FileEntry folder = linkRow("to-folder").resolvingLink(dir.path() + u'/');
    EXPECT_EQ(folder.kind, Kind::directory);
    EXPECT_EQ(folder.size, 0);
    EXPECT_TRUE(folder.isSymlink);
    EXPECT_FALSE(folder.ownerLabel);

    EXPECT_EQ(linkRow("to-pipe").resolvingLink(dir.path()).kind, Kind::other);
}

TEST_F(FileEntryLink, DanglingLinkKeepsItsOwnValues)
{
    const FileEntry row = linkRow(".dangling");
    const FileEntry resolved = row.resolvingLink(dir.path());
    // Only two fields may change when the target is missing: the row is marked as a link and loses
    // its owner label. Size, time, mode and IDs remain those of the link.
    FileEntry expected = row;
    expected.isSymlink = true;
    expected.ownerLabel.reset();
    EXPECT_EQ(resolved, expected);
    EXPECT_EQ(resolved.kind, Kind::symlink);
    EXPECT_TRUE(resolved.isHidden);
}

TEST_F(FileEntryLink, NamesReachTheirFilesByteForByte)
{
    // Two spellings of one letter and a stray byte: each link must find its own target.
    const QByteArray nfd = "cafe\xCC\x81";
    // The byte 0xFF cannot occur in UTF-8, so this name survives only if decoding escapes it and
    // the lookup restores the same byte.
    const QByteArray stray = "bad\xFF";
    // 100 bytes against the 5 of target.txt, so the size alone tells which target was reached.
    dir.write(QStringLiteral("big"), QByteArray(100, 'x'));
    ASSERT_EQ(::symlink("big", QByteArray(dir.bytes() + '/' + nfd).constData()), 0);
    ASSERT_EQ(::symlink("target.txt", QByteArray(dir.bytes() + '/' + stray).constData()), 0);
    const auto resolve = [&](const QByteArray& raw) {
        return FileEntry(quon::FileName::decode(raw), 0, 0, Kind::symlink, 0, 0, 0, false, false)
            .resolvingLink(quon::FileName::decode(dir.bytes()));
    };
    EXPECT_EQ(resolve(nfd).size, 100);
    EXPECT_EQ(resolve(stray).size, 5);
    EXPECT_EQ(resolve("caf\xC3\xA9").kind, Kind::symlink); // not there: no folding onto the NFD file
}
