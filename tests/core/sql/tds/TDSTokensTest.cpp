/*
 * Checks the parser for single TDS tokens against bytes written out by hand. Each parse has one of
 * three outcomes, which parseOne() folds into a Parsed: a token, a request for bytes up to some
 * position, or an error text. The reader's final offset is kept as well, because a token that is
 * incomplete or malformed must leave the reader at its start. The parser remembers the last column
 * metadata, so tests about rows pass one parser through several calls.
 */
#include "core/sql/tds/TDSTokens.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"
#include "support/TDSFixtures.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// What parsing one token at the start of `bytes` gives: the token, or the
// position asked for, or the error's text.
struct Parsed {
    // Unset when parsing threw; then either `upTo` or `failure` tells why.
    std::optional<TDSToken> token;
    qint64 offset = 0;
    // Counted from the start of the bytes, so it is the length the buffer must reach before
    // parsing is tried again.
    std::optional<qint64> upTo;
    QString failure;
};

// Reuses the caller's parser, so column metadata parsed in one call shapes the rows of the next.
// With `decode` false, row values are passed over instead of turned into SQLValues.
Parsed parseOne(TDSTokenParser& parser, const QByteArray& bytes, bool decode = true)
{
    Parsed out;
    TDSReader reader {bytes, 0};
    try {
        out.token = parser.parse(reader, decode);
    } catch (const TDSNeedMore& more) {
        out.upTo = more.upTo;
    } catch (const SQLError& error) {
        out.failure = error.message();
    }
    // Read after the catch blocks, so that it also shows where a failed parse left the reader.
    out.offset = reader.offset;
    return out;
}

// Starts with a fresh parser, which knows no columns; use it for tokens that do not depend on
// earlier ones.
Parsed parseOne(const QByteArray& bytes)
{
    TDSTokenParser parser;
    return parseOne(parser, bytes);
}

QByteArray bytesOf(const char* text)
{
    return QByteArray::fromHex(text);
}

} // namespace

TEST(TDSTokens, ShortTokensAskForTheirWholeLength)
{
    const QByteArray done = tds::done(0x10, 3);
    struct Case {
        const char* name;
        QByteArray bytes;
        // DONE needs 13 bytes: type 1, status 2, command 2, count 8. The cut ERROR still has its
        // length field, so its full size is known. The cut row has 5 bytes and needs 6: the token
        // type, the length byte 04 and four bytes of int.
        qint64 upTo;
    } cases[] = {
        {"empty buffer", {}, 1},
        {"DONE with 11 of 13 bytes", done.first(11), 13},
        {"ERROR body cut", tds::error(208, u"x"_s).first(10), tds::error(208, u"x"_s).size()},
        {"row value cut", tds::row({bytesOf("04") + bytesOf("010203")}), 6},
    };
    for (const Case& c : cases) {
        TDSTokenParser parser;
        // The row case needs an int column to know how its value is framed; the other cases do not
        // use it.
        parseOne(parser, tds::columns({tds::column(tds::intN(), u"n"_s)}));
        const Parsed parsed = parseOne(parser, c.bytes);
        EXPECT_EQ(parsed.upTo, c.upTo) << c.name;
        // The offset stays at 0, so a second try with more bytes starts again at the token type.
        EXPECT_EQ(parsed.offset, 0) << c.name;
    }
    const Parsed whole = parseOne(done);
    ASSERT_TRUE(whole.token);
    EXPECT_EQ(whole.token->done, (TDSDone {TDSDone::Kind::done, 0x10, 0xC1, 3}));
    EXPECT_EQ(whole.offset, 13);
}

