/*
 * Checks the exchange that comes before the login: the PRELOGIN request, the decision between
 * plain text, TLS and failure, and the framing of the TLS handshake. TDSPrelogin holds the
 * stateless parts, which are tested on single payloads. TDSPreamble keeps state for one
 * connection, so each scenario makes its own. Its received() is given the whole answer so far on
 * every call, whereas wrapOutgoing() gets only new bytes and unwrapIncoming() consumes the
 * caller's buffer. Both framing directions start with packets and change to raw TLS records for
 * good once application data appears.
 */
#include "core/sql/tds/TDSPrelogin.h"
#include "core/sql/tds/TDSPacket.h"
#include "support/PrintQString.h"
#include "support/TDSFixtures.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Encryption = TDSPrelogin::Encryption;

QString failureOf(const PreambleStep& step)
{
    // The placeholder text makes a missing failure show up as a failed comparison instead of a
    // dereferenced empty optional.
    return step.failure ? step.failure->message() : u"(no failure)"_s;
}

} // namespace

TEST(TDSPrelogin, RequestDiffersByModeOnlyInTheEncryptionByte)
{
    const QByteArray version = QByteArray::fromHex("010000000000");
    const QByteArray off = TDSPrelogin::request(TLSMode::disable, version);
    // The total is 0x2f = 47 bytes: an 8-byte header, five option entries of 5 bytes, the ff
    // terminator and 13 bytes of data. An entry is a token, a big-endian offset and a length.
    // Offsets count from the payload's start, so the first data stands at 0x1a = 26, right after
    // the terminator.
    EXPECT_EQ(off.toHex(),
        "1201002f00000100"
        "00001a0006"
        "0100200001"
        "0200210001"
        "0300220004"
        "0400260001"
        "ff"
        "010000000000"
        "02"
        "00"
        "00000000"
        "00");
    for (TLSMode mode : {TLSMode::prefer, TLSMode::require, TLSMode::verify}) {
        QByteArray expected = off;
        // The ENCRYPTION entry points to 0x20 = 32 in the payload, and the packet header adds 8.
        // The three modes that can use TLS all send 0x01, so the server cannot tell them apart
        // from the request.
        expected[8 + 32] = 0x01;
        EXPECT_EQ(TDSPrelogin::request(mode, version), expected);
    }
}

TEST(TDSPrelogin, DecisionByModeAndServerAnswer)
{
    const QString loginOnly = u"the server offered encryption for the login only"_s;
    const QString notSupported = u"the server does not support encryption, and this connection requires it"_s;
    const QString required = u"the server requires encryption; set TLS to \"When offered\" or stricter"_s;
    // With TLS disabled, only a server that requires encryption causes a failure. In prefer mode a
    // server without encryption is accepted in plain text, but one that would encrypt just the
    // login is refused, as it is in require mode.
    struct Case {
        TLSMode mode;
        Encryption server;
        PreambleStep::Kind step;
        QString failure;
    } cases[] = {
        {TLSMode::disable, Encryption::off, PreambleStep::Kind::plain, {}},
        {TLSMode::disable, Encryption::on, PreambleStep::Kind::plain, {}},
        {TLSMode::disable, Encryption::notSupported, PreambleStep::Kind::plain, {}},
        {TLSMode::disable, Encryption::required, PreambleStep::Kind::fail, required},
        {TLSMode::prefer, Encryption::off, PreambleStep::Kind::fail, loginOnly},
        {TLSMode::prefer, Encryption::notSupported, PreambleStep::Kind::plain, {}},
        {TLSMode::prefer, Encryption::on, PreambleStep::Kind::tls, {}},
        {TLSMode::prefer, Encryption::required, PreambleStep::Kind::tls, {}},
        {TLSMode::require, Encryption::off, PreambleStep::Kind::fail, loginOnly},
        {TLSMode::require, Encryption::notSupported, PreambleStep::Kind::fail, notSupported},
        {TLSMode::require, Encryption::on, PreambleStep::Kind::tls, {}},
        {TLSMode::verify, Encryption::notSupported, PreambleStep::Kind::fail, notSupported},
        {TLSMode::verify, Encryption::required, PreambleStep::Kind::tls, {}},
    };
    for (const Case& c : cases) {
        const PreambleStep step = TDSPrelogin::decide(c.server, c.mode);
        EXPECT_EQ(step.kind, c.step) << int(c.mode) << " " << int(c.server);
        EXPECT_TRUE(step.bytes.isEmpty());
        if (c.step == PreambleStep::Kind::fail)
            EXPECT_EQ(failureOf(step), c.failure);
    }
}

