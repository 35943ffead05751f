/*
 * Fills SQLRows through its typed add calls and compares what it reads back with SQLValue objects
 * built separately. The large test derives each cell from its row and column alone, so the
 * expected value can be computed again at reading time instead of being stored. The other tests
 * look at what equal values would not show: whether long buffers are shared, when copies part, how
 * comparison treats special values, and whether freed memory is used again.
 */
#include "core/sql/SQLRows.h"
#include "support/PageFaults.h"
#include "support/PrintQString.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// A value of every kind and storage, by row number: numbers, flags, NULL,
// texts kept as UTF-8 and as UTF-16 (short and past the own-value size, on
// either side of it), bytes likewise. Sizes vary so that values meet the
// ends of arena chunks.
struct Mixed {
    // Both members stand for the same value: expected is built directly, and add writes it into
    // the rows by the call that suits its storage. The closures capture by value, so they stay
    // valid after mixedValue returns.
    SQLValue expected;
    std::function<void(SQLRows&)> add;
};

Mixed mixedValue(qsizetype row, int column)
{
    const qsizetype own = SQLRows::ownValueFrom;
    // The running number of the cell in a table three columns wide. Rows 0, 1 and 2 take cases 0
    // to 2, 3 to 5 and 6 to 8, then the cycle repeats, so one column holds values of different
    // kinds.
    const qsizetype n = row * 3 + column;
    switch (n % 9) {
    case 0:
        return {SQLValue::integer(n * -7919), [n](SQLRows& rows) { rows.addInteger(n * -7919); }};
    case 1:
        return {SQLValue::real(double(n) / 3), [n](SQLRows& rows) { rows.addReal(double(n) / 3); }};
    case 2:
        return {SQLValue::boolean(n % 2), [n](SQLRows& rows) { rows.addBoolean(n % 2); }};
    case 3:
        return {SQLValue(), [](SQLRows& rows) { rows.addNull(); }};
    // The _ba literal takes its length from the literal itself, so the NUL does not end it and the
    // x behind it is kept. The tail adds up to 3000 more bytes.
    case 4: {
        // Invalid UTF-8 and a NUL read back as QString::fromUtf8 reads them.
        const QByteArray utf8 = "é\xFF\0x"_ba + QByteArray(n % 3001, 'u');
        return {SQLValue::text(QString::fromUtf8(utf8)), [utf8](SQLRows& rows) { rows.addUtf8(utf8); }};
    }
    // The emoji is a surrogate pair, which keeps the text from fitting in one byte a character.
    case 5: {
        const QString text = u"😀"_s + QString(n % 2003, u'w');
        return {SQLValue::text(text), [text](SQLRows& rows) { rows.addText(text); }};
    }
    // The final b comes after a run of up to 4098 NUL bytes, so a reader that stopped at the first
    // NUL would lose it.
    case 6: {
        const QByteArray bytes = QByteArray(n % 4099, '\0') + "b";
        return {SQLValue::bytes(bytes), [bytes](SQLRows& rows) { rows.addBytes(QByteArrayView(bytes)); }};
    }
    // For n = 7 the size is own - 1. For n = 3607, 3607 / 400 is 9, which is odd, so the size is
    // exactly own. Other cells get 0 to 49 bytes.
    case 7: {
        // Either side of the own-value size, every few hundred rows.
        const qsizetype size = n % 400 == 7 ? own - 1 + (n / 400) % 2 : n % 50;
        const QByteArray utf8(size, 'o');
        return {SQLValue::text(QString::fromLatin1(utf8)), [utf8](SQLRows& rows) { rows.addUtf8(utf8); }};
    }
    // Follows the same size pattern, with n = 8 just below the limit and n = 3608 on it, but goes
    // in through the general add(). The remaining cells are empty bytes, which must not read back
    // as NULL.
    default: {
        const qsizetype size = n % 400 == 8 ? own - 1 + (n / 400) % 2 : 0;
        const QByteArray bytes(size, 'x');
        return {SQLValue::bytes(bytes), [bytes](SQLRows& rows) { rows.add(SQLValue::bytes(bytes)); }};
    }
    }
}

} // namespace

TEST(SQLRows, EveryKindReadsBackAcrossBlocksAndChunks)
{
    // 150,000 cells: past the growing cell blocks into the fixed ones.
    constexpr qsizetype count = 50'000;
    SQLRows rows(3);
    // Nothing marks the end of a row: the width given to the constructor divides the stream of
    // values, so every row must get exactly three.
    for (qsizetype row = 0; row < count; ++row) {
        for (int column = 0; column < 3; ++column)
            mixedValue(row, column).add(rows);
    }
    ASSERT_EQ(rows.size(), count);
    for (qsizetype row = 0; row < count; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SQLValue expected = mixedValue(row, column).expected;
            const SQLValue read = rows.at(row, column);
            // Stops at the first difference, since one misplaced cell could otherwise bring a
            // failure for each of the cells after it.
            if (read != expected) {
                ADD_FAILURE() << "row " << row << " column " << column << ": " << read.display().toStdString()
                              << " for " << expected.display().toStdString();
                return;
            }
        }
    }
    // Counts only rows that report three columns, so the final number checks both the iteration
    // and the width.
    qsizetype iterated = 0;
    for (const SQLRow row : rows)
        iterated += row.size() == 3 ? 1 : 0;
    EXPECT_EQ(iterated, count);
}

