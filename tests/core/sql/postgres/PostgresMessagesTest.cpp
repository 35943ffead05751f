/*
 * Checks the PostgreSQL wire format in memory, in both directions. Received bytes go through a
 * frame buffer that cuts them into typed messages, a reader that takes fields from one body, and
 * decoders that turn notices, command tags and column text into values. Outgoing messages are
 * compared byte for byte. Broken input has to end in a protocol violation, which violationOf turns
 * into text, except for column values that do not parse, which stay text.
 */
#include "core/sql/postgres/PostgresMessages.h"
#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresType.h"
#include "support/PrintQString.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Both directions share one framing, so the frontend's encoder can also build server messages: a
// type byte, then a length that counts itself and the body but not the type.
QByteArray framed(char type, const QByteArray& body)
{
    return PostgresFrontend::message(type, body);
}

QByteArray lengthOnly(char type, quint32 length)
{
    QByteArray out(1, type);
    // Writes the length big-endian, and the cast keeps the low eight bits of each shift:
    // 1073741825 becomes 40 00 00 01.
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char(length >> shift));
    return out;
}

QString violationOf(const std::function<void()>& action)
{
    // Gives the bare message without the "Protocol error: " prefix. An SQLError of another kind is
    // marked "other: ", so the right words with the wrong kind still fail the comparison.
    try {
        action();
    } catch (const SQLError& error) {
        return error.kind() == SQLError::Kind::protocolViolation ? error.message() : u"other: "_s + error.message();
    }
    return u"(no error)"_s;
}

} // namespace

TEST(PostgresFrameBuffer, WaitsForWholeMessagesAndSplitsChunks)
{
    PostgresFrameBuffer frames;
    const QByteArray ready = framed('Z', "I");
    // Four bytes stop inside the length field, and the fifth completes it with the body still to
    // come. A next() that returns nothing has to leave the bytes in place, which pending()
    // confirms.
    frames.append(ready.first(4));
    EXPECT_FALSE(frames.next());
    frames.append(ready.sliced(4, 1));
    EXPECT_FALSE(frames.next()); // five bytes of a six-byte message
    EXPECT_EQ(frames.pending(), 5);
    // One chunk brings the last byte of the first message and two whole ones, so next() is called
    // until it has nothing more to give.
    frames.append(ready.sliced(5) + framed('C', "SELECT 1\0"_ba) + framed('I', {}));
    auto first = frames.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, 'Z');
    EXPECT_EQ(first->body, "I");
    auto second = frames.next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, "SELECT 1\0"_ba);
    // A message without a body is still a message: the optional is set and its body is empty.
    auto empty = frames.next();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->type, 'I');
    EXPECT_TRUE(empty->body.isEmpty());
    EXPECT_FALSE(frames.next());
}

// A bad length fails before its body arrives; 1 GiB itself is allowed.
TEST(PostgresFrameBuffer, LengthsOutsideTheBoundsFailAtOnce)
{
    // A length counts its own four bytes, so 3 is too small, and 1073741825 is one above 2^30.
    // 0xFFFFFFFF has to be reported as 4294967295 and not -1, and type byte E9 is shown as its
    // Latin-1 character.
    const struct {
        char type;
        quint32 length;
        QString error;
    } cases[] = {
        {'D', 3, u"message 'D' claims 3 bytes"_s},
        {'D', 1073741825, u"message 'D' claims 1073741825 bytes"_s},
        {char(0xE9), 0xFFFFFFFF, u"message '\u00E9' claims 4294967295 bytes"_s},
        {'D', 1073741824, u"(no error)"_s},
    };
    for (const auto& c : cases) {
        PostgresFrameBuffer frames;
        frames.append(lengthOnly(c.type, c.length));
        EXPECT_EQ(violationOf([&] { EXPECT_FALSE(frames.next()); }), c.error) << c.length;
    }
}

