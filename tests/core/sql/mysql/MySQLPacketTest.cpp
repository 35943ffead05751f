/*
 * Feeds hand-built bytes to the MySQL packet code and compares what comes out, with no socket
 * involved. The tests go from the outside in: framing cuts payloads into packets and back, the
 * reader and writer handle numbers and length-prefixed strings, and the OK, ERR, greeting and
 * column parsers are checked above them. Failing input goes through a helper that turns the thrown
 * error into text, so a table can state exactly which read ran out. The last test carries wire
 * text through a column definition into a row store and compares the typed value.
 */
#include "core/sql/mysql/MySQLPacket.h"
#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLColumn.h"
#include "core/sql/mysql/MySQLGreeting.h"
#include "support/MySQLPayloads.h"
#include "support/PrintQString.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// Takes ints so that bytes above 127 need no cast at the call. Each value is cut to its low eight
// bits, so it should lie between 0 and 255.
QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

// The protocol violation's text that `parse` throws, or "(none)".
QString violationOf(const std::function<void()>& parse)
{
    // An error of another kind gets a prefix, so that the expected text with the wrong kind still
    // fails the comparison.
    try {
        parse();
    } catch (const SQLError& error) {
        return error.kind() == SQLError::Kind::protocolViolation ? error.message() : u"(other) "_s + error.message();
    }
    return u"(none)"_s;
}

} // namespace

TEST(MySQLFraming, PayloadsSplitAtTheLargestPacketAndSequencesWrap)
{
    struct Case {
        qsizetype size;
        quint8 sequence;
        QList<qsizetype> packets;
    };
    // A packet of 0xFFFFFF bytes tells the receiver that more follows, so a payload of exactly
    // that size needs an empty packet after it. Starting at 255, its two packets carry the numbers
    // 255 and 0, and the counter ends at 1. An empty payload still takes one packet.
    const Case cases[] = {
        {0, 0, {0}},
        {5, 255, {5}},
        {0xFFFFFF, 255, {0xFFFFFF, 0}},
        {0xFFFFFF + 1, 7, {0xFFFFFF, 1}},
    };
    for (const Case& c : cases) {
        const QByteArray payload(c.size, 'p');
        quint8 sequence = c.sequence;
        // The counter is passed by reference and comes back as the number of the next packet.
        const QByteArray framed = MySQLFraming::packets(payload, sequence);
        // The cast wraps as the wire byte does: 255 + 1 becomes 0.
        EXPECT_EQ(sequence, quint8(c.sequence + c.packets.size())) << c.size;
        QByteArrayView rest = framed;
        QByteArray joined;
        for (qsizetype i = 0; i < c.packets.size(); ++i) {
            const std::optional<MySQLFraming::Packet> packet = MySQLFraming::splitPacket(rest);
            ASSERT_TRUE(packet);
            EXPECT_EQ(packet->payload.size(), c.packets[i]);
            EXPECT_EQ(packet->sequence, quint8(c.sequence + i));
            joined += packet->payload;
            // The consumed count covers the header as well as the payload; otherwise the next
            // round would start inside this packet, and nothing would be left to prove empty
            // below.
            rest = rest.sliced(packet->consumed);
        }
        EXPECT_TRUE(rest.isEmpty());
        EXPECT_EQ(joined, payload);
    }
    // A header that promises five bytes with two present, and a header of three bytes out of four,
    // are both "not yet" rather than errors, since the rest may still arrive.
    EXPECT_FALSE(MySQLFraming::splitPacket(bytesOf({5, 0, 0, 0, 'a', 'b'})));
    EXPECT_FALSE(MySQLFraming::splitPacket(bytesOf({5, 0, 0})));
}

