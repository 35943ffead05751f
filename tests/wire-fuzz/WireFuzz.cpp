// Plays a server's side from random and mutated byte streams: the answer to
// the toy TLS request, then whatever comes as handshake, framing and data, cut
// into pieces at random points and queued on a socket pair for the transport
// to connect and read through. AddressSanitizer turns a fault into a crash;
// the transport may only connect and read, or throw SQLError, and must end.
#include "core/sql/SQLError.h"
#include "core/sql/WireTransport.h"
#include "support/FuzzLoop.h"
#include "support/RequestPreamble.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/socket.h>
#include <vector>

using namespace quon;

namespace {

// What a server sends: the answers, TLS records (a ServerHello, an alert,
// application data) bare and in toy frames, and plain data.
std::vector<QByteArray> seeds()
{
    const QByteArray hello = QByteArray("\x16\x03\x03\x00\x2a\x02\x00\x00\x26\x03\x03", 11) + QByteArray(32, '\x11')
        + QByteArray("\x00\x13\x01\x00", 4);
    const QByteArray alert("\x15\x03\x03\x00\x02\x02\x28", 7);
    const QByteArray data = QByteArray("\x17\x03\x03\x00\x10", 5) + QByteArray(16, '\x42');
    return {
        "N" + QByteArray("plain rows"),
        "S" + hello + data,
        "S" + alert,
        "S" + test::toyFrames(hello) + test::toyFrames(data),
        "S" + test::toyFrames(hello.left(20)) + test::toyFrames(hello.mid(20)),
        "X",
        QByteArray(300, 'S'),
    };
}

QByteArray mutate(QByteArray bytes, std::mt19937& random)
{
    static const std::vector<QByteArray> pieces = {"S", "N", QByteArray("\x16\x03\x03", 3),
        QByteArray("\x15\x03\x03\x00\x02", 5), QByteArray("\x17\x03\x03\xff\xff", 5), QByteArray("\x00\x00", 2),
        QByteArray("\xff\xff", 2), QByteArray("\x40\x00", 2)};
    return test::mutateWithPieces(std::move(bytes), random, pieces);
}

// Queues `input` in pieces cut at random points, each received apart (the
// pair passes packets), and ends the server's side after them.
void queue(int end, const QByteArray& input, std::mt19937& random)
{
    for (qsizetype at = 0; at < input.size();) {
        const qsizetype piece = std::min<qsizetype>(input.size() - at, 1 + qsizetype(random() % 64));
        if (::send(end, input.constData() + at, size_t(piece), MSG_NOSIGNAL | MSG_DONTWAIT) <= 0)
            break;
        at += piece;
    }
    ::shutdown(end, SHUT_WR);
}

void feed(const QByteArray& input, std::mt19937& random)
{
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, ends) != 0)
        std::abort();
    UniqueFd server(ends[1]);
    ConnectRequest request(QStringLiteral("db.example"), 5432, QStringLiteral("ann"), QStringLiteral("secret"),
        std::nullopt, TLSModes::all[random() % 4], 5);
    test::RequestPreamble::Options options;
    options.framed = random() % 2;
    options.patient = random() % 4 == 0;
    if (random() % 2)
        options.maximum = TLSVersion::v1_2;
    queue(server.get(), input, random);
    try {
        auto wire = WireTransport::start(
            std::make_unique<WireSocket>(UniqueFd(ends[0])), request, std::make_shared<test::RequestPreamble>(options));
        wire->write("hello");
        for (;;) {
            if (random() % 2)
                wire->readAvailable();
            else
                wire->read(qsizetype(random() % 300));
        }
    } catch (const SQLError&) {
    }
}

} // namespace

int main(int argc, char** argv)
{
    // An empty trust store: the checks still run, without reading the system's
    // certificates for every connection.
    ::setenv("SSL_CERT_FILE", "/dev/null", 1);
    ::setenv("SSL_CERT_DIR", "/nonexistent", 1);
    const long long runs = test::fuzzFor(test::fuzzArguments(argc, argv, 20261217), seeds(), 512, mutate, feed);
    std::printf("fuzz-wire: %lld server streams met without a fault\n", runs);
    return 0;
}
