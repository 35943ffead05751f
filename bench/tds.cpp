// Reads 1,000,000 rows (int, nvarchar(40), decimal(18,2), datetime2(7) and a
// 100-byte varbinary(max)) of one SELECT from a scripted TDS peer on loopback
// through TDSConnection, with TLS and without, keeping them all and keeping
// 100. The peer runs in a child process of its own (ended by pid and reaped),
// so that this process's peak RSS is the client's alone. Beside the plain
// reads, `socat` moves the same reply bytes into /dev/null: the floor of any
// client. Targets: the full decode's peak RSS at most 1.5x the result's size.
#include "core/sql/tds/TDSConnection.h"
#include "support/Peer.h"
#include "support/ScriptedPeer.h"
#include "support/TDSFixtures.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

constexpr int rowCount = 1000000;
constexpr int rounds = 3;
constexpr double memoryTarget = 1.5;

QByteArray rows()
{
    const QList<QByteArray> columns = {tds::column(tds::intN(4), u"id"_s), tds::column(tds::nvarchar(80), u"name"_s),
        tds::column(QByteArray::fromHex("6a091202"), u"amount"_s), tds::column(QByteArray::fromHex("2a07"), u"at"_s),
        tds::column(tds::varbinaryMax(), u"blob"_s)};
    QByteArray out = tds::columns(columns);
    const QByteArray blob = tds::plp(QByteArray(100, 'b'), 100);
    out.reserve(qsizetype(rowCount) * 200);
    for (int i = 0; i < rowCount; ++i) {
        const QByteArray name = tds::ucs2(u"customer number "_s + QString::number(i));
        out += char(0xD1);
        out += char(4) + tds::le32(quint32(i));
        out += tds::le16(quint16(name.size())) + name;
        out += QByteArray::fromHex("0901") + tds::le64(quint64(i) * 101); // 9 bytes, positive
        out += char(8) + QByteArray::fromHex("8096980000") + QByteArray::fromHex("81460b");
        out += blob;
    }
    return out + tds::done(0x10, rowCount);
}

// A server writes as it goes: in pieces of 1 MiB, each encrypted and sent before the next.
void sendInPieces(ScriptedPeer& peer, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size(); at += 1 << 20)
        peer.send(bytes.mid(at, 1 << 20));
}

// The peers in a child process, so that this process holds none of the
// reply: one for plain reads, one for TLS, and one that just sends the reply
// bytes for socat. Their ports and the reply's size come back through a pipe.
struct PeerProcess {
    pid_t pid = -1;
    int ports[4] = {}; // plain, TLS, bytes, reply size

    PeerProcess()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            std::abort();
        pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM); // a benchmark that fails leaves no peer behind
            ::close(fds[0]);
            serve(fds[1]);
        }
        ::close(fds[1]);
        if (::read(fds[0], ports, sizeof ports) != sizeof ports)
            std::abort();
        ::close(fds[0]);
    }
    ~PeerProcess()
    {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }

    [[noreturn]] static void serve(int portPipe)
    {
        const QByteArray reply = tds::packets(tds::reply, rows(), 4096);
        ScriptedPeer plain;
        plain.expectTDSMessage().send(tds::preloginAnswer(0x02)).expectTDSMessage().send(tds::loginReply());
        plain.expectTDSMessage();
        sendInPieces(plain, reply);
        plain.close();
        ScriptedPeer tls;
        PeerTLS withPackets = TestCertificates::shared().localhost;
        withPackets.inPreloginPackets = true;
        tls.expectTDSMessage().send(tds::preloginAnswer(0x01)).startTLS(withPackets);
        tls.expectTDSMessage().send(tds::loginReply()).expectTDSMessage();
        sendInPieces(tls, reply);
        tls.close();
        ScriptedPeer bytes;
        bytes.send(reply).close();
        plain.listen();
        tls.listen();
        bytes.listen();
        const int sent[4] = {plain.port(), tls.port(), bytes.port(), int(reply.size())};
        if (::write(portPipe, sent, sizeof sent) != sizeof sent)
            std::_Exit(1);
        for (;;)
            ::pause();
    }
};

double peakMiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// What the kept rows take in memory: each value, its text or bytes, each row's list.
double resultMiB(const QList<SQLResult>& results)
{
    double bytes = 0;
    for (const SQLResult& result : results) {
        for (const QList<SQLValue>& row : result.rows) {
            bytes += 32 + double(row.size()) * sizeof(SQLValue);
            for (const SQLValue& value : row) {
                if (const auto* text = std::get_if<QString>(&value.payload()))
                    bytes += 24 + 2.0 * text->size();
                else if (const auto* data = std::get_if<QByteArray>(&value.payload()))
                    bytes += 24 + double(data->size());
            }
        }
    }
    return bytes / (1 << 20);
}

QList<SQLResult> select(int port, bool tls, int limit)
{
    ConnectRequest request(
        u"localhost"_s, port, u"bench"_s, u"secret"_s, std::nullopt, tls ? TLSMode::require : TLSMode::disable, 30);
    const auto connection = TDSConnection::open(request);
    QList<SQLResult> results = connection->run(u"SELECT id, name, amount, at, blob FROM orders"_s, limit);
    if (results.isEmpty() || results.first().rows.size() != std::min(limit, rowCount))
        std::abort();
    connection->close();
    return results;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("tds: load average %s\n", qPrintable(bench::loadAverage()));
    const PeerProcess peer;
    std::printf("tds: %d rows, a reply of %.1f MiB\n", rowCount, double(peer.ports[3]) / (1 << 20));
    const QString socat = u"socat -u TCP:127.0.0.1:"_s + QString::number(peer.ports[2]) + u" /dev/null"_s;
    for (const bool tls : {false, true}) {
        const double limited = bench::medianMs(rounds, [&] { select(tls ? peer.ports[1] : peer.ports[0], tls, 100); });
        std::printf("tds: %s, limit 100: %.0f ms\n", tls ? "TLS" : "plain", limited);
    }
    std::printf("tds: peak RSS with limit 100: %.0f MiB\n", peakMiB());
    const bench::Paired times = bench::alternate(
        rounds, [&] { select(peer.ports[0], false, rowCount); }, socat);
    bench::report(u"tds: plain, all 1,000,000 rows decoded"_s, times, u"socat (bytes only)"_s);
    const double full = bench::medianMs(rounds, [&] { select(peer.ports[1], true, rowCount); });
    std::printf("tds: TLS, all 1,000,000 rows decoded: %.0f ms\n", full);
    const double result = resultMiB(select(peer.ports[0], false, rowCount));
    const double ratio = peakMiB() / result;
    std::printf("tds: peak RSS %.0f MiB for a result of %.0f MiB: %.2fx, target %.1fx: %s\n", peakMiB(), result, ratio,
        memoryTarget, bench::verdict(ratio, memoryTarget));
    return 0;
}
