/*
 * Checks how a stream of TDS reply packets turns into SQL results. Hand-built token bytes are cut
 * into packets, a TDSResponseStream pulls them from a source, a TDSTokenParser makes tokens of
 * them, and a TDSResultCollector gathers rows, counts, messages and errors. The collect() helpers
 * run that loop and return either the results or the error that ended it. Tests that need an
 * endless source, or collector state that collect() hides, drive those classes directly.
 */
#include "core/sql/tds/TDSResponse.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"
#include "support/TDSFixtures.h"
#include "support/TDSPacketList.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using PacketList = TDSPacketList;

// Cuts `stream` into packets of `size` bytes, 8 of them for the packet header, so `size` must be
// above 8 or the loop cannot advance. With the default, 5,000 bytes give a packet of 4,088 with
// status 0 and one of 912 with status 1, which marks the end of the message.
PacketList packetsOf(const QByteArray& stream, qsizetype size = 4096)
{
    PacketList out;
    // The `at == 0` test gives an empty stream one packet too, empty and marked as last.
    for (qsizetype at = 0; at == 0 || at < stream.size(); at += size - 8)
        out.packets.append({tds::reply, quint8(at + size - 8 >= stream.size() ? 1 : 0), stream.mid(at, size - 8)});
    return out;
}

// Every token of the reply through a collector, or the error that ended it.
struct Collected {
    QList<SQLResult> results;
    std::optional<SQLError> error;
};

// Takes the list by reference so that the caller can check afterwards how many packets were taken.
Collected collect(PacketList& packets, int rowLimit = 100)
{
    TDSResponseStream stream(packets.source());
    TDSTokenParser parser;
    TDSResultCollector collector(rowLimit);
    Collected out;
    try {
        // wantsRows() is asked anew before each token, so once the row limit is reached the parser
        // passes over later rows without decoding them.
        while (const auto token = stream.next(parser, collector.wantsRows()))
            collector.consume(*token);
        // An error token does not throw; the collector holds it while the rest of the reply is
        // read. finish() is called only when there is none, so `results` stays empty whenever
        // `error` is set.
        if (auto error = collector.error())
            out.error = error;
        else
            out.results = collector.finish();
    } catch (const SQLError& error) {
        out.error = error;
    }
    return out;
}

Collected collect(const QByteArray& stream, int rowLimit = 100)
{
    PacketList packets = packetsOf(stream);
    return collect(packets, rowLimit);
}

// One int column, then `count` rows with the values 0, 1, 2 and so on, each a length byte of 4 and
// four little-endian bytes. No DONE follows: the caller appends one or leaves the result open.
QByteArray intRows(int count)
{
    QByteArray out = tds::columns({tds::column(tds::intN(), u"n"_s)});
    for (int i = 0; i < count; ++i)
        out += tds::row({QByteArray(1, 4) + tds::le32(quint32(i))});
    return out;
}

SQLResult counted(qint64 rows)
{
    SQLResult out;
    out.affectedRows = rows;
    return out;
}

} // namespace

TEST(TDSResponse, TokenSplitAcrossPacketsIsParsedOnceBothAreIn)
{
    // DONE takes 13 bytes, so 5 arrive in the first packet and 8 in the second; the parser must
    // ask for more rather than fail on the first part.
    const QByteArray stream = tds::done(0x10, 3);
    PacketList packets;
    packets.packets = {{tds::reply, 0, stream.first(5)}, {tds::reply, 1, stream.sliced(5)}};
    const Collected collected = collect(packets);
    EXPECT_EQ(packets.taken, 2);
    EXPECT_EQ(collected.results, QList<SQLResult> {counted(3)});
}

