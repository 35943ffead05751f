/*
 * Checks how database cells, results and errors behave as values: the text a cell shows, what it
 * gives when read as text or as a whole number, and when two of them are equal. Tables of cases
 * drive the conversions, and in the two reading tests display() labels the failing cell. Only the
 * display test uses the fixture that sets an English locale. The SQLResult comparison builds on
 * cell equality, NaN included.
 */
#include "core/sql/SQLValue.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLResult.h"
#include "support/PrintQString.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Compares unequal to everything, itself too, so it can serve as an input but not as an expected
// value.
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();

// The locale's grouping decides the bytes text; tests read it in English.
class EnglishLocale : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // The default locale belongs to the whole process, so it is set to C for the tests that run
    // afterwards.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using SQLValueDisplay = EnglishLocale;

} // namespace

TEST_F(SQLValueDisplay, ShowsEachCaseAsTheGridDoes)
{
    // A whole real gets .0 to tell it from an integer, unless it already has an exponent, as
    // 1e+100 does. Bytes show only their count. Empty text shows as nothing, while a null cell
    // shows NULL.
    const struct {
        SQLValue value;
        QString shown;
    } cases[] = {
        {SQLValue(), u"NULL"_s},
        {SQLValue::integer(0), u"0"_s},
        {SQLValue::integer(-1234567), u"-1234567"_s},
        {SQLValue::integer(std::numeric_limits<qint64>::min()), u"-9223372036854775808"_s},
        {SQLValue::real(1), u"1.0"_s},
        {SQLValue::real(0.25), u"0.25"_s},
        {SQLValue::real(-0.0), u"-0.0"_s},
        {SQLValue::real(0.1), u"0.1"_s},
        {SQLValue::real(1e100), u"1e+100"_s},
        {SQLValue::real(1.5e-300), u"1.5e-300"_s},
        {SQLValue::real(123456.0), u"123456.0"_s},
        {SQLValue::real(infinity), u"inf"_s},
        {SQLValue::real(-infinity), u"-inf"_s},
        {SQLValue::real(notANumber), u"nan"_s},
        {SQLValue::real(-notANumber), u"nan"_s},
        {SQLValue::text(u"a\tb\n'c'"_s), u"a\tb\n'c'"_s},
        {SQLValue::text({}), QString()},
        {SQLValue::bytes({}), u"<0 bytes>"_s},
        {SQLValue::bytes(QByteArray(1234, 'x')), u"<1,234 bytes>"_s},
        {SQLValue::bytes(QByteArray(1234567, '\0')), u"<1,234,567 bytes>"_s},
        {SQLValue::boolean(true), u"true"_s},
        {SQLValue::boolean(false), u"false"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        EXPECT_EQ(c.value.display(), c.shown);
    }
}

TEST(SQLValue, RealTextReadsBackAsTheSameDouble)
{
    // 0.1 + 0.2 needs all 17 digits, 0.30000000000000004, to read back unchanged. The list also
    // holds the smallest and the largest positive double, and 2^53 + 1, which as a literal is
    // already rounded to 2^53.
    for (double value : {0.1 + 0.2, 1.0 / 3, 5e-324, 1.7976931348623157e308, 9007199254740993.0, 123456789012.5}) {
        const QString shown = SQLValue::real(value).display();
        EXPECT_EQ(shown.toDouble(), value) << shown.toStdString();
        EXPECT_TRUE(shown.contains(u'.') || shown.contains(u'e')) << shown.toStdString();
    }
}

TEST(SQLValue, EqualityFollowsCasesAndDoubles)
{
    EXPECT_EQ(SQLValue::real(0.0), SQLValue::real(-0.0));
    // Equal values must have equal hashes or a QHash would miss them, so the sign bit of a zero
    // may not reach the hash.
    EXPECT_EQ(qHash(SQLValue::real(0.0)), qHash(SQLValue::real(-0.0)));
    EXPECT_NE(SQLValue::real(notANumber), SQLValue::real(notANumber));
    // Same payload bits, other case.
    EXPECT_NE(SQLValue::integer(1), SQLValue::boolean(true));
    EXPECT_NE(SQLValue::integer(1), SQLValue::real(1));
    EXPECT_NE(SQLValue::text(u"x"_s), SQLValue::bytes("x"));
    EXPECT_NE(SQLValue::text({}), SQLValue());
    EXPECT_EQ(SQLValue::bytes(QByteArray::fromHex("0001")), SQLValue::bytes(QByteArray::fromHex("0001")));
    // The arrays differ only behind a zero byte, so a comparison that stopped at the first zero
    // would call them equal.
    EXPECT_NE(SQLValue::bytes(QByteArray::fromHex("0001")), SQLValue::bytes(QByteArray::fromHex("0002")));
    EXPECT_TRUE(SQLValue().isNull());
    EXPECT_FALSE(SQLValue::text({}).isNull());
}

TEST(SQLValue, ReadsCellsAsText)
{
    // Bytes give text only if they are valid UTF-8: E2 82 is the start of a three-byte character
    // and is refused. Empty bytes give an empty string, which is not the same as no value.
    // Booleans read as 1 and 0 here, though they display as true and false.
    const struct {
        SQLValue value;
        std::optional<QString> text;
    } cases[] = {
        {SQLValue(), std::nullopt},
        {SQLValue::integer(-42), u"-42"_s},
        {SQLValue::real(2), u"2.0"_s},
        {SQLValue::text(u"é"_s), u"é"_s},
        {SQLValue::bytes("caf\xC3\xA9"), u"café"_s},
        {SQLValue::bytes("\xEF\xBB\xBFx"), QString(QChar(0xFEFF)) + u"x"}, // a BOM is kept, not eaten
        {SQLValue::bytes("bad\xFF"), std::nullopt},
        {SQLValue::bytes("\xED\xA0\x80"), std::nullopt}, // an encoded surrogate
        {SQLValue::bytes("cut\xE2\x82"), std::nullopt},
        {SQLValue::bytes({}), QString()},
        {SQLValue::boolean(true), u"1"_s},
        {SQLValue::boolean(false), u"0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.display().toStdString());
        EXPECT_EQ(c.value.string(), c.text);
    }
}

TEST(SQLValue, ReadsCellsAsWholeNumbers)
{
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. The range is uneven, because
    // -2^63 fits a qint64 but 2^63 does not. Text has to be tried as an integer first; as a
    // double, 9223372036854775807 would round to 2^63 and be refused. It may have one sign but no
    // blanks, and only ASCII digits. Bytes give no number even when they hold a digit.
    const struct {
        SQLValue value;
        std::optional<qint64> number;
    } cases[] = {
        {SQLValue::integer(std::numeric_limits<qint64>::min()), std::numeric_limits<qint64>::min()},
        {SQLValue::real(2.5), 3},
        {SQLValue::real(-2.5), -3},
        {SQLValue::real(2.4999), 2},
        {SQLValue::real(1e19), std::nullopt},
        {SQLValue::real(-9223372036854775808.0), std::numeric_limits<qint64>::min()},
        {SQLValue::real(9223372036854775808.0), std::nullopt},
        {SQLValue::real(notANumber), std::nullopt},
        {SQLValue::real(infinity), std::nullopt},
        {SQLValue::text(u"12.6"_s), 13},
        {SQLValue::text(u"+7"_s), 7},
        {SQLValue::text(u"-7"_s), -7},
        {SQLValue::text(u"007"_s), 7},
        {SQLValue::text(u"9223372036854775807"_s), std::numeric_limits<qint64>::max()},
        {SQLValue::text(u"-9223372036854775808"_s), std::numeric_limits<qint64>::min()},
        // The integer parse overflows; as a double it rounds to 2^63, out of range.
        {SQLValue::text(u"9223372036854775808"_s), std::nullopt},
        {SQLValue::text(u"1e3"_s), 1000},
        {SQLValue::text(u"+1.5"_s), 2},
        {SQLValue::text(u"1e400"_s), std::nullopt},
        {SQLValue::text(u"nan"_s), std::nullopt},
        {SQLValue::text(u"inf"_s), std::nullopt},
        {SQLValue::text(u"abc"_s), std::nullopt},
        {SQLValue::text({}), std::nullopt},
        {SQLValue::text(u"+"_s), std::nullopt},
        {SQLValue::text(u"-"_s), std::nullopt},
        {SQLValue::text(u"+-5"_s), std::nullopt},
        {SQLValue::text(u"++5"_s), std::nullopt},
        {SQLValue::text(u" 5"_s), std::nullopt},
        {SQLValue::text(u"5 "_s), std::nullopt},
        {SQLValue::text(u"0x10"_s), std::nullopt},
        {SQLValue::text(u"\u0663\u0664"_s), std::nullopt}, // Arabic-Indic 34
        {SQLValue::text(u"\uFF15"_s), std::nullopt}, // fullwidth 5
        {SQLValue::text(u"5"_s + QChar(0) + u"1"), std::nullopt},
        {SQLValue::bytes("5"), std::nullopt},
        {SQLValue(), std::nullopt},
        {SQLValue::boolean(true), 1},
        {SQLValue::boolean(false), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.display().toStdString());
        EXPECT_EQ(c.value.int64(), c.number);
    }
}

TEST(SQLResult, HasRowsWhenItHasColumns)
{
    // A query that found nothing still has columns and so counts as having rows, while an update
    // with 5 affected rows does not.
    SQLResult empty;
    empty.columns = {{u"id"_s, u"int"_s}};
    EXPECT_TRUE(empty.hasRows());
    SQLResult update;
    update.affectedRows = 5;
    EXPECT_FALSE(update.hasRows());
}

TEST(SQLResult, NaNCellMakesAResultDifferFromItsOwnCopy)
{
    SQLResult result;
    result.columns = {{u"x"_s, u"double"_s}};
    result.rows = {{SQLValue::real(1)}};
    const SQLResult copy = result;
    EXPECT_EQ(result, copy);
    result.rows = {{SQLValue::real(notANumber)}};
    const SQLResult nanCopy = result;
    EXPECT_NE(result, nanCopy);
    // Puts back the rows that the first copy has, so that truncated is the only difference left.
    result.rows = {{SQLValue::real(1)}};
    result.truncated = true;
    EXPECT_NE(result, copy);
}

TEST(SQLError, DescribesEachCaseForTheUser)
{
    // A server code is appended in parentheses whenever one is given, even an empty one, which
    // yields "odd ()". The host in notEncrypted goes into the sentence untrimmed.
    const struct {
        SQLError error;
        QString text;
    } cases[] = {
        {SQLError::connection(u"refused"_s), u"Connection failed: refused"_s},
        {SQLError::authentication(u"bad password"_s), u"Login refused: bad password"_s},
        {SQLError::server(u"no such table: t"_s), u"no such table: t"_s},
        {SQLError::server(u"syntax error"_s, u"42601"_s), u"syntax error (42601)"_s},
        {SQLError::server(u"odd"_s, u""_s), u"odd ()"_s},
        {SQLError::protocolViolation(u"DataRow without a RowDescription"_s),
            u"Protocol error: DataRow without a RowDescription"_s},
        {SQLError::unsupported(u"COPY"_s), u"Not supported: COPY"_s},
        {SQLError::notEncrypted(u" db.example "_s),
            u" db.example  does not offer encryption, so the password would travel unprotected. Nothing was sent. "
            u"Connect from the list to decide, or set TLS to Off for this connection."_s},
        {SQLError::cancelled(), u"Cancelled."_s},
        {SQLError::timeout(), u"Timed out."_s},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.error.description(), c.text);
        EXPECT_STREQ(c.error.what(), c.text.toUtf8().constData());
    }
}

TEST(SQLError, ComparesCaseAndPayload)
{
    EXPECT_EQ(SQLError::server(u"m"_s, u"1"_s), SQLError::server(u"m"_s, u"1"_s));
    EXPECT_NE(SQLError::server(u"m"_s, u"1"_s), SQLError::server(u"m"_s));
    EXPECT_NE(SQLError::connection(u"m"_s), SQLError::authentication(u"m"_s));
    EXPECT_NE(SQLError::notEncrypted(u"a"_s), SQLError::notEncrypted(u"b"_s));
    // message() gives the bare payload, not the sentence that description() builds around it.
    EXPECT_EQ(SQLError::notEncrypted(u"a"_s).message(), u"a"_s);
}
