/*
 * Fixes the exact text that file list cells show for sizes, permissions, owners and dates, and the
 * rounding of short sizes. Entries are built by hand and passed to FileCellText with a column id.
 * Folder sizes come from a lookup function that the caller supplies, so a folder's text can change
 * while its entry stays the same.
 */
#include "model/filelist/FileCellText.h"
#include "core/base/ByteSize.h"

#include "support/PrintQString.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace quon;

namespace {

FileEntry entry(const QString& name, FileEntry::Kind kind, qint64 size = 0)
{
    FileEntry e;
    e.name = name;
    e.kind = kind;
    e.size = size;
    return e;
}

} // namespace

TEST(FileCellText, SizesOfFilesAndFolders)
{
    // The expected texts group digits with commas, so the locale is pinned instead of taken from
    // the machine. The default is process-wide and stays set for tests that run later.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    FileCellText texts;
    const FileEntry file = entry(QStringLiteral("a"), FileEntry::Kind::file, 1536);
    const FileEntry small = entry(QStringLiteral("b"), FileEntry::Kind::file, 512);
    const FileEntry folder = entry(QStringLiteral("d"), FileEntry::Kind::directory);
    const FileEntry parent = entry(QStringLiteral(".."), FileEntry::Kind::directory);
    QHash<QString, DirectorySizeState> states;
    // The lookup captures the hash by reference, so each state stored in the loop below is seen
    // through the same function. A name without a state yields nothing, and the folder then shows
    // <DIR>.
    const FileCellText::DirectorySize sizes = [&](const QString& name) -> std::optional<DirectorySizeState> {
        const auto it = states.constFind(name);
        return it == states.constEnd() ? std::nullopt : std::optional(*it);
    };

    EXPECT_EQ(texts.sizeText(file, false, sizes), QStringLiteral("1,536"));
    // 1536 bytes are 1.5 KB, which the short form rounds to a whole 2 KB.
    EXPECT_EQ(texts.sizeText(file, true, sizes), QStringLiteral("2 KB"));
    EXPECT_EQ(texts.sizeText(small, true, sizes), QStringLiteral("512 B"));
    EXPECT_EQ(texts.sizeText(folder, false, sizes), QStringLiteral("<DIR>"));
    struct Case {
        DirectorySizeState state;
        QString text;
    };
    for (const Case& c : {Case {DirectorySizeState::computing(), QStringLiteral("…")},
             Case {DirectorySizeState::known(2048), QStringLiteral("2,048")},
             Case {DirectorySizeState::remembered(2048), QStringLiteral("~2,048")},
             Case {DirectorySizeState::known(2048, true), QStringLiteral("≥2,048")}}) {
        states[QStringLiteral("d")] = c.state;
        // The parent row gets a state as well, to prove that its text ignores it.
        states[QStringLiteral("..")] = c.state;
        EXPECT_EQ(texts.sizeText(folder, false, sizes), c.text);
        EXPECT_EQ(texts.sizeText(parent, false, sizes), QStringLiteral("<DIR>"));
    }
}

