// How a result grid words, measures and copies cells, and how its model serves them.
#include "model/sql/ResultCellText.h"
#include "model/preview/SQLiteCellRole.h"
#include "model/sql/ResultGridModel.h"

#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

// One grapheme in two units that must stay together, used where a cut by units could leave half a
// character.
const QString emoji = u"\U0001F600"_s; // two UTF-16 units
// Tells counting by graphemes from counting by units: 60 of these are 120 units.
const QString accented = u"e\u0301"_s; // two units, one grapheme

SQLValue text(const QString& value)
{
    return SQLValue::text(value);
}

struct ShownCase {
    const char* what;
    std::optional<SQLValue> value; // none: a cell the row lacks
    QString shown;
};

TEST(ResultCellText, ShowsOneBoundedLinePerCell)
{
    // Exactly the display limit. With 499 letters before it, an emoji would take units 500 and
    // 501, so the cut falls back to 499 and drops the pair whole.
    const QString five = u"a"_s.repeated(500);
    const ShownCase cases[] = {
        {"500 units whole", text(five), five},
        {"501 units cut", text(five + u'b'), five + u'…'},
        {"a pair is not split at the cut", text(u"a"_s.repeated(499) + emoji + u'b'), u"a"_s.repeated(499) + u'…'},
        {"two lines on one", text(u"one\ntwo"_s), u"one↵two"_s},
        {"a tab as a space", text(u"a\tb"_s), u"a b"_s},
        {"NULL", SQLValue(), u"NULL"_s},
        {"missing cell", std::nullopt, u"NULL"_s},
        {"integer", SQLValue::integer(-42), u"-42"_s},
        {"boolean", SQLValue::boolean(true), u"true"_s},
        {"bytes by their count", SQLValue::bytes(QByteArray(1234, 'x')),
            SQLValue::bytes(QByteArray(1234, 'x')).display()},
    };
    for (const ShownCase& c : cases)
        EXPECT_EQ(ResultCellText::shown(c.value), c.shown) << c.what;
}