TEST(MySQLReader, RunningOutAndForbiddenLengthsAreNamed)
{
    // FE introduces a length of eight bytes, lowest first, so 80 in the last one means 2^63. That
    // is one more than a signed 64-bit size can hold and would turn negative if converted.
    const QByteArray huge63 = bytesOf({0xFE, 0, 0, 0, 0, 0, 0, 0, 0x80, 'x'});
    // As a signed number this length would be -1, which slips under a plain "longer than what is
    // left" comparison.
    const QByteArray huge64 = bytesOf({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'x'});
    // The text names the read that failed, not just the fact. FC announces a two-byte length, so
    // with one byte behind it the failing read is int16. FB and FF are refused as lengths before
    // anything else is read, and the two huge lengths must be reported unsigned.
    const struct {
        QByteArray bytes;
        std::function<void(MySQLReader&)> read;
        QString error;
    } cases[] = {
        {{}, [](MySQLReader& r) { r.u8(); }, u"packet ends early (reading u8)"_s},
        {bytesOf({1, 2, 3}), [](MySQLReader& r) { r.uint(4); }, u"packet ends early (reading int32)"_s},
        {bytesOf({0xFC, 1}), [](MySQLReader& r) { r.lenenc(); }, u"packet ends early (reading int16)"_s},
        {bytesOf({1}), [](MySQLReader& r) { r.skip(2); }, u"packet ends early (reading skip 2)"_s},
        {bytesOf({1}), [](MySQLReader& r) { r.bytes(3); }, u"packet ends early (reading 3 bytes)"_s},
        {bytesOf({0xFB}), [](MySQLReader& r) { r.lenenc(); }, u"NULL where a length was expected"_s},
        {bytesOf({0xFF}), [](MySQLReader& r) { r.lenencBytesOrNull(); }, u"0xFF where a length was expected"_s},
        {bytesOf({3, 'a'}), [](MySQLReader& r) { r.lenencBytesOrNull(); },
            u"packet ends early (reading string of 3)"_s},
        {huge63, [](MySQLReader& r) { r.lenencBytesOrNull(); },
            u"packet ends early (reading string of 9223372036854775808)"_s},
        {huge64, [](MySQLReader& r) { r.lenencBytesOrNull(); },
            u"packet ends early (reading string of 18446744073709551615)"_s},
    };
    for (const auto& c : cases) {
        MySQLReader reader(c.bytes);
        EXPECT_EQ(violationOf([&] { c.read(reader); }), c.error);
    }
    // The same FB that is an error for a plain length is a valid NULL where a value may be
    // missing, and must stay distinct from an empty string.
    MySQLReader nullValue(bytesOf({0xFB}));
    EXPECT_EQ(nullValue.lenencBytesOrNull(), std::nullopt);
}

TEST(MySQLWriter, LengthsTakeTheShortestFormThatIsNotNULL)
{
    // One byte serves up to 250, because 251 is FB, the NULL mark. From 251 on, FC takes two
    // bytes, from 0x10000 FD takes three, and from 0x1000000 FE takes eight; each number sits on
    // the first or last value of its form.
    const struct {
        quint64 value;
        QByteArray wire;
    } cases[] = {
        {250, bytesOf({250})},
        {251, bytesOf({0xFC, 251, 0})},
        {0xFFFF, bytesOf({0xFC, 0xFF, 0xFF})},
        {0x10000, bytesOf({0xFD, 0, 0, 1})},
        {0x1000000, bytesOf({0xFE, 0, 0, 0, 1, 0, 0, 0, 0})},
    };
    for (const auto& c : cases) {
        MySQLWriter writer;
        writer.lenenc(c.value);
        EXPECT_EQ(writer.bytes(), c.wire) << c.value;
        // Reading the bytes back ties the two classes together, so a form changed in one of them
        // alone is noticed.
        MySQLReader reader(writer.bytes());
        EXPECT_EQ(reader.lenenc(), c.value);
    }
}

