// Feeds the TDS decoders random and mutated server bytes until the given
// number of seconds has passed: PRELOGIN answers, the packets around TLS, and
// token streams cut into packets at random points. AddressSanitizer turns a
// read past a buffer into a crash; a decoder may only answer, ask for more
// bytes, or throw a protocol violation or an unsupported feature.
#include "core/sql/SQLError.h"
#include "core/sql/tds/TDSPrelogin.h"
#include "core/sql/tds/TDSResponse.h"
#include "support/FuzzLoop.h"
#include "support/TDSFixtures.h"
#include "support/TDSPacketList.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

std::vector<QByteArray> seeds()
{
    return {
        tds::everyTypeRows(),
        tds::databaseChange(u"master"_s) + tds::packetSizeChange(u"8000"_s) + tds::loginAck() + tds::done(),
        tds::error(208, u"Invalid object name."_s) + tds::info(u"note"_s) + tds::done(2),
        tds::beginTransaction(5) + tds::commitTransaction(5) + tds::envChange(7, QByteArray::fromHex("050904d00034"))
            + QByteArray::fromHex("79000000000a0000000000") + tds::done(0x20),
        tds::preloginAnswer(0x01).sliced(8),
        tds::preloginAnswer(0x01) + tds::packet(tds::prelogin, QByteArray::fromHex("1603030002abcd")),
    };
}

[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

void expectDecoderError(const SQLError& error)
{
    if (error.kind() != SQLError::Kind::protocolViolation && error.kind() != SQLError::Kind::unsupported)
        fault("an error of another kind than a protocol violation");
}

// Tokens straight from the input, each in a buffer of exactly its size.
void parseTokens(QByteArrayView input, bool decode)
{
    TDSTokenParser parser;
    TDSReader reader {input, 0};
    try {
        for (;;) {
            const qint64 before = reader.offset;
            parser.parse(reader, decode);
            if (reader.offset <= before || reader.offset > input.size())
                fault("a token that moved the reader wrong");
        }
    } catch (const TDSNeedMore& more) {
        if (more.upTo <= input.size())
            fault("asked for bytes it had");
    } catch (const SQLError& error) {
        expectDecoderError(error);
    }
}

// The input as a reply message in packets cut at random points, through the collector.
void collectReply(const QByteArray& input, std::mt19937& random)
{
    TDSPacketList packets;
    for (qsizetype at = 0; at < input.size() || packets.packets.isEmpty();) {
        const qsizetype size = std::min<qsizetype>(input.size() - at, random() % 64);
        packets.packets.append({tds::reply, 0, input.mid(at, size)});
        at += size;
        if (at >= input.size())
            packets.packets.last().status = 1;
    }
    TDSResponseStream stream(packets.source());
    TDSTokenParser parser;
    TDSResultCollector collector(int(random() % 4));
    try {
        while (const auto token = stream.next(parser, collector.wantsRows()))
            collector.consume(*token);
        collector.error();
        if (collector.finish().isEmpty())
            fault("no result");
    } catch (const SQLError& error) {
        expectDecoderError(error);
    }
}

void preamble(const QByteArray& input, QByteArrayView exact)
{
    for (TLSMode mode : {TLSMode::disable, TLSMode::prefer, TLSMode::verify}) {
        TDSPreamble preamble;
        const PreambleStep step = preamble.received(input, mode);
        if (step.kind == PreambleStep::Kind::fail && !step.failure)
            fault("a failure without its error");
    }
    try {
        TDSPrelogin::answer(exact);
    } catch (const SQLError& error) {
        expectDecoderError(error);
    }
    TDSPreamble framing;
    QByteArray buffer = input;
    framing.unwrapIncoming(buffer);
    framing.wrapOutgoing(input);
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    return mutateWith(std::move(bytes), random, [](std::mt19937& r) {
        switch (r() % 3) {
        case 0:
            return tds::le32(std::array<quint32, 6> {0, 1, 0x7fffffff, 0xffffffff, 0xfffffffe, 65535}[r() % 6]);
        case 1:
            return QByteArray(1, char(std::array<quint8, 8> {0x81, 0xD1, 0xD2, 0xFD, 0xAA, 0xE3, 0xAD, 0xAC}[r() % 8]));
        default:
            return randomRun(r);
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    const long long runs = fuzzFor(
        fuzzArguments(argc, argv, 20261218), seeds(), 256, mutate, [](const QByteArray& input, std::mt19937& random) {
            const ExactBytes exact(input);
            parseTokens(exact.view(), random() % 2);
            collectReply(input, random);
            preamble(input, exact.view());
        });
    std::printf("fuzz-tds: %lld server streams decoded without a fault\n", runs);
    return 0;
}