TEST(ResultCellText, TooltipHoldsTheLongTextWholeToTwoThousandUnits)
{
    struct Case {
        const char* what;
        SQLValue value;
        std::optional<QString> tooltip;
    };
    // The longest text without a tooltip; one more character brings it up.
    const QString sixty = u"x"_s.repeated(60);
    // Eight times 11 characters are 88, past the 60, so there is a tooltip, and it keeps the
    // breaks that the cell shows as "↵".
    const QString lines = u"first line\n"_s.repeated(8);
    const QString long3000 = u"y"_s.repeated(3000);
    const Case cases[] = {
        {"60 characters: none", text(sixty), std::nullopt},
        {"61 characters: all", text(sixty + u'z'), sixty + u'z'},
        {"60 graphemes of 120 units: none", text(accented.repeated(60)), std::nullopt},
        {"line breaks kept, no ellipsis", text(lines), lines},
        {"3,000 characters: the first 2,000", text(long3000), long3000.first(2000)},
        {"NULL: none", SQLValue(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultCellText::tooltip(c.value), c.tooltip) << c.what;
    EXPECT_EQ(ResultCellText::tooltip(std::nullopt), std::nullopt);
}

TEST(ResultCellText, GraphemesOfATextTooDenseToReadCountAsTheLimit)
{
    // One base with thousands of marks is one grapheme, but only a bounded head is read.
    const QString dense = u"a"_s + QString(100000, QChar(0x0301));
    // The text is a single grapheme of 100,001 units, yet the answer is the limit passed in. A
    // caller that asks with 61 therefore treats it as longer than 60.
    EXPECT_EQ(ResultCellText::graphemes(dense, 61), 61);
    EXPECT_EQ(ResultCellText::graphemes(emoji.repeated(10), 61), 10);
}

TEST(ResultCellText, ColumnWidthFollowsTheLongestSampleWithinBounds)
{
    // The width expected is graphemes times this plus 16, held between 60 and 420. Forty
    // characters give 40 * 5 + 16 = 216, the two of "id" give 26 and so 60, and a name of 100
    // gives 516 and so 420.
    constexpr double zero = 5;
    const SQLColumn id {u"id"_s, u"int4"_s};
    // Puts each value in a row of its own, with a single cell.
    const auto rowsOf = [](const QList<SQLValue>& values) {
        QList<QList<SQLValue>> rows;
        for (const SQLValue& value : values)
            rows.append({value});
        return rows;
    };
    struct Case {
        const char* what;
        SQLColumn column;
        QList<QList<SQLValue>> rows;
        double width;
    };
    QList<QList<SQLValue>> late = rowsOf(QList<SQLValue>(50, SQLValue::integer(1)));
    // This is row 51. If it counted, the width would be 60 * 5 + 16 = 316 instead of 60.
    late.append({text(u"z"_s.repeated(300))});
    const Case cases[] = {
        {"no rows: the title, at least 60", id, {}, 60},
        {"40 characters", id, rowsOf({text(u"q"_s.repeated(40))}), 40 * zero + 16},
        {"40 graphemes of 80 units", id, rowsOf({text(accented.repeated(40))}), 40 * zero + 16},
        {"a sample counts to 60", id, rowsOf({text(u"q"_s.repeated(70))}), 60 * zero + 16},
        {"a 10 MB value counts to 60", id, rowsOf({text(u"q"_s.repeated(10'000'000))}), 60 * zero + 16},
        {"the name is not cut, the width is", {u"n"_s.repeated(100), {}}, {}, 420},
        {"a NULL reads as its word", {u"i"_s, {}}, rowsOf({SQLValue()}), 60},
        {"only the first 50 rows count", id, late, 60},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultCellText::width(c.column, c.rows, 0, zero), c.width) << c.what;
}

TEST(ResultCellText, RowsAsTsvKeepValuesAsTheyAre)
{
    const QList<SQLColumn> columns {{u"id"_s, u"int4"_s}, {u"name"_s, u"text"_s}};
    // Longer than the 500 units a cell shows, so a copy made from the display text would come out
    // short.
    const QString longName = u"w"_s.repeated(600);
    const QList<QList<SQLValue>> rows {
        {SQLValue::integer(1), SQLValue()},
        {SQLValue::integer(2), text(u"tab\there\nand a line"_s)},
        {SQLValue::integer(3), SQLValue()},
        {SQLValue::integer(4), text(longName)},
    };
    // NULL becomes an empty field here, not the word the grid shows, and tabs and line breaks
    // inside a value go out unescaped.
    EXPECT_EQ(ResultCellText::tsv(columns, rows, {0, 1}), u"id\tname\n1\t\n2\ttab\there\nand a line"_s);
    // Indexes outside the rows are skipped; nothing is cut.
    EXPECT_EQ(ResultCellText::tsv(columns, rows, {-1, 2, 3, 9}), u"id\tname\n3\t\n4\t"_s + longName);
}

TEST(ResultGridModel, ServesEachRoleOfACell)
{
    SQLResult result;
    result.columns = {{u"n"_s, u"int8"_s}, {u"blob"_s, u"bytea"_s}, {u"note"_s, u"text"_s}};
    // The second row puts a real number in the int8 column and NULL in the other two, to check
    // alignment and dimming where value and column type differ.
    result.rows = {
        {SQLValue::integer(7), SQLValue::bytes("ab"), text(u"a\nb"_s)}, {SQLValue::real(1.5), SQLValue(), SQLValue()}};
    ResultGridModel model;
    model.setResult(result);
    // Goes through QModelIndex::data, the way a view asks the model.
    const auto at = [&](int row, int column, int role) { return model.index(row, column).data(role); };
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    const int right = int(Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(at(0, 0, Qt::TextAlignmentRole).toInt(), right);
    EXPECT_EQ(at(1, 0, Qt::TextAlignmentRole).toInt(), right);
    EXPECT_EQ(at(0, 2, Qt::TextAlignmentRole).toInt(), left);
    EXPECT_EQ(at(1, 2, Qt::TextAlignmentRole).toInt(), left);
    EXPECT_EQ(at(0, 2, Qt::DisplayRole).toString(), u"a↵b"_s);
    EXPECT_EQ(at(0, 2, Qt::EditRole).toString(), u"a\nb"_s) << "an edit starts from the real text";
    EXPECT_FALSE(at(1, 1, Qt::EditRole).isValid()) << "NULL edits as an empty field";
    EXPECT_EQ(at(1, 1, Qt::DisplayRole).toString(), u"NULL"_s);
    // NULL and bytes are dimmed; a plain number is not.
    EXPECT_FALSE(at(0, 0, sqliteDimRole).toBool());
    EXPECT_TRUE(at(0, 1, sqliteDimRole).toBool());
    EXPECT_TRUE(at(1, 2, sqliteDimRole).toBool());
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), u"bytea"_s);

    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable) << "no canEdit, no editing";
    // Editing is decided cell by cell: the callback allows only row 0, column 2, and its neighbour
    // in the same row stays locked.
    model.canEdit = [](int row, int column) { return row == 0 && column == 2; };
    EXPECT_TRUE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

} // namespace
} // namespace quon