TEST(MySQLPackets, OKAndERR)
{
    // An OK packet may end after its two counts; status, warnings and text then stay zero and
    // empty.
    const MySQLOK shortOK = MySQLOK::parse(bytesOf({0, 3, 4}));
    EXPECT_EQ(shortOK, (MySQLOK {3, 4, 0, 0, {}}));
    // The status is read low byte first: 08 02 is 0x0208.
    const MySQLOK full = MySQLOK::parse(QByteArray(bytesOf({0, 1, 0, 0x08, 0x02, 1, 0}) + "Rows matched: 1"));
    EXPECT_EQ(full, (MySQLOK {1, 0, 0x0208, 1, u"Rows matched: 1"_s}));

    // 15 04 is 0x0415, error 1045.
    const QByteArray header = bytesOf({0xFF, 0x15, 0x04});
    EXPECT_EQ(MySQLServerError::parse(QByteArray(header + "#28000Access denied")),
        (MySQLServerError {1045, u"28000"_s, u"Access denied"_s}));
    EXPECT_EQ(MySQLServerError::parse(QByteArray(header + "Access denied")),
        (MySQLServerError {1045, {}, u"Access denied"_s}));
    // A state is "#" and five characters. With only four behind the "#" there is none, and the
    // whole rest counts as the message.
    EXPECT_EQ(MySQLServerError::parse(QByteArray(header + "#2800")), (MySQLServerError {1045, {}, u"#2800"_s}));

    // Number and state are joined with a slash, and the number stands alone without a state. Error
    // 1317 becomes a cancellation and drops the server's text.
    EXPECT_EQ((MySQLServerError {1064, u"42000"_s, u"syntax"_s}).asSQLError(),
        SQLError::server(u"syntax"_s, u"1064/42000"_s));
    EXPECT_EQ((MySQLServerError {1045, {}, u"no"_s}).asSQLError(), SQLError::server(u"no"_s, u"1045"_s));
    EXPECT_EQ((MySQLServerError {1317, u"70100"_s, u"interrupted"_s}).asSQLError(), SQLError::cancelled());
}

namespace {

// A protocol-10 greeting, up to the field `cut` (0: whole) and with `dataLength` as field 10.
QByteArray greetingBytes(int dataLength = 21, quint32 capabilities = 0x81FF8FFF)
{
    // The nonce travels in two parts, eight letters here and twelve further down, each followed by
    // a NUL.
    QByteArray out = bytesOf({10}) + "10.11.5-MariaDB" + '\0' + bytesOf({7, 0, 0, 0}) + "abcdefgh" + '\0';
    // The capabilities are split as well: 0x81FF8FFF sends FF 8F here and FF 81 after the
    // character set and the status.
    out += bytesOf({int(capabilities & 0xFF), int((capabilities >> 8) & 0xFF)});
    // The default data length of 21 counts both nonce parts and the closing NUL: 8 + 12 + 1.
    out += bytesOf({45, 0x02, 0x00, int((capabilities >> 16) & 0xFF), int(capabilities >> 24), dataLength});
    out += QByteArray(10, '\0');
    out += "ijklmnopqrst" + QByteArray(1, '\0');
    out += "mysql_native_password" + QByteArray(1, '\0');
    return out;
}

} // namespace