TEST(PostgresReader, NeverReadsPastTheBody)
{
    const QByteArray body = "ab\0\x01\x02"_ba;
    PostgresReader reader(body, 'T');
    EXPECT_EQ(reader.cString(), "ab");
    EXPECT_EQ(reader.int16(), 0x0102);
    // Both bytes after the string's zero are used up by now, so the next field fails. The type
    // letter given to the reader serves only to name the message in the error.
    EXPECT_EQ(violationOf([&] { reader.int16(); }), u"message 'T' is shorter than its fields"_s);
    PostgresReader noZero("abc"_ba, 'S');
    EXPECT_EQ(violationOf([&] { noZero.cString(); }), u"message 'S' is shorter than its fields"_s);
    // A negative count is refused too and must not move the position backwards.
    EXPECT_EQ(violationOf([&] { reader.bytes(-1); }), u"message 'T' is shorter than its fields"_s);
}

TEST(PostgresNoticeFields, TextJoinsMessageDetailHintAndPosition)
{
    // An empty detail is left out, but an empty position still prints its brackets. A severity
    // alone gives "unknown error". Of two M fields the last counts, unlike SCRAM attributes, where
    // the first does.
    const struct {
        QByteArray body;
        QString text;
    } cases[] = {
        {"Mx\0D\0Hh\0\0"_ba, u"x Hint: h"_s},
        {"Sfoo\0\0"_ba, u"unknown error"_s},
        {"Mbad\0Dmore\0P\0\0"_ba, u"bad (more) (at character )"_s},
        {"Mfirst\0Msecond\0P12\0\0"_ba, u"second (at character 12)"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostgresNoticeFields(c.body, 'N').text(), c.text);
    EXPECT_EQ(PostgresNoticeFields("C28P01\0\0"_ba, 'E')['C'], u"28P01"_s);
    // Fields end with a lone zero byte. The four bodies lack that byte, the string's own zero, the
    // whole string, and everything.
    for (const QByteArray& cut : {"Mx\0"_ba, "Mx"_ba, "M"_ba, QByteArray()})
        EXPECT_EQ(violationOf([&] { PostgresNoticeFields(cut, 'E'); }), u"message 'E' is shorter than its fields"_s)
            << cut.toStdString();
}

TEST(PostgresCommandTag, CommandAndRowCount)
{
    // The count is the last word, so "INSERT 0 5" gives 5 and not 0. A last word that is no
    // number, or one too large for qint64, gives no count rather than zero.
    const struct {
        QString tag;
        QString command;
        std::optional<qint64> rows;
    } cases[] = {
        {u"INSERT 0 5"_s, u"INSERT"_s, 5},
        {u"SELECT 3"_s, u"SELECT"_s, 3},
        {u"CREATE TABLE"_s, u"CREATE"_s, std::nullopt},
        {u"BEGIN"_s, u"BEGIN"_s, std::nullopt},
        {u""_s, u""_s, std::nullopt},
        {u"  UPDATE   +7 "_s, u"UPDATE"_s, 7},
        {u"DELETE 99999999999999999999"_s, u"DELETE"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const PostgresCommandTag tag(c.tag);
        EXPECT_EQ(tag.command, c.command) << c.tag.toStdString();
        EXPECT_EQ(tag.rows, c.rows) << c.tag.toStdString();
    }
}

TEST(PostgresFrontend, MessagesByteForByte)
{
    EXPECT_EQ(PostgresFrontend::terminate(), "X\0\0\0\x04"_ba);
    EXPECT_EQ(PostgresFrontend::sslRequest(), "\0\0\0\x08\x04\xD2\x16\x2F"_ba);
    EXPECT_EQ(PostgresFrontend::cancelRequest(1234, "KEY!"), "\0\0\0\x10\x04\xD2\x16\x2E\0\0\x04\xD2KEY!"_ba);
    const QByteArray body
        = "\0\x03\0\0user\0ann\0application_name\0Quondeck\0client_encoding\0UTF8\0DateStyle\0ISO\0\0"_ba;
    const QByteArray startup = PostgresFrontend::startup(
        {{"user", "ann"}, {"application_name", "Quondeck"}, {"client_encoding", "UTF8"}, {"DateStyle", "ISO"}});
    // Startup messages have no type byte, hence nullopt. The length is 4 + 75 body bytes = 79, or
    // 0x4F.
    EXPECT_EQ(startup, PostgresFrontend::message(std::nullopt, body));
    EXPECT_EQ(startup.first(4), "\0\0\0\x4F"_ba);
    EXPECT_EQ(PostgresFrontend::query("SELECT 1"), "Q\0\0\0\x0DSELECT 1\0"_ba);
    // The length is 12: four for itself, two for "M" and its zero, four for the inner length and
    // two for the data. The expected literal is split because "\x02ab" would be read as one hex
    // escape.
    EXPECT_EQ(PostgresFrontend::saslInitialResponse("M", "ab"),
        "p\0\0\0\x0CM\0\0\0\0\x02"
        "ab"_ba);
}

TEST(PostgresType, NamesByOID)
{
    EXPECT_EQ(PostgresType::name(1043), u"varchar"_s);
    EXPECT_EQ(PostgresType::name(5069), u"xid8"_s);
    EXPECT_EQ(PostgresType::name(16384), u"16384"_s);
}

TEST(PostgresType, TextValuesByType)
{
    // Text that does not fit its type is kept as text, so nothing is lost: one above the qint64
    // maximum, a leading space, "yes" for a boolean, an odd hex digit. Numeric stays text on
    // purpose of its scale, so "1.50" keeps its zero. Invalid UTF-8 becomes U+FFFD.
    const struct {
        QByteArray text;
        quint32 oid;
        SQLValue value;
    } cases[] = {
        {"42", 23, SQLValue::integer(42)},
        {"-9223372036854775808", 20, SQLValue::integer(std::numeric_limits<qint64>::min())},
        {"9223372036854775808", 20, SQLValue::text(u"9223372036854775808"_s)},
        {"+7", 21, SQLValue::integer(7)},
        {" 7", 21, SQLValue::text(u" 7"_s)},
        {"", 23, SQLValue::text({})},
        {"1.50", 1700, SQLValue::text(u"1.50"_s)},
        {"t", 16, SQLValue::boolean(true)},
        {"f", 16, SQLValue::boolean(false)},
        {"yes", 16, SQLValue::text(u"yes"_s)},
        {"1e+30", 700, SQLValue::real(1e30)},
        {"-Infinity", 701, SQLValue::real(-INFINITY)},
        {" 1", 701, SQLValue::text(u" 1"_s)},
        {"1x", 701, SQLValue::text(u"1x"_s)},
        {"\\x0001ff", 17, SQLValue::bytes("\x00\x01\xFF"_ba)},
        {"a\\\\b\\001", 17, SQLValue::bytes("a\\b\x01"_ba)},
        {"\\x0", 17, SQLValue::text(u"\\x0"_s)},
        {"\xC3\xA9\xFF", 25, SQLValue::text(u"\u00E9\uFFFD"_s)},
    };
    // Read back as a grid reads it, from rows the values were added to.
    const auto decode = [](QByteArrayView text, quint32 oid) {
        SQLRows rows(1);
        PostgresType::add(rows, text, oid);
        return rows.at(0, 0);
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.text, c.oid), c.value) << c.text.toStdString();
    // NaN does not equal itself, so it cannot stand in the table and is tested by kind and isnan.
    const SQLValue nan = decode("NaN", 701);
    ASSERT_EQ(nan.kind(), SQLValue::Kind::real);
    EXPECT_TRUE(std::isnan(std::get<double>(nan.payload())));
}

TEST(PostgresType, ByteaForms)
{
    // Text starting with "\x" is read as hex, other text as plain bytes with octal escapes of
    // three digits. "\400" would be 256 and does not fit a byte. Nullopt means malformed, which
    // differs from the empty array that "\x" and "" give.
    const struct {
        QByteArray text;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"\\x", QByteArray()},
        {"", QByteArray()},
        {"\\xAbCd", "\xAB\xCD"_ba},
        {"\\xag", std::nullopt},
        {"\\377\\000", "\xFF\x00"_ba},
        {"\\400", std::nullopt},
        {"\\38", std::nullopt},
        {"ab\\", std::nullopt},
        {"ab\\12", std::nullopt},
        {"\\q", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostgresType::decodeBytea(c.text), c.bytes) << c.text.toStdString();
}