TEST(SQLRows, LongValuesAreKeptUncopied)
{
    const QByteArray blob(20 << 20, 'b');
    const QString text(10 << 20, u't');
    SQLRows rows(2);
    rows.addBytes(blob);
    rows.add(SQLValue::text(text));
    // Equal addresses mean that the rows share the caller's buffer. Equal contents alone would
    // also pass for a copy.
    EXPECT_EQ(std::get<QByteArray>(rows.at(0, 0).payload()).constData(), blob.constData());
    EXPECT_EQ(std::get<QString>(rows.at(0, 1).payload()).constData(), text.constData());
}

TEST(SQLRows, CopiesShareUntilChangedAndRowsOutliveTheirRows)
{
    SQLRows rows {{SQLValue::integer(1), SQLValue::text(u"a"_s)}};
    SQLRows copy = rows;
    EXPECT_TRUE(copy.isSharedWith(rows));
    const SQLRow first = rows.at(0);
    // Appending must part the copy from rows and leave rows with its single row.
    copy.append({SQLValue::integer(2), SQLValue::text(u"b"_s)});
    EXPECT_FALSE(copy.isSharedWith(rows));
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(copy.size(), 2);
    EXPECT_EQ(copy,
        (SQLRows {{SQLValue::integer(1), SQLValue::text(u"a"_s)}, {SQLValue::integer(2), SQLValue::text(u"b"_s)}}));
    // Drops the old contents of rows while first still refers to them, so first must keep its
    // values readable by itself.
    rows = SQLRows();
    EXPECT_EQ(first, (QList<SQLValue> {SQLValue::integer(1), SQLValue::text(u"a"_s)}));
}

TEST(SQLRows, CompareValueByValue)
{
    // Builds a single cell through a chosen add call, so that equal values can be compared in
    // different storage.
    const auto one = [](const std::function<void(SQLRows&)>& add) {
        SQLRows rows(1);
        add(rows);
        return rows;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const SQLRows withNaN = one([&](SQLRows& rows) { rows.addReal(nan); });
    // Shares its storage with withNaN, so a comparison that took shared storage as proof of
    // equality would wrongly call them equal.
    const SQLRows sharedNaN = withNaN;
    struct Case {
        const char* what;
        SQLRows a;
        SQLRows b;
        bool equal;
    };
    const Case cases[] = {
        {"a NaN differs from its own shared copy", withNaN, sharedNaN, false},
        {"0.0 equals -0.0", one([](SQLRows& rows) { rows.addReal(0.0); }),
            one([](SQLRows& rows) { rows.addReal(-0.0); }), true},
        {"a text equals itself kept as UTF-8 or UTF-16", one([](SQLRows& rows) { rows.addUtf8("Zoë"); }),
            one([](SQLRows& rows) { rows.addText(u"Zoë"_s); }), true},
        {"a text is not its bytes", one([](SQLRows& rows) { rows.addUtf8("ab"); }),
            one([](SQLRows& rows) { rows.addBytes(QByteArrayView("ab")); }), false},
        {"a flag is not a number", one([](SQLRows& rows) { rows.addBoolean(true); }),
            one([](SQLRows& rows) { rows.addInteger(1); }), false},
        {"no rows, whatever the width", SQLRows(3), SQLRows(), true},
        {"a short row is padded with NULL", SQLRows {{SQLValue::integer(1)}, {SQLValue::integer(2), SQLValue()}},
            SQLRows {{SQLValue::integer(1), SQLValue()}, {SQLValue::integer(2), SQLValue()}}, true},
        {"one row more", SQLRows {{SQLValue()}}, SQLRows {{SQLValue()}, {SQLValue()}}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.equal) << c.what;
}

// Refetching a large result is the common case (a query run again): its rows
// go into the pages the last result gave up, not into fresh ones that the
// kernel would have to zero first. What those pages held never shows through.
TEST(SQLRows, ARefetchReusesThePagesOfFreedRowsAndShowsNoneOfTheirValues)
{
    constexpr qsizetype count = 1'000'000;
    // The letters run from a to g in the first fill and from n to t in the second. The ranges do
    // not overlap, so a leftover byte from the earlier rows would show.
    const auto textOf = [](char letter, qsizetype row) { return QByteArray(40, char(letter + row % 7)); };
    const auto fill = [&textOf](char letter) {
        SQLRows rows(2);
        for (qsizetype row = 0; row < count; ++row) {
            rows.addInteger(row);
            rows.addUtf8(textOf(letter, row));
        }
        return rows;
    };
    // The limit below counts 4096-byte pages. With huge pages a single fault could cover many of
    // them, and fresh memory would go unnoticed.
    const test::WithoutHugePages small;
    {
        // The inner scope frees these rows before the counting starts; while they lived, their
        // pages could not be used again.
        const SQLRows earlier = fill('a');
        ASSERT_EQ(earlier.size(), count);
    }
    const long before = test::threadMinorFaults();
    const SQLRows again = fill('n');
    // Fresh memory for 56,000,000 bytes would take about 13,671 faults. The limit is a quarter of
    // that, 3417, which leaves room for the blocks that are not reused.
    const long faults = test::threadMinorFaults() - before;
    // 56 bytes a row; the first, smaller blocks and chunks come from malloc.
    EXPECT_LT(faults, count * 56 / 4096 / 4);
    // Checks every 997th row up to 999,991, then each row to the end, so the last rows are always
    // covered. As 997 is not a multiple of 7, the sample passes through all seven letters.
    for (qsizetype row = 0; row < count; row += row < count - 997 ? 997 : 1) {
        ASSERT_EQ(again.at(row, 0), SQLValue::integer(row)) << row;
        ASSERT_EQ(again.at(row, 1), SQLValue::text(QString::fromLatin1(textOf('n', row)))) << row;
    }
}