TEST(TDSPreamble, AnswerInPiecesAndPacketsIsJoinedBeforeTheDecision)
{
    const QByteArray answer = tds::preloginAnswer(0x02);
    TDSPreamble preamble;
    // Five bytes do not even complete the packet header. The next call passes the answer again
    // from its first byte, not just the rest.
    EXPECT_EQ(preamble.received(answer.first(5), TLSMode::prefer).kind, PreambleStep::Kind::needMore);
    EXPECT_EQ(preamble.received(answer, TLSMode::prefer).kind, PreambleStep::Kind::plain);
    EXPECT_EQ(preamble.answer()->version, u"16.0.2000"_s);

    // Drops the packet header so the payload can be packed anew. The cut after 7 bytes falls
    // inside the second 5-byte option entry, so parsing the packets one by one would fail. The
    // false marks the first packet as not the last.
    const QByteArray payload = answer.sliced(8);
    const QByteArray twoPackets
        = tds::packet(tds::reply, payload.first(7), false) + tds::packet(tds::reply, payload.sliced(7));
    TDSPreamble joined;
    EXPECT_EQ(joined.received(twoPackets, TLSMode::require).kind, PreambleStep::Kind::fail);
    EXPECT_EQ(joined.answer()->encryption, Encryption::notSupported);
}

TEST(TDSPreamble, LoginOnlyEncryptionFailsButKeepsTheVersion)
{
    TDSPreamble preamble;
    // The two entries and the terminator take 11 bytes, so VERSION starts at 0x0b and, being 6
    // bytes long, puts ENCRYPTION at 0x11. Version bytes 10 00 07d0 read as 16, 0 and 2000.
    const QByteArray payload = QByteArray::fromHex("00000b000601001100"
                                                   "01ff100007d0000000");
    const PreambleStep step = preamble.received(tds::packet(tds::reply, payload), TLSMode::prefer);
    EXPECT_EQ(failureOf(step), u"the server offered encryption for the login only"_s);
    // The parsed answer stays available after a failed decision, so the server's version can still
    // be reported.
    EXPECT_EQ(preamble.answer(), (TDSPrelogin::Answer {Encryption::off, u"16.0.2000"_s}));
}

TEST(TDSPreamble, BadAnswersFailWithTheirText)
{
    const QByteArray encryption4 = tds::preloginAnswer(0x04);
    // The type is checked before the packet is complete: "HTTP" would give a length of 0x5450, and
    // waiting for that many bytes would hide the real problem. A length of 3 is smaller than the
    // header itself. In the option past the end, offset 6 plus length 1 exceeds the six payload
    // bytes. The type check applies to later packets too, as the last case shows.
    struct Case {
        const char* name;
        QByteArray bytes;
        QString failure;
    } cases[] = {
        {"text from another server", "HTTP/1.1 400 Bad Request\r\n",
            u"expected a PRELOGIN answer, got packet type 0x48 \u2014 is this SQL Server?"_s},
        {"Length 3", QByteArray::fromHex("0401000300000100"), u"PRELOGIN answer with a packet length of 3"_s},
        {"option past the end", tds::packet(tds::reply, QByteArray::fromHex("0100060001ff")),
            u"PRELOGIN option 1 points past the end"_s},
        {"no terminator", tds::packet(tds::reply, QByteArray::fromHex("0100000000")),
            u"PRELOGIN answer without a terminator"_s},
        {"empty", tds::packet(tds::reply, {}), u"PRELOGIN answer without a terminator"_s},
        {"cut option table", tds::packet(tds::reply, QByteArray::fromHex("01000500")),
            u"PRELOGIN option table cut short"_s},
        {"terminator only", tds::packet(tds::reply, QByteArray::fromHex("ff")),
            u"PRELOGIN answer without a valid ENCRYPTION option"_s},
        {"ENCRYPTION 0x04", encryption4, u"PRELOGIN answer without a valid ENCRYPTION option"_s},
        {"a second packet of another type",
            tds::packet(tds::reply, "x", false) + QByteArray::fromHex("1201000800000100"),
            u"expected a PRELOGIN answer, got packet type 0x12 \u2014 is this SQL Server?"_s},
    };
    for (const Case& c : cases) {
        TDSPreamble preamble;
        const PreambleStep step = preamble.received(c.bytes, TLSMode::prefer);
        EXPECT_EQ(step.kind, PreambleStep::Kind::fail) << c.name;
        EXPECT_EQ(failureOf(step), c.failure) << c.name;
    }
}

