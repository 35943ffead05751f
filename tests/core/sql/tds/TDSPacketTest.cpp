/*
 * Checks how payloads are cut into packets with eight-byte headers, and how values are read back
 * out of received bytes. headersOf() walks the output of TDSPacket::split() by each header's own
 * length, so a wrong length also upsets every header after it. The reader tests pin down the retry
 * rule: a read that runs out of bytes throws and leaves the offset where it was.
 */
#include "core/sql/tds/TDSPacket.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Header {
    quint8 type;
    quint8 status;
    int length;
    quint8 id;
};

QList<Header> headersOf(const QByteArray& bytes)
{
    QList<Header> out;
    for (qsizetype at = 0; at < bytes.size();) {
        // The input must consist of whole packets, because the optional length is dereferenced
        // unchecked and also sets the step to the next header.
        const int length = *TDSPacket::length(QByteArrayView(bytes).sliced(at));
        out.append({quint8(bytes[at]), quint8(bytes[at + 1]), length, quint8(bytes[at + 6])});
        at += length;
    }
    return out;
}

} // namespace

TEST(TDSPacket, SplitCutsAtThePacketSizeWithAFloorOf512)
{
    // The lengths include the header: 4089 bytes at 4096 give 4088 + 8 and 1 + 8. At the floor,
    // 1000 bytes split into 504 and 496, hence 512 and 504. An empty payload still makes one
    // packet.
    struct Case {
        qsizetype payload;
        int size;
        QList<int> lengths;
    } cases[] = {
        {4088, 4096, {4096}},
        {4089, 4096, {4096, 9}},
        {1000, 100, {512, 504}}, // the 512 floor: 504 payload bytes per packet
        {0, 4096, {8}},
    };
    for (const Case& c : cases) {
        const QByteArray payload(c.payload, 'x');
        const QByteArray out = TDSPacket::split(TDSPacketType::sqlBatch, payload, c.size);
        const QList<Header> headers = headersOf(out);
        QList<int> lengths;
        for (const Header& h : headers)
            lengths << h.length;
        EXPECT_EQ(lengths, c.lengths) << c.payload << " at " << c.size;
        for (qsizetype i = 0; i < headers.size(); ++i) {
            // Only the last packet has status 1, which marks the end of the message.
            EXPECT_EQ(headers[i].status, i + 1 == headers.size() ? 1 : 0);
            EXPECT_EQ(headers[i].id, quint8(i + 1));
        }
        EXPECT_EQ(out.size(), c.payload + 8 * headers.size());
    }
}

TEST(TDSPacket, PacketIdsCountInEightBits)
{
    // 300 full packets of 504 payload bytes, enough to take the id past 255. It wraps to 0, not
    // back to the starting value 1.
    const QByteArray out = TDSPacket::split(TDSPacketType::sqlBatch, QByteArray(300 * 504, 'x'), 512);
    const QList<Header> headers = headersOf(out);
    ASSERT_EQ(headers.size(), 300);
    EXPECT_EQ(headers[254].id, 255);
    EXPECT_EQ(headers[255].id, 0);
    EXPECT_EQ(headers[256].id, 1);
}

TEST(TDSPacket, AttentionIsOneBareHeader)
{
    EXPECT_EQ(TDSPacket::split(TDSPacketType::attention, {}, 4096).toHex(), "0601000800000100");
}

TEST(TDSPacket, LengthReadsTheHeader)
{
    // Seven bytes are one short of a header, so there is no length yet. In the next line the
    // big-endian 0x002F gives 47.
    EXPECT_FALSE(TDSPacket::length(QByteArray::fromHex("04010000000001")));
    EXPECT_EQ(TDSPacket::length(QByteArray::fromHex("0401002F00000100")), 47);
}

TEST(TDSReader, ShortReadsAskForMoreAndLeaveTheOffset)
{
    const QByteArray bytes = QByteArray::fromHex("0001020304");
    TDSReader reader {bytes, 1};
    EXPECT_EQ(reader.u32(), 0x04030201u);
    reader.offset = 2;
    try {
        reader.u32();
        FAIL();
    } catch (const TDSNeedMore& more) {
        // Four bytes from offset 2 end at 6, but only five exist. upTo is that absolute end, not
        // the number of missing bytes.
        EXPECT_EQ(more.upTo, 6);
        EXPECT_EQ(reader.offset, 2);
    }
    try {
        reader.need(-1);
        FAIL();
    } catch (const SQLError& error) {
        EXPECT_EQ(error.message(), u"negative length -1"_s);
    }
}

TEST(TDSReader, VarcharsThatDoNotFitLeaveTheOffsetAtTheirLength)
{
    const QByteArray hi = QByteArray::fromHex("0248006900");
    TDSReader reader {hi, 0};
    EXPECT_EQ(reader.bVarchar(), u"Hi"_s);
    EXPECT_EQ(reader.offset, 5);
    TDSReader cut {hi.first(4), 0};
    EXPECT_THROW(cut.bVarchar(), TDSNeedMore);
    // The length byte was readable but the text lacks its last byte. Going back to 0 lets a retry
    // read the length again.
    EXPECT_EQ(cut.offset, 0);
}

TEST(TDSText, UCS2BothWaysWithRepair)
{
    EXPECT_EQ(TDSText::ucs2Bytes(u"A\u20AC"_s).toHex(), "4100ac20");
    EXPECT_EQ(TDSText::ucs2Bytes(u"\U0001F600"_s).size(), 4);
    // The odd last byte 0x7a is half a unit and is dropped. Below, a lone surrogate becomes U+FFFD
    // while a proper pair survives.
    EXPECT_EQ(TDSText::ucs2(QByteArray::fromHex("4100ac207a")), u"A\u20AC"_s);
    EXPECT_EQ(TDSText::ucs2(QByteArray::fromHex("00d84100")), u"\uFFFDA"_s);
    EXPECT_EQ(TDSText::ucs2(QByteArray::fromHex("3dd800de")), u"\U0001F600"_s);
}