TEST(TDSResponse, BrokenRepliesFail)
{
    struct Case {
        const char* name;
        QList<PacketList::Packet> packets;
        // Left empty for a reply that must be accepted: a last packet without payload ends the
        // reply between tokens, which is no error.
        QString failure;
    } cases[] = {
        {"ends inside a row", {{tds::reply, 1, intRows(1).chopped(2)}},
            u"the response ended in the middle of a token"_s},
        {"ends before a token", {{tds::reply, 1, {}}}, {}},
        {"reply packet of type 0x12", {{tds::reply, 0, intRows(1).first(3)}, {0x12, 1, {}}},
            u"response packet of type 0x12"_s},
    };
    for (const Case& c : cases) {
        PacketList packets {c.packets};
        const Collected collected = collect(packets);
        EXPECT_EQ(collected.error ? collected.error->message() : QString(), c.failure) << c.name;
    }
}

TEST(TDSResponse, RowSetsCountsAndMessages)
{
    // 0x11 joins 0x10, the count is valid, with 0x01, more results follow. The count of 1 must not
    // show up as affected rows, since this DONE closes a row set.
    const QByteArray oneRow = intRows(1) + tds::done(0x11, 1);
    const Collected two = collect(oneRow + oneRow);
    ASSERT_EQ(two.results.size(), 2);
    for (const SQLResult& r : two.results) {
        EXPECT_EQ(r.rows.size(), 1);
        EXPECT_EQ(r.affectedRows, std::nullopt);
    }
    EXPECT_EQ(collect(tds::done(0x10, 3)).results, QList<SQLResult> {counted(3)});

    SQLResult printed;
    printed.messages = QStringList {u"hello"_s};
    EXPECT_EQ(collect(tds::info(u"hello"_s) + tds::done(0)).results, QList<SQLResult> {printed});

    // A message that arrives between the rows and their DONE belongs to the open row set and does
    // not start a result of its own.
    const Collected withInfo = collect(intRows(1) + tds::info(u"inside"_s) + tds::done(0x10, 1));
    EXPECT_EQ(withInfo.results.first().messages, QStringList {u"inside"_s});

    // A bare DONE without a count still stands for one statement, so it gives one empty result.
    EXPECT_EQ(collect(tds::done(0)).results, QList<SQLResult> {SQLResult()});
}

TEST(TDSResponse, RowsPastTheLimitAreNotDecoded)
{
    // Values that would not decode (an int of 3 bytes) past the limit show they were passed over.
    QByteArray stream = intRows(2);
    for (int i = 0; i < 3; ++i)
        stream += tds::row({QByteArray::fromHex("03010203")});
    const Collected collected = collect(stream + tds::done(0x10, 5), 2);
    ASSERT_FALSE(collected.error) << qPrintable(collected.error->message());
    EXPECT_EQ(collected.results.first().rows.size(), 2);
    EXPECT_TRUE(collected.results.first().truncated);

    // A limit of 0 still yields a result for the column metadata, with no rows and marked
    // truncated.
    const Collected none = collect(intRows(1) + tds::done(0x10, 1), 0);
    EXPECT_TRUE(none.results.first().rows.isEmpty());
    EXPECT_TRUE(none.results.first().truncated);
}

TEST(TDSResponse, ErrorsJoinIntoOneServerError)
{
    // The texts are joined by a newline in order of arrival, while the code comes from the first
    // error alone.
    const Collected collected
        = collect(tds::error(208, u"Invalid object name 'x'."_s) + tds::error(8180, u"not prepared"_s) + tds::done(2));
    ASSERT_TRUE(collected.error);
    EXPECT_EQ(collected.error->kind(), SQLError::Kind::server);
    EXPECT_EQ(collected.error->message(), u"Invalid object name 'x'.\nnot prepared"_s);
    EXPECT_EQ(collected.error->code(), u"Msg 208, Level 16, State 1, Line 1"_s);
}

