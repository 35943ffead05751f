/*
 * Checks the order of file rows, both through compareNames on two names and through sorted on
 * whole lists. Small helpers build rows that differ only in the fields a test needs, and the
 * results are reduced to names for comparison. The cases cover the sort keys, the fixed place of
 * ".." and folders, ties and folder sizes supplied by the caller. The last test ties the two
 * together by checking that neighbours in a sorted list also compare as less.
 */
#include "core/fs/EntrySort.h"

#include "support/FileRows.h"
#include "support/PrintFileEntry.h"

#include <QStringList>
#include <gtest/gtest.h>

using quon::EntrySort;
using quon::FileEntry;
using Kind = FileEntry::Kind;
using quon::test::entryNames;

namespace {

// All fields except name, kind and size are zero or false, so rows tie on the other keys until a
// test sets a field itself.
FileEntry row(const char* name, Kind kind = Kind::file, qint64 size = 0)
{
    return FileEntry(QString::fromUtf8(name), size, 0, kind, 0, 0, 0, false, false);
}

FileEntry folder(const char* name)
{
    return row(name, Kind::directory);
}

QStringList split(const char* text)
{
    // Each single space separates two names, so a name in an expected list cannot contain one.
    return QString::fromUtf8(text).split(u' ');
}

} // namespace

TEST(EntrySort, CompareNames)
{
    const auto u8 = [](const char* s) { return QString::fromUtf8(s); };
    // A stray byte as the file-name codec escapes it: a lone surrogate.
    const auto stray = [](char16_t byte) -> QString { return QStringLiteral("bad") + QChar(0xDC00 + byte); };
    struct Case {
        QString a;
        QString b;
        bool numeric;
        std::strong_ordering expected;
    };
    const auto less = std::strong_ordering::less;
    const auto greater = std::strong_ordering::greater;
    // With numbers, "file2" comes before "file10" because 2 < 10; without them, '1' sorts before
    // '2' and the order turns round. The last rows hold names that look alike or are not valid
    // text, which must still compare as different.
    const Case cases[] = {
        {u8("file2"), u8("file10"), true, less},
        {u8("file2"), u8("file10"), false, greater},
        {u8("File2"), u8("file10"), true, less}, // case does not outweigh the number
        {u8("a"), u8("B"), false, less}, // collation, not code units
        {u8("README"), u8("readme"), false, less}, // the same but for case: upper case first
        {u8("readme"), u8("README"), true, greater},
        {u8("same"), u8("same"), true, std::strong_ordering::equal},
        {u8("cafe\xCC\x81"), u8("caf\xC3\xA9"), true, less}, // NFD and NFC stay two names
        {stray(0xFE), stray(0xFF), true, less},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString(c.a + u" vs " + c.b).toStdString() + (c.numeric ? " numeric" : ""));
        EXPECT_EQ(EntrySort::compareNames(c.a, c.b, c.numeric), c.expected);
        // Comparing 0 with an ordering reverses it: less becomes greater and equal stays equal.
        // Each pair is thus checked both ways, as a sort needs a comparison that agrees with
        // itself when its arguments are swapped.
        EXPECT_EQ(EntrySort::compareNames(c.b, c.a, c.numeric), 0 <=> c.expected);
    }
}

TEST(EntrySort, NumericNamesIsProcessWide)
{
    EXPECT_TRUE(EntrySort::numericNames());
    EntrySort::setNumericNames(false);
    EXPECT_FALSE(EntrySort::numericNames());
    // The setting outlives this test, so it is put back to the value that the first check expects.
    EntrySort::setNumericNames(true);
    EXPECT_TRUE(EntrySort::numericNames());
}