TEST(MySQLGreeting, FieldsScrambleAndCuts)
{
    const MySQLGreeting whole = MySQLGreeting::parse(greetingBytes());
    EXPECT_EQ(whole.serverVersion, u"10.11.5-MariaDB"_s);
    EXPECT_EQ(whole.connectionID, 7u);
    // The parts are joined and the closing NUL is dropped, leaving 20 bytes.
    EXPECT_EQ(whole.scramble, "abcdefghijklmnopqrst");
    EXPECT_EQ(whole.capabilities, 0x81FF8FFFu);
    EXPECT_EQ(whole.status, 0x0002);
    EXPECT_EQ(whole.authPlugin, u"mysql_native_password"_s);

    // Data length 0 reads up to 13 bytes anyway; without CLIENT_SECURE_CONNECTION no second part.
    EXPECT_EQ(MySQLGreeting::parse(greetingBytes(0)).scramble, "abcdefghijklmnopqrst");
    // A length of 255 claims more than the greeting holds. Parsing must not throw, and only the 20
    // bytes of the real nonce are compared.
    EXPECT_EQ(MySQLGreeting::parse(greetingBytes(255)).scramble.left(20), "abcdefghijklmnopqrst");
    // 0x81FF0FFF differs from the default in bit 0x8000 alone, the one that announces the second
    // part.
    EXPECT_EQ(MySQLGreeting::parse(greetingBytes(21, 0x81FF0FFF)).scramble, "abcdefgh");

    // Ending after the low capability bits is an old server's whole greeting.
    const qsizetype lowEnd = 1 + 16 + 4 + 9 + 2;
    // The sum is 32 bytes: version byte, 15 characters and NUL, connection ID, eight nonce bytes
    // and NUL, and the low capabilities. The upper half never arrives, so it reads as zero.
    const MySQLGreeting old = MySQLGreeting::parse(greetingBytes().left(lowEnd));
    EXPECT_EQ(old.scramble, "abcdefgh");
    EXPECT_EQ(old.capabilities, 0x8FFFu);
    EXPECT_TRUE(old.authPlugin.isEmpty());

    // Each cut lands inside a known field. At 19 bytes, two of the ID's four are there; at lowEnd
    // + 1 the character set is read and the status is missing; at lowEnd + 5 the data length is
    // missing; at lowEnd + 15 nine of the ten filler bytes are there. One byte past lowEnd already
    // makes the longer form binding.
    const struct {
        qsizetype cut;
        QString error;
    } cuts[] = {
        {0, u"packet ends early (reading u8)"_s},
        {1 + 16 + 2, u"packet ends early (reading int32)"_s},
        {1 + 16 + 4 + 3, u"packet ends early (reading 8 bytes)"_s},
        {1 + 16 + 4 + 8, u"packet ends early (reading skip 1)"_s},
        {lowEnd - 1, u"packet ends early (reading int16)"_s},
        {lowEnd + 1, u"packet ends early (reading int16)"_s},
        {lowEnd + 5, u"packet ends early (reading u8)"_s},
        {lowEnd + 6 + 9, u"packet ends early (reading skip 10)"_s},
    };
    for (const auto& c : cuts)
        EXPECT_EQ(violationOf([&] { MySQLGreeting::parse(greetingBytes().left(c.cut)); }), c.error) << c.cut;
    // The version is judged before the fields behind it, so this text needs no NUL to get the
    // intended error.
    EXPECT_EQ(
        violationOf([] { MySQLGreeting::parse(QByteArray(bytesOf({9}) + "5.0")); }), u"handshake version 9, not 10"_s);
}

namespace {

// The defaults describe a signed text column; a case names just what it changes. Character set 63
// marks binary data.
MySQLColumnDefinition column(int type, int charset = 45, int flags = 0, quint32 length = 11)
{
    return MySQLColumnDefinition {u"c"_s, quint16(charset), length, quint8(type), quint16(flags)};
}

} // namespace

TEST(MySQLColumnDefinition, ParsesAndCuts)
{
    EXPECT_EQ(MySQLColumnDefinition::parse(test::columnPayload(test::lenencString("total"), 63, 20, 8, 0x20)),
        (MySQLColumnDefinition {u"total"_s, 63, 20, 8, 0x20}));
    // A NULL in place of the name is taken as an empty name rather than refused.
    EXPECT_EQ(MySQLColumnDefinition::parse(test::columnPayload(bytesOf({0xFB}), 45, 1, 3, 0)).name, QString());
    const QByteArray whole = test::columnPayload(test::lenencString("n"), 45, 1, 3, 0);
    // The last six bytes are type (1), flags (2), decimals (1) and filler (2), so the type is the
    // first read that finds nothing.
    EXPECT_EQ(violationOf([&] { MySQLColumnDefinition::parse(whole.left(whole.size() - 6)); }),
        u"packet ends early (reading u8)"_s);
}