TEST(TDSPreamble, AnswerWithoutEndIsRefusedPast64KiB)
{
    QByteArray endless;
    // Each packet adds nine bytes and none is marked as last, so the answer never completes and
    // only the size can end it.
    while (endless.size() <= TDSPreamble::answerLimit)
        endless += tds::packet(tds::reply, "x", false);
    TDSPreamble preamble;
    // Exactly the limit is still allowed and asks for more. The failure needs at least one byte
    // beyond it.
    EXPECT_EQ(
        preamble.received(endless.first(TDSPreamble::answerLimit), TLSMode::prefer).kind, PreambleStep::Kind::needMore);
    EXPECT_EQ(failureOf(preamble.received(endless, TLSMode::prefer)), u"PRELOGIN answer longer than 64 KiB"_s);
}

TEST(TDSPreamble, VersionNeedsFourBytesAndDataMayEndAtTheEnd)
{
    // VERSION of 3 bytes, ENCRYPTION as the payload's very last byte.
    const QByteArray payload = QByteArray::fromHex("00000b0003"
                                                   "01000e0001"
                                                   "ff"
                                                   "100007"
                                                   "01");
    // ENCRYPTION lies at 0x0e = 14 with length 1, ending at 15, which is the payload's size and
    // therefore valid. A VERSION that is too short leaves the version empty without failing the
    // answer.
    EXPECT_EQ(TDSPrelogin::answer(payload), (TDSPrelogin::Answer {Encryption::on, std::nullopt}));
}

TEST(TDSPreamble, HandshakeGoesOutInPreloginPacketsUntilTheFirstApplicationData)
{
    TDSPreamble preamble;
    const QByteArray handshake = QByteArray::fromHex("1603030003") + "abc";
    const QByteArray data = QByteArray::fromHex("1703030002") + "zz";
    // One call can hold both kinds of record. The handshake part (type 0x16) is wrapped and the
    // application data (type 0x17) follows bare, so the switch happens at the record boundary
    // within the call.
    EXPECT_EQ(preamble.wrapOutgoing(handshake + data), tds::packet(tds::prelogin, handshake) + data);
    // The switch is permanent: even a handshake record now goes out unwrapped.
    EXPECT_EQ(preamble.wrapOutgoing(handshake), handshake);
}

TEST(TDSPreamble, RecordHeaderSplitAcrossCallsIsFollowed)
{
    TDSPreamble preamble;
    // A handshake record whose body holds the byte 0x17: it must not switch to raw.
    const QByteArray record = QByteArray::fromHex("1603030004") + QByteArray::fromHex("17171717");
    // Three bytes end before the record's length field, so the parser must remember its place in
    // the header. The bytes are still sent at once in a packet of their own, not held back until
    // the record is complete.
    EXPECT_EQ(preamble.wrapOutgoing(record.first(3)), tds::packet(tds::prelogin, record.first(3)));
    EXPECT_EQ(preamble.wrapOutgoing(record.sliced(3)), tds::packet(tds::prelogin, record.sliced(3)));
    const QByteArray data = QByteArray::fromHex("170303000100");
    EXPECT_EQ(preamble.wrapOutgoing(data), data);
}

TEST(TDSPreamble, IncomingPacketsAreUnwrappedUntilPlainRecordsCome)
{
    TDSPreamble preamble;
    const QByteArray first = tds::packet(tds::prelogin, "hello");
    const QByteArray second = tds::packet(tds::reply, "world");
    QByteArray buffer = first + second.first(5);
    // Only whole packets are taken from the buffer. The five bytes of the second stay there for
    // the caller to append to.
    EXPECT_EQ(preamble.unwrapIncoming(buffer), "hello");
    EXPECT_EQ(buffer, second.first(5));
    buffer += second.sliced(5);
    EXPECT_EQ(preamble.unwrapIncoming(buffer), "world");
    EXPECT_TRUE(buffer.isEmpty());

    buffer = QByteArray::fromHex("1703030001ff");
    // A first byte of 0x17 is a TLS record type, not one of the packet types used above, and
    // switches this direction to raw.
    EXPECT_EQ(preamble.unwrapIncoming(buffer), QByteArray::fromHex("1703030001ff"));
    buffer = tds::packet(tds::reply, "raw now");
    // After the switch, bytes that look like a packet keep their header, because they are now part
    // of the TLS stream.
    EXPECT_EQ(preamble.unwrapIncoming(buffer), tds::packet(tds::reply, "raw now"));
}