TEST(TDSResponse, AttentionAcknowledgementClosesNothing)
{
    TDSResultCollector collector(10);
    TDSTokenParser parser;
    // 0x20 is the DONE bit that acknowledges an attention. It must not close the row set, so
    // finish() still finds the row in it.
    const QByteArray stream = intRows(1) + tds::done(0x20);
    TDSReader reader {stream, 0};
    // Three tokens: the column metadata, the row and the DONE.
    for (int i = 0; i < 3; ++i)
        collector.consume(parser.parse(reader, true));
    EXPECT_TRUE(collector.attentionAcknowledged());
    EXPECT_EQ(collector.finish().first().rows.size(), 1);
}

TEST(TDSResponse, ATokenLargerThanTheLimitFailsBeforeItIsRead)
{
    // A chunk of 0xFFFFFFFF bytes: refused at once, one packet read.
    const QByteArray head = tds::columns({tds::column(tds::varbinaryMax(), u"b"_s)}) + QByteArray(1, char(0xD1))
        + tds::le64(~quint64(1)) + tds::le32(0xFFFFFFFF);
    // Status 0 promises more packets, so only the size check can end this reply; `taken` staying
    // at 1 shows that it came before another read.
    PacketList huge {{{tds::reply, 0, head}}};
    const Collected collected = collect(huge);
    ASSERT_TRUE(collected.error);
    EXPECT_EQ(collected.error->kind(), SQLError::Kind::unsupported);
    EXPECT_EQ(collected.error->message(), u"a value larger than 256 MiB"_s);
    EXPECT_EQ(huge.taken, 1);
}

TEST(TDSResponse, ChunksWithoutEndStopAtTheLimit)
{
    const QByteArray head
        = tds::columns({tds::column(tds::varbinaryMax(), u"b"_s)}) + QByteArray(1, char(0xD1)) + tds::le64(~quint64(1));
    // One packet's payload of 32,760 bytes: the 4-byte chunk length and 32,756 bytes of data. Each
    // chunk is small, so the limit has to apply to the token as it grows, after roughly 8,194 of
    // them.
    const QByteArray chunk = tds::le32(32760 - 4) + QByteArray(32760 - 4, 'c');
    qint64 sent = 0;
    bool first = true;
    // Sends the head once and then the same chunk for ever, with a status that never marks the
    // last packet, so the loop below can end only by an exception.
    TDSResponseStream stream([&](TDSBuffer& into) {
        const QByteArray payload = std::exchange(first, false) ? head : chunk;
        sent += payload.size();
        into.append(payload);
        return TDSPacketHeader {tds::reply, 0};
    });
    TDSTokenParser parser;
    try {
        while (stream.next(parser, true)) { }
        FAIL();
    } catch (const SQLError& error) {
        EXPECT_EQ(error.message(), u"a value larger than 256 MiB"_s);
    }
    // The slack of 65,536 bytes leaves room for the packet that crosses the limit.
    EXPECT_LE(sent, TDSResponseStream::tokenLimit + 65536);
}

TEST(TDSResponse, RowsPastTheKeptValueBytesAreDroppedWhole)
{
    // Six rows of 100 MiB, one value shared by all: the sixth would pass 512 MiB.
    const QByteArray value(100 << 20, 'v');
    TDSResultCollector collector(1000);
    TDSToken columns;
    columns.kind = TDSToken::Kind::columnMetadata;
    columns.columns = {TDSColumn {}};
    // The metadata opens the row set that the following rows go into.
    collector.consume(columns);
    TDSToken row;
    row.kind = TDSToken::Kind::row;
    row.row = QList<SQLValue> {SQLValue::bytes(value)};
    // Five rows hold 500 MiB and are kept; a sixth would make 600. The row limit of 1000 is far
    // off, so the bytes alone cause the truncation.
    for (int i = 0; i < 6; ++i)
        collector.consume(row);
    EXPECT_FALSE(collector.wantsRows());
    const SQLResult result = collector.finish().first();
    EXPECT_EQ(result.rows.size(), 5);
    EXPECT_TRUE(result.truncated);
}