TEST(MySQLColumnDefinition, TypeNames)
{
    // The type number alone doesn't decide. Character set 63 turns 252, 253 and 254 into their
    // binary names, flags 0x100 and 0x800 turn 254 into enum and set, and 0x20 adds "unsigned" to
    // a number but not to a datetime. An unknown number is shown as it is.
    const struct {
        MySQLColumnDefinition column;
        QString name;
    } cases[] = {
        {column(3, 45, 0x20), u"int unsigned"_s},
        {column(246), u"decimal"_s},
        {column(253, 63), u"varbinary"_s},
        {column(253), u"varchar"_s},
        {column(252, 63), u"blob"_s},
        {column(252), u"text"_s},
        {column(254, 45, 0x100), u"enum"_s},
        {column(254, 45, 0x800), u"set"_s},
        {column(254, 63), u"binary"_s},
        {column(254), u"char"_s},
        {column(12, 45, 0x20), u"datetime"_s},
        {column(200), u"type 200"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.column.typeName(), c.name) << c.name.toStdString();
}

TEST(MySQLColumnDefinition, ValuesByType)
{
    // A number is converted when its whole text fits, and otherwise kept as text so that nothing
    // is lost: 18446744073709551615 exceeds a signed 64-bit integer, and "1.5x" has a tail.
    // Decimals stay text to keep 12.50 from becoming 12.5. A bit column is a boolean at length 1
    // and bytes beyond that. The byte FF is kept in a binary column and becomes U+FFFD in a text
    // column, where it isn't valid UTF-8.
    const struct {
        MySQLColumnDefinition column;
        std::optional<QByteArray> wire;
        SQLValue value;
    } cases[] = {
        {column(8), "-9223372036854775808", SQLValue::integer(INT64_MIN)},
        {column(8, 63, 0x20), "18446744073709551615", SQLValue::text(u"18446744073709551615"_s)},
        {column(3), "+12", SQLValue::integer(12)},
        {column(3), "", SQLValue::text({})},
        {column(3), " 1", SQLValue::text(u" 1"_s)},
        {column(3), "+-1", SQLValue::text(u"+-1"_s)},
        {column(1, 63, 0, 1), "1", SQLValue::integer(1)},
        {column(5), "1.5e3", SQLValue::real(1500)},
        {column(5), "1.5x", SQLValue::text(u"1.5x"_s)},
        {column(246), "12.50", SQLValue::text(u"12.50"_s)},
        {column(16, 63, 0, 1), QByteArray(1, '\x01'), SQLValue::boolean(true)},
        {column(16, 63, 0, 1), QByteArray(), SQLValue::boolean(false)},
        {column(16, 63, 0, 8), QByteArray(1, '\x05'), SQLValue::bytes(QByteArray(1, '\x05'))},
        {column(253, 63), "\xff", SQLValue::bytes("\xff")},
        {column(253), "\xff", SQLValue::text(u"\uFFFD"_s)},
        {column(255, 63), "geo", SQLValue::bytes("geo")},
        {column(254, 45, 0x100), "two", SQLValue::text(u"two"_s)},
        {column(3), std::nullopt, SQLValue()},
    };
    for (const auto& c : cases) {
        // An absent value must reach the column as an absent view; an empty view is the empty
        // string, or false for a bit.
        const std::optional<QByteArrayView> view = c.wire ? std::optional<QByteArrayView>(*c.wire) : std::nullopt;
        SQLRows rows(1);
        c.column.addValue(rows, view);
        EXPECT_EQ(rows.at(0, 0), c.value)
            << c.column.typeName().toStdString() << " " << c.wire.value_or("NULL").toStdString();
    }
}