TEST(TDSTokens, MalformedTokensFailWithTheirText)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        // The US_VARCHAR case claims 255 characters although its 8-byte token is used up. 511 and
        // 32768 lie just outside the accepted packet sizes, and "4k" and "+4096" show that only
        // plain digits count as a number. Token 0x01 belongs to a class that carries no length, so
        // it cannot be skipped like other unknown tokens.
        QString failure;
    } cases[] = {
        {"LOGINACK of length 0", bytesOf("ad0000"), u"token shorter than its fields"_s},
        {"US_VARCHAR past its token",
            bytesOf("aa0800"
                    "d0000000"
                    "0110"
                    "ff00"),
            u"token shorter than its fields"_s},
        {"packet size 511", tds::packetSizeChange(u"511"_s), u"packet size \"511\""_s},
        {"packet size 32768", tds::packetSizeChange(u"32768"_s), u"packet size \"32768\""_s},
        {"packet size 4k", tds::packetSizeChange(u"4k"_s), u"packet size \"4k\""_s},
        {"packet size +4096", tds::packetSizeChange(u"+4096"_s), u"packet size \"+4096\""_s},
        {"7-byte descriptor", tds::envChange(8, bytesOf("07") + QByteArray(7, 1)),
            u"transaction descriptor of 7 bytes"_s},
        {"unknown token of the variable-count class", bytesOf("01"), u"unknown TDS token 0x01"_s},
        {"ALTMETADATA", bytesOf("88"), u"COMPUTE BY results"_s},
        {"ALTROW", bytesOf("d3"), u"COMPUTE BY results"_s},
        {"unknown data type", tds::columns({tds::column(bytesOf("99"), u"x"_s)}), u"unknown TDS data type 0x99"_s},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parseOne(c.bytes);
        EXPECT_EQ(parsed.failure, c.failure) << c.name;
        // The token type has been read by the time these errors are found, yet the reader must be
        // back at the start.
        EXPECT_EQ(parsed.offset, 0) << c.name;
    }
}

TEST(TDSTokens, UnknownTokensAreSkippedByTheirClass)
{
    struct Case {
        QByteArray bytes;
        // The length follows from bits of the token type. For fixed lengths, bits 2 and 3 give a
        // power of two: 0x3c has both set, 2^3 = 8 bytes, and 0x34 has only the lower one, 2^1 = 2
        // bytes. The closing ff lies past the token, so an offset one too large would show.
        // FEATUREEXTACK has no total length and is walked item by item to its own ff: 1 + 1 + 4 +
        // 2 + 1 = 9.
        qint64 offset;
    } cases[] = {
        {bytesOf("10"
                 "ff"),
            1}, // zero length
        {bytesOf("3c"
                 "0102030405060708"
                 "ff"),
            9}, // fixed length, 8 bytes
        {bytesOf("34"
                 "0102"
                 "ff"),
            3}, // fixed length, 2 bytes
        {bytesOf("a0"
                 "0300"
                 "010203"
                 "ff"),
            6}, // variable length
        {bytesOf("a4"
                 "0100"
                 "01"
                 "ff"),
            4}, // TABNAME
        {bytesOf("e4"
                 "01000000"
                 "01"
                 "ff"),
            6}, // SESSIONSTATE
        {bytesOf("ae"
                 "01"
                 "02000000"
                 "0102"
                 "ff"
                 "ff"),
            9}, // FEATUREEXTACK
    };
    for (const Case& c : cases) {
        const Parsed parsed = parseOne(c.bytes);
        ASSERT_TRUE(parsed.token) << c.bytes.toHex().constData();
        EXPECT_EQ(parsed.token->kind, TDSToken::Kind::ignored);
        EXPECT_EQ(parsed.token->tokenType, quint8(c.bytes[0]));
        EXPECT_EQ(parsed.offset, c.offset) << c.bytes.toHex().constData();
    }
}

TEST(TDSTokens, TokensReadTheirFields)
{
    const Parsed error = parseOne(tds::message(0xAA, 2627, u"duplicate key"_s, 1, 14, 3));
    ASSERT_TRUE(error.token);
    EXPECT_EQ(error.token->kind, TDSToken::Kind::error);
    EXPECT_EQ(error.token->message.text, u"duplicate key"_s);
    EXPECT_EQ(error.token->message.code(), u"Msg 2627, Level 14, State 1, Line 3"_s);

    const Parsed ack = parseOne(tds::loginAck(0x74000004));
    ASSERT_TRUE(ack.token);
    EXPECT_EQ(ack.token->tdsVersion, 0x74000004u);
    EXPECT_EQ(ack.token->program, u"Microsoft SQL Server"_s);

    struct Change {
        QByteArray bytes;
        // Numbers without a kind of their own, such as 13, become `other` and are still read to
        // their end.
        TDSEnvChange::Kind kind;
    } changes[] = {
        {tds::packetSizeChange(u"4096"_s), TDSEnvChange::Kind::packetSize},
        {tds::databaseChange(u"sales"_s), TDSEnvChange::Kind::database},
        {tds::envChange(7, bytesOf("00")), TDSEnvChange::Kind::collation},
        {tds::beginTransaction(0x0102030405060708), TDSEnvChange::Kind::beginTransaction},
        {tds::commitTransaction(1), TDSEnvChange::Kind::endTransaction},
        {tds::envChange(13, bytesOf("00")), TDSEnvChange::Kind::other},
    };
    for (const Change& c : changes) {
        const Parsed parsed = parseOne(c.bytes);
        ASSERT_TRUE(parsed.token) << qPrintable(parsed.failure);
        EXPECT_EQ(parsed.token->envChange.kind, c.kind) << c.bytes.toHex().constData();
        EXPECT_EQ(parsed.offset, c.bytes.size());
    }
    // These lines pick cases by their position in `changes`, so a new case belongs at the end of
    // the list.
    EXPECT_EQ(parseOne(changes[0].bytes).token->envChange.packetSize, 4096);
    EXPECT_EQ(parseOne(changes[1].bytes).token->envChange.name, u"sales"_s);
    // The new value has length 0, which means no collation, not a malformed one.
    EXPECT_EQ(parseOne(changes[2].bytes).token->envChange.collation, std::nullopt);
    EXPECT_EQ(parseOne(changes[3].bytes).token->envChange.descriptor, 0x0102030405060708u);
}

