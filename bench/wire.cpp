// Reads 1 GiB from the scripted peer on loopback through the wire transport,
// in reads of 16 KiB and of 1 MiB: plain beside `socat -u TCP:… /dev/null`,
// and over TLS after the 8-byte request beside `openssl s_client -quiet
// -starttls postgres`, both settling on the same cipher suite with the peer.
// Target: ratio at most 1.0.
#include "core/sql/WireTransport.h"
#include "support/Peer.h"
#include "support/RequestPreamble.h"
#include "support/ScriptedPeer.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr qsizetype total = qsizetype(1) << 30;
constexpr int rounds = 5;
constexpr double ratioTarget = 1.0;

void readAll(int port, bool tls, qsizetype readSize)
{
    const ConnectRequest request(
        u"127.0.0.1"_s, port, u"bench"_s, QString(), std::nullopt, tls ? TLSMode::require : TLSMode::disable, 30);
    std::shared_ptr<WirePreamble> preamble;
    if (tls)
        preamble = std::make_shared<test::RequestPreamble>();
    else
        preamble = std::make_shared<NoPreamble>();
    const auto wire = WireTransport::connect(request, preamble);
    for (qsizetype left = total; left > 0; left -= readSize)
        wire->read(std::min(left, readSize));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("wire: load average %s\n", qPrintable(bench::loadAverage()));
    const QByteArray piece(1 << 20, 'q');
    for (const bool tls : {false, true}) {
        test::ScriptedPeer peer;
        if (tls)
            peer.answerRequest().startTLS(test::TestCertificates::shared().localhost);
        peer.sendRepeated(piece, total).close();
        peer.listen();
        const QString port = QString::number(peer.port());
        const QString command = tls ? u"openssl s_client -quiet -starttls postgres -connect 127.0.0.1:"_s + port
                + u" </dev/null >/dev/null 2>&1"_s
                                    : u"socat -u TCP:127.0.0.1:"_s + port + u" /dev/null"_s;
        for (const qsizetype readSize : {qsizetype(16384), qsizetype(1 << 20)}) {
            const bench::Paired times = bench::alternate(
                rounds, [&] { readAll(peer.port(), tls, readSize); }, command);
            const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
            bench::report(u"wire: "_s + (tls ? u"TLS"_s : u"plain"_s) + u" 1 GiB in "_s
                    + QString::number(readSize / 1024) + u" KiB reads"_s,
                times, tls ? u"openssl s_client"_s : u"socat"_s);
            std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, ratioTarget, bench::verdict(ratio, ratioTarget));
        }
        if (tls)
            std::printf("    cipher suites the peer settled on: %s\n", qPrintable(peer.ciphers().join(u", "_s)));
    }
    return 0;
}
