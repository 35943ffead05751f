/*
 * Checks the rules that link table columns to sort keys and decide which columns are hidden.
 * Several columns can share one sort key, so the lookup from key to column depends on what is
 * hidden. The file and SQL tables use the same functions with different column lists.
 */
#include "model/settings/FileTableColumns.h"

#include <gtest/gtest.h>

using quon::EntrySort;
using quon::FileTableColumns;

namespace {

QSet<QString> ids(std::initializer_list<const char*> names)
{
    QSet<QString> set;
    for (const char* name : names)
        set.insert(QString::fromUtf8(name));
    return set;
}

} // namespace

TEST(FileTableColumns, SortKeyOfAColumnIdIsThatOfItsFirstSpec)
{
    const auto& files = FileTableColumns::columns();
    EXPECT_EQ(FileTableColumns::sortEntryKey(QStringLiteral("date"), files), EntrySort(EntrySort::modified));
    EXPECT_EQ(FileTableColumns::sortEntryKey(QStringLiteral("time"), files), EntrySort(EntrySort::modified));
    EXPECT_EQ(FileTableColumns::sortEntryKey(QStringLiteral("group"), files), EntrySort(EntrySort::owner));
    EXPECT_EQ(FileTableColumns::sortEntryKey(QStringLiteral("bogus"), files), std::nullopt);
    // The same id finds nothing in the SQL list, because the lookup is confined to the columns
    // passed in.
    EXPECT_EQ(FileTableColumns::sortEntryKey(QStringLiteral("date"), FileTableColumns::sqlColumns()), std::nullopt);
}

TEST(FileTableColumns, ModifiedStandsInForDateAndTimeOnlyWhileBothAreWanted)
{
    const auto& files = FileTableColumns::columns();
    struct Case {
        QSet<QString> hidden;
        QSet<QString> applied;
    };
    // With date and time both wanted, the combined modified column replaces them and both are
    // hidden. Once either is hidden, modified is hidden instead: {time} leaves date on show, and
    // {date, time} leaves none of the three.
    const Case cases[] = {
        {ids({"shortSize"}), ids({"shortSize", "date", "time"})},
        {ids({"time"}), ids({"time", "modified"})},
        {ids({"date", "time"}), ids({"date", "time", "modified"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringList(c.hidden.begin(), c.hidden.end()).join(u',').toStdString());
        EXPECT_EQ(FileTableColumns::shownHidden(c.hidden, files), c.applied);
    }
    // The SQL columns have no date or time: the set applies unchanged.
    EXPECT_EQ(FileTableColumns::shownHidden(ids({"size"}), FileTableColumns::sqlColumns()), ids({"size"}));
}

TEST(FileTableColumns, ColumnOfASortKeyIsTheFirstShownOne)
{
    const auto& files = FileTableColumns::columns();
    struct Case {
        EntrySort::Key key;
        QSet<QString> hidden;
        const char* column;
    };
    const Case cases[] = {
        {EntrySort::modified, FileTableColumns::defaultHiddenColumns(), "modified"},
        {EntrySort::modified, ids({"time"}), "date"},
        {EntrySort::modified, ids({"date", "time"}), "modified"}, // all hidden: the first of them
        {EntrySort::owner, {}, "owner"},
        {EntrySort::owner, ids({"owner"}), "group"},
        {EntrySort::size, ids({"size"}), "shortSize"},
        {EntrySort::size, ids({"size", "shortSize"}), "size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(FileTableColumns::columnID(c.key, files, c.hidden), QString::fromUtf8(c.column));
    }
}