TEST(TDSTokens, RowsFollowTheLastColumnMetadata)
{
    TDSTokenParser parser;
    // A ROW before any COLMETADATA has no values.
    EXPECT_EQ(parseOne(parser, bytesOf("d1")).token->row, QList<SQLValue>());

    QList<QByteArray> nine;
    // Nine columns is the smallest count that pushes the NULL bitmap into a second byte.
    for (int i = 0; i < 9; ++i)
        nine << tds::column(tds::intN(1), u"c"_s + QString::number(i));
    ASSERT_TRUE(parseOne(parser, tds::columns(nine)).token);
    // NBCROW: bits 0 and 8 mark the first and the ninth NULL; they take no bytes.
    const QByteArray nbc = bytesOf("d2"
                                   "0101"
                                   "0101"
                                   "0102"
                                   "0103"
                                   "0104"
                                   "0105"
                                   "0106"
                                   "0107");
    // The token has 17 bytes: the type, 2 of bitmap, and seven values of a length byte and one
    // data byte. A NULL column that consumed bytes would shift the values after it.
    const Parsed row = parseOne(parser, nbc);
    ASSERT_TRUE(row.token && row.token->row);
    EXPECT_EQ(row.token->row->size(), 9);
    EXPECT_EQ(row.token->row->first(), SQLValue());
    EXPECT_EQ(row.token->row->at(1), SQLValue::integer(1));
    EXPECT_EQ(row.token->row->last(), SQLValue());
    EXPECT_EQ(row.offset, nbc.size());

    // Even without decoding, the bitmap and lengths must be followed, or the next token would
    // start at the wrong place.
    const Parsed skipped = parseOne(parser, nbc, false);
    EXPECT_EQ(skipped.token->row, std::nullopt);
    EXPECT_EQ(skipped.offset, nbc.size());

    // An NBCROW whose bitmap is too short asks for more.
    EXPECT_EQ(parseOne(parser, bytesOf("d201")).upTo, 3);

    // 0xFFFF columns empties the list; then a ROW has no values.
    EXPECT_EQ(parseOne(parser, bytesOf("81ffff")).token->columns, QList<TDSColumn>());
    // The nine columns from before must be gone, or this row would ask for a bitmap's or value's
    // worth of further bytes.
    EXPECT_EQ(parseOne(parser, bytesOf("d1")).token->row, QList<SQLValue>());
}

TEST(TDSTokens, AFailedTokenLeavesTheColumnsAsTheyWere)
{
    TDSTokenParser parser;
    parseOne(parser, tds::columns({tds::column(tds::intN(), u"n"_s)}));
    const QByteArray second = tds::columns({tds::column(tds::intN(), u"a"_s), tds::column(tds::intN(), u"b"_s)});
    // One byte short, the second list has its first column complete and its last one cut. The
    // parser must not install it, since the same token is parsed again when more bytes arrive.
    EXPECT_TRUE(parseOne(parser, second.first(second.size() - 1)).upTo);
    EXPECT_EQ(parser.columns().size(), 1);
}

TEST(TDSTokens, ManyColumnsAreReadWithoutReservingByTheCount)
{
    // 65,534 columns announced, one present: the parser asks for more and holds nothing for the rest.
    const QByteArray announced = bytesOf("81feff") + tds::column(tds::intN(), u"n"_s);
    const Parsed parsed = parseOne(announced);
    ASSERT_TRUE(parsed.upTo);
    // The next thing needed is the 4-byte user type of the second column; a larger number would
    // mean that the parser had trusted the announced count.
    EXPECT_EQ(*parsed.upTo, announced.size() + 4);
}