TEST(FileCellText, PermissionsOwnersAndDates)
{
    FileCellText texts;
    EXPECT_EQ(FileCellText::modeText(0), QString());
    // The leading 0100 marks a regular file. It is left out of the text, which covers only the
    // nine permission bits.
    EXPECT_EQ(FileCellText::modeText(0100644), QStringLiteral("rw-r--r-- (644)"));
    EXPECT_EQ(FileCellText::modeText(040755), QStringLiteral("rwxr-xr-x (755)"));

    FileEntry remote = entry(QStringLiteral("r"), FileEntry::Kind::file);
    remote.ownerLabel = QStringLiteral("root:wheel");
    // With the last argument true the label is split at the colon and each column shows its half.
    // With false the owner column shows the whole pair.
    EXPECT_EQ(texts.text(remote, QStringLiteral("owner"), false, {}, true), QStringLiteral("root"));
    EXPECT_EQ(texts.text(remote, QStringLiteral("group"), false, {}, true), QStringLiteral("wheel"));
    EXPECT_EQ(texts.text(remote, QStringLiteral("owner"), false, {}, false), QStringLiteral("root:wheel"));

    FileEntry local = entry(QStringLiteral("l"), FileEntry::Kind::file);
    local.ownerID = 0;
    local.groupID = 0;
    EXPECT_EQ(texts.text(local, QStringLiteral("owner"), false, {}, true), QStringLiteral("root"));
    // IDs are turned into names by the system, so this relies on user 0 and group 0 both being
    // called root.
    EXPECT_EQ(texts.text(local, QStringLiteral("owner"), false, {}, false), QStringLiteral("root:root"));
    local.ownerID = 4000321; // no such user here: the number
    EXPECT_EQ(texts.userText(local), QStringLiteral("4000321"));
    // An unknown ID gives an empty cell, unlike an ID without a user, which gives its number.
    local.ownerID = FileEntry::unknownID;
    EXPECT_EQ(texts.userText(local), QString());

    EXPECT_EQ(texts.text(local, QStringLiteral("modified"), false, {}, true), QString()); // time 0
    // The time is built in the local zone, so the expected text does not depend on the machine's
    // zone. Day 9 of month 3 shows that the day comes first.
    local.modified = QDateTime(QDate(2024, 3, 9), QTime(7, 5, 4)).toSecsSinceEpoch();
    EXPECT_EQ(texts.text(local, QStringLiteral("modified"), false, {}, true), QStringLiteral("09/03/2024 07:05:04"));
    EXPECT_EQ(texts.text(local, QStringLiteral("date"), false, {}, true), QStringLiteral("09/03/24"));
    EXPECT_EQ(texts.text(local, QStringLiteral("time"), false, {}, true), QStringLiteral("07:05:04"));
    const FileEntry parent = entry(QStringLiteral(".."), FileEntry::Kind::directory);
    EXPECT_EQ(texts.text(parent, QStringLiteral("modified"), false, {}, true), QString());
}

TEST(FileCellText, AnEntryWithoutStatusShowsNoZerosAndNoEpoch)
{
    FileCellText texts;
    for (const FileEntry::Kind kind : {FileEntry::Kind::file, FileEntry::Kind::other}) {
        // Size, time, mode and owner were not read for such an entry. Its size shows a question
        // mark and the other cells stay empty, so that no default value passes for a real one.
        const FileEntry unread = FileEntry::withoutStatus(QStringLiteral("f"), kind);
        EXPECT_EQ(texts.text(unread, QStringLiteral("size"), false, {}, true), QStringLiteral("?"));
        EXPECT_EQ(texts.text(unread, QStringLiteral("shortSize"), false, {}, true), QStringLiteral("?"));
        for (const char* column : {"modified", "date", "time", "mode", "owner", "group"})
            EXPECT_EQ(texts.text(unread, QString::fromLatin1(column), false, {}, false), QString()) << column;
    }
    const FileEntry folder = FileEntry::withoutStatus(QStringLiteral("d"), FileEntry::Kind::directory);
    EXPECT_EQ(texts.text(folder, QStringLiteral("size"), false, {}, true), QStringLiteral("<DIR>"));
}

TEST(ByteSize, ShortTexts)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        qint64 bytes;
        std::optional<QString> text;
    };
    // Below 1024 there is no short text. The unit is chosen after rounding: 1048064 bytes are
    // 1023.5 KB, which would round to 1,024 KB and so becomes 1.0 MB, whereas 1073689395 bytes lie
    // just under 1,023.95 MB and stay at 1,023.9 MB. TB is the largest unit, so larger sizes keep
    // counting in it.
    const std::vector<Case> cases = {
        {1023, std::nullopt},
        {-5000, std::nullopt},
        {1024, QStringLiteral("1 KB")},
        {1536, QStringLiteral("2 KB")},
        {1047552, QStringLiteral("1,023 KB")},
        {1048064, QStringLiteral("1.0 MB")},
        {1572864, QStringLiteral("1.5 MB")},
        {1073741823, QStringLiteral("1.0 GB")},
        {1073689395, QStringLiteral("1,023.9 MB")},
        {2251799813685248, QStringLiteral("2,048.0 TB")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(ByteSize::shortText(c.bytes, english), c.text);
    }
    EXPECT_EQ(ByteSize::shortText(1572864, QLocale(QLocale::German)), QStringLiteral("1,5 MB"));
}
