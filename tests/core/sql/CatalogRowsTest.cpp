/*
 * Checks how the rows of a catalog query turn into table, column and database descriptions. The
 * rows are built by hand with text() and rowsResult(), so no database is needed; the tests pass
 * them to CatalogRows and compare whole structs or single fields. Cells are found by position,
 * which is why short rows and nulls get cases of their own. The last test joins two steps:
 * lastRowSet() picks the rows out of several results, and createStatement() reads one cell of
 * them.
 */
#include "core/sql/CatalogRows.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

SQLValue text(const QString& value)
{
    return SQLValue::text(value);
}

SQLResult rowsResult(CatalogRows::Rows rows)
{
    SQLResult result;
    // One column is enough even for the two-cell row used below: the tests look at the cells, not
    // at the headings.
    result.columns = {{u"c"_s, {}}};
    result.rows = std::move(rows);
    return result;
}

} // namespace

TEST(CatalogRows, ReadsFlagsAsTheCatalogsWriteThem)
{
    struct Case {
        SQLValue value;
        bool flag;
    };
    // Text must match as a whole, so " yes" with its leading blank is false. An integer is true
    // when it is not zero, -1 included, while a real 1, the bytes "1" and a null are all false.
    for (const Case& each :
        {Case {text(u"YES"_s), true}, Case {text(u"t"_s), true}, Case {text(u"1"_s), true}, Case {text(u"Y"_s), true},
            Case {text(u"no"_s), false}, Case {text(u" yes"_s), false}, Case {SQLValue::boolean(true), true},
            Case {SQLValue::integer(-1), true}, Case {SQLValue::integer(0), false}, Case {SQLValue::real(1), false},
            Case {SQLValue::bytes("1"), false}, Case {SQLValue(), false}}) {
        SCOPED_TRACE(each.value.display().toStdString());
        EXPECT_EQ(CatalogRows::flag(each.value), each.flag);
    }
}

TEST(CatalogRows, SkipsRowsWithoutANameAndFillsWhatIsMissing)
{
    // The empty row and the null name are dropped, so four rows give two tables. The full row
    // shows the positions: name, kind, row count, a cell left null here, modified, detail, schema.
    const CatalogRows::Rows rows {{}, {SQLValue()}, {text(u"orders"_s)},
        {text(u"v"_s), text(u"VIEW"_s), text(u"12"_s), SQLValue(), SQLValue::integer(99), text(u"InnoDB"_s),
            text(u"s"_s)}};
    const QList<TableInfo> tables = CatalogRows::tables(rows, u"shop"_s);
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].ref, (TableRef {u"shop"_s, std::nullopt, u"orders"_s}));
    EXPECT_EQ(tables[0].kind, TableInfo::Kind::table);
    EXPECT_EQ(tables[0].rows, std::nullopt);
    EXPECT_EQ(tables[1].ref, (TableRef {u"shop"_s, u"s"_s, u"v"_s}));
    EXPECT_EQ(tables[1].kind, TableInfo::Kind::view);
    // The count came as the text "12" and is still read as a number.
    EXPECT_EQ(tables[1].rows, 12);
    EXPECT_EQ(tables[1].modified, 99);
    EXPECT_EQ(tables[1].detail, u"InnoDB"_s);

    // The short "id" row gets false in its third field here but true in the check at the end,
    // where no row goes past the name. What a missing cell means thus depends on the other rows of
    // the answer.
    const QList<ColumnInfo> columns = CatalogRows::columns({{text(u"id"_s)}, {SQLValue::integer(1)},
        {text(u"n"_s), SQLValue(), text(u"NO"_s), text(u"0"_s), text(u"t"_s), text(u"identity"_s)}});
    ASSERT_EQ(columns.size(), 3); // an integer name reads as text
    EXPECT_EQ(columns[0], (ColumnInfo {u"id"_s, u""_s, false, std::nullopt, false, u""_s}));
    EXPECT_EQ(columns[2], (ColumnInfo {u"n"_s, u""_s, false, u"0"_s, true, u"identity"_s}));
    // A catalog that answers with the name alone.
    EXPECT_EQ(CatalogRows::columns({{text(u"id"_s)}}),
        (QList<ColumnInfo> {{u"id"_s, u""_s, true, std::nullopt, false, u""_s}}));
}

TEST(CatalogRows, AFixedDatabaseNarrowsTheListOrStandsAlone)
{
    const CatalogRows::Rows listed {
        {text(u"shop"_s), SQLValue::integer(4096), SQLValue::integer(3)}, {text(u"shop2"_s)}};
    // The name is matched whole, so "shop2" is not taken for "shop". A fixed name missing from the
    // list still gives one entry, without numbers.
    EXPECT_EQ(CatalogRows::databases(listed, u"shop"_s), (QList<DatabaseInfo> {{u"shop"_s, 4096, 3}}));
    EXPECT_EQ(
        CatalogRows::databases(listed, u"gone"_s), (QList<DatabaseInfo> {{u"gone"_s, std::nullopt, std::nullopt}}));
    EXPECT_EQ(CatalogRows::databases(listed, std::nullopt).size(), 2);
}

TEST(CatalogRows, TakesTheLastRowSetAndTheDriversCreateColumn)
{
    // A result with a count of changes but no rows stands last in the list, so lastRowSet() has to
    // step back over it.
    SQLResult change;
    change.affectedRows = 1;
    const QList<SQLResult> results {
        rowsResult({{text(u"first"_s)}}), rowsResult({{text(u"t"_s), text(u"CREATE t"_s)}}), change};
    const CatalogRows::Rows last = CatalogRows::lastRowSet(results);
    EXPECT_EQ(last, (CatalogRows::Rows {{text(u"t"_s), text(u"CREATE t"_s)}}));
    // For mariadb the statement is the second cell, for postgres the first. A one-cell mariadb row
    // therefore gives none rather than the table's name.
    EXPECT_EQ(CatalogRows::createStatement(last, DatabaseDriver::mariadb), u"CREATE t"_s);
    EXPECT_EQ(CatalogRows::createStatement(last, DatabaseDriver::postgres), u"t"_s);
    EXPECT_EQ(CatalogRows::createStatement({{text(u"t"_s)}}, DatabaseDriver::mariadb), std::nullopt);
    EXPECT_EQ(CatalogRows::createStatement({}, DatabaseDriver::sqlite), std::nullopt);
    EXPECT_TRUE(CatalogRows::lastRowSet({change}).isEmpty());
}