TEST(EntrySort, RowOrder)
{
    FileEntry early = row("early");
    // A time before the epoch. Read as unsigned, -5 would be a huge number and sort after 3.
    early.modified = -5;
    FileEntry late = row("late");
    late.modified = 3;
    // Rows with the same owner fall back to the group: g2 and g5 both have owner 1. Root, with
    // owner 0, leads although its group 9 is the highest.
    const auto owned = [](const char* name, quint32 owner, quint32 group) {
        FileEntry entry = row(name);
        entry.ownerID = owner;
        entry.groupID = group;
        return entry;
    };
    // Sets the raw bits after construction. As a signed 32-bit number 0x80000000 would be negative
    // and come before 0644.
    const auto mode = [](const char* name, quint32 bits) {
        FileEntry entry = row(name);
        entry.mode = bits;
        return entry;
    };
    struct Case {
        const char* what;
        EntrySort sort;
        bool ascending;
        bool numeric;
        QList<FileEntry> input;
        const char* expected;
    };
    // Direction turns the order within the folders and within the files, but not the groups
    // themselves: the first case gives "..", then zz and Ab, then b and aa. It does not turn the
    // tie-break either. By descending size, big (9) leads, and the three rows of size 5 still
    // follow from A to Z as a, README, readme.
    const Case cases[] = {
        {"folders first, descending too", EntrySort::name, false, true,
            {row("aa"), folder("zz"), row(".."), folder("Ab"), row("b")}, ".. zz Ab b aa"},
        {"numeric names", EntrySort::name, true, true, {row("file10"), row("file2"), row("file1")},
            "file1 file2 file10"},
        {"plain names", EntrySort::name, true, false, {row("file10"), row("file2"), row("file1")},
            "file1 file10 file2"},
        {"equal sizes go A to Z, upper case first", EntrySort::size, false, false,
            {row("readme", Kind::file, 5), row("big", Kind::file, 9), row("README", Kind::file, 5),
                row("a", Kind::file, 5)},
            "big a README readme"},
        {"equal sizes ascending", EntrySort::size, true, false,
            {row("readme", Kind::file, 5), row("README", Kind::file, 5), row("small", Kind::file, 1)},
            "small README readme"},
        {"modified is signed", EntrySort::modified, true, true, {late, early}, "early late"},
        {"mode is unsigned", EntrySort::mode, true, true, {mode("high", 0x80000000u), mode("low", 0644)}, "low high"},
        {"owner then group, unknown last", EntrySort::owner, true, true,
            {owned("nobody", FileEntry::unknownID, 0), owned("g5", 1, 5), owned("g2", 1, 2), owned("root", 0, 9)},
            "root g2 g5 nobody"},
        {"dot-dot first by size descending", EntrySort::size, false, true,
            {row("x", Kind::file, 100), folder("d"), row("..", Kind::directory)}, ".. d x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(entryNames(c.sort.sorted(c.input, c.ascending, c.numeric)), split(c.expected));
    }
}

TEST(EntrySort, DotDotAndFoldersLeadUnderEveryKey)
{
    const QList<FileEntry> input
        = {row("aa", Kind::file, 50), folder("zz"), row("..", Kind::directory), folder("mm"), row("bb", Kind::file, 1)};
    for (const EntrySort sort :
        {EntrySort::name, EntrySort::size, EntrySort::modified, EntrySort::mode, EntrySort::owner})
        for (const bool ascending : {true, false}) {
            // Gives each pair of key and direction its own number, since ascending adds 0 or 1 to
            // an even value.
            SCOPED_TRACE(int(sort.key) * 2 + ascending);
            const QStringList order = entryNames(sort.sorted(input, ascending, true));
            EXPECT_EQ(order.first(), QStringLiteral(".."));
            // Positions 1 and 2 must hold both folders, in either order, because that order
            // depends on the key and the direction.
            EXPECT_EQ(QStringList(order.mid(1, 2)).count(QStringLiteral("zz"))
                    + QStringList(order.mid(1, 2)).count(QStringLiteral("mm")),
                2);
        }
}

TEST(EntrySort, FolderSizesComeFromTheCaller)
{
    const QList<FileEntry> input = {folder("unknown"), folder("known"), folder("small"), row("file", Kind::file, 7)};
    // A folder without a known size returns no value, which the sort treats as 0.
    const EntrySort::DirectorySize sizes = [](const FileEntry& entry) -> std::optional<qint64> {
        if (entry.name == u"known")
            return 10;
        if (entry.name == u"small")
            return 1;
        return std::nullopt;
    };
    const EntrySort bySize = EntrySort::size;
    // Ascending, the folders count as 0, 1 and 10. The file of size 7 still comes last, as sizes
    // are compared only within folders or within files.
    EXPECT_EQ(entryNames(bySize.sorted(input, true, true, sizes)), split("unknown small known file"));
    EXPECT_EQ(entryNames(bySize.sorted(input, false, true, sizes)), split("known small unknown file"));
    // Without the function every folder sorts as 0, so the name decides.
    EXPECT_EQ(entryNames(bySize.sorted(input, false, true)), split("known small unknown file"));
}

TEST(EntrySort, EqualRowsKeepTheirOrder)
{
    // Search hits from different folders can share a name.
    QList<FileEntry> input;
    for (int i = 0; i < 50; ++i) {
        // Even positions get "Same" and odd ones "same", 25 rows each, and the time records the
        // position in the input.
        FileEntry entry = row(i % 2 ? "same" : "Same", Kind::file, 3);
        entry.modified = i;
        input.push_back(entry);
    }
    for (const EntrySort sort : {EntrySort::name, EntrySort::size}) {
        // Descending on purpose: building this order by reversing an ascending result would also
        // reverse the equal rows and fail the check below.
        const QList<FileEntry> out = sort.sorted(input, false, true);
        // Equal names end up side by side under both keys, because equal sizes are ordered by
        // name. The one pair where the spelling changes is skipped.
        for (qsizetype i = 1; i < out.size(); ++i)
            if (out[i - 1].name == out[i].name) {
                EXPECT_LT(out[i - 1].modified, out[i].modified);
            }
    }
}

TEST(EntrySort, SortAgreesWithCompareNames)
{
    // Many of these names could count as equal under a loose comparison: they differ only in case,
    // in how an accent is composed, in leading zeros ("0042" and "42") or in an escaped stray
    // byte.
    const QStringList pool = {QStringLiteral("file10.txt"), QStringLiteral("File9.txt"), QStringLiteral("file9.TXT"),
        QStringLiteral("_under"), QStringLiteral("-dash"), QStringLiteral("Zeta"), QStringLiteral("alpha"),
        QStringLiteral("ALPHA"), QString::fromUtf8("\xC3\xA9t\xC3\xA9"), QString::fromUtf8("e\xCC\x81t\xC3\xA9"),
        QStringLiteral("etc"), QStringLiteral("0042"), QStringLiteral("42"), QStringLiteral("4 2"),
        QStringLiteral("bad") + QChar(0xDC80), QStringLiteral("bad") + QChar(0xDCFF),
        QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"), QStringLiteral("x"), QStringLiteral("x1y22"),
        QStringLiteral("x1y3")};
    for (const bool numeric : {true, false}) {
        QList<FileEntry> input;
        for (const QString& name : pool)
            input.push_back(FileEntry(name, 0, 0, Kind::file, 0, 0, 0, false, false));
        const QList<FileEntry> out = EntrySort(EntrySort::name).sorted(input, true, numeric);
        ASSERT_EQ(out.size(), pool.size());
        // Strictly less, not just less or equal, so no two neighbouring names may tie. A tie would
        // leave their order to the order of the input.
        for (qsizetype i = 1; i < out.size(); ++i)
            EXPECT_EQ(EntrySort::compareNames(out[i - 1].name, out[i].name, numeric), std::strong_ordering::less)
                << out[i - 1].name.toStdString() << " / " << out[i].name.toStdString();
    }
}
