// The scripted SQL Server as a program of its own, for FreeTDS's tsql and
// the benchmark: it listens on 127.0.0.1 at a free port, prints the port on a
// line of its own, plays its script to each connection in turn and keeps
// what it received in LOG, until SIGTERM or SIGINT.
//   tds-peer LOG --reply types|error|rows:N|blob:N [--encryption HEX]
//            [--certificate PEM --key PEM] [--tls-maximum 1.2|1.3] [--packet-size N]
// --encryption is the PRELOGIN answer's ENCRYPTION byte (02 by default, no
// TLS); with 01 or 03 the TLS handshake follows inside PRELOGIN packets, at
// most TLS 1.2 by default, as SQL Server's TDS 7.x.
// --packet-size is the size the login's ENVCHANGE announces, and the size of
// the packets the reply travels in.
#include "support/ScriptedPeer.h"
#include "support/TDSFixtures.h"

#include <QFile>
#include <QString>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

// A server writes as it goes: in pieces of 1 MiB, each encrypted and sent before the next.
void sendInPieces(ScriptedPeer& peer, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size(); at += 1 << 20)
        peer.send(bytes.mid(at, 1 << 20));
}

// `count` rows of int, nvarchar(40), decimal(18,2), datetime2(7) and a 100-byte varbinary(max).
QByteArray orderRows(int count)
{
    const QList<QByteArray> columns = {tds::column(tds::intN(4), u"id"_s), tds::column(tds::nvarchar(80), u"name"_s),
        tds::column(QByteArray::fromHex("6a091202"), u"amount"_s), tds::column(QByteArray::fromHex("2a07"), u"at"_s),
        tds::column(tds::varbinaryMax(), u"blob"_s)};
    QByteArray out = tds::columns(columns);
    const QByteArray blob = tds::plp(QByteArray(100, 'b'), 100);
    out.reserve(qsizetype(count) * 200);
    for (int i = 0; i < count; ++i) {
        const QByteArray name = tds::ucs2(u"customer number "_s + QString::number(i));
        out += char(0xD1);
        out += char(4) + tds::le32(quint32(i));
        out += tds::le16(quint16(name.size())) + name;
        out += QByteArray::fromHex("0901") + tds::le64(quint64(i) * 101); // 9 bytes, positive
        out += char(8) + QByteArray::fromHex("8096980000") + QByteArray::fromHex("81460b");
        out += blob;
    }
    return out + tds::done(0x10, quint64(count));
}

// One row of one varbinary(max) of `size` bytes, in chunks of 8000 as a server sends them.
QByteArray oneBlob(qsizetype size)
{
    return tds::columns({tds::column(tds::varbinaryMax(), u"blob"_s)}) + char(0xD1)
        + tds::plp(QByteArray(size, 'b'), 8000) + tds::done(0x10, 1);
}

// The token stream that answers the batch.
QByteArray replyTokens(const QString& reply)
{
    if (reply == u"types"_s)
        return tds::everyTypeRows();
    if (reply == u"error"_s)
        return tds::error(208, u"Invalid object name 'nosuch'."_s) + tds::done(0x02);
    if (reply.startsWith(u"rows:"_s))
        return orderRows(reply.mid(5).toInt());
    if (reply.startsWith(u"blob:"_s))
        return oneBlob(reply.mid(5).toLongLong());
    std::fprintf(stderr, "tds-peer: unknown reply %s\n", qPrintable(reply));
    std::exit(2);
}

void writeLog(const QString& path, const QByteArray& received)
{
    QFile log(path);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate) || log.write(received) != received.size())
        std::fprintf(stderr, "tds-peer: cannot write %s\n", qPrintable(path));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: tds-peer LOG --reply types|error|rows:N|blob:N [--option value ...]\n");
        return 2;
    }
    const QString logPath = QString::fromLocal8Bit(argv[1]);
    std::map<QString, QString> options {
        {u"--encryption"_s, u"02"_s}, {u"--packet-size"_s, u"4096"_s}, {u"--tls-maximum"_s, u"1.2"_s}};
    for (int i = 2; i + 1 < argc; i += 2)
        options[QString::fromLocal8Bit(argv[i])] = QString::fromLocal8Bit(argv[i + 1]);

    // The signals wait for sigwait below: blocked before the peer's thread starts, which inherits the mask.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    const auto encryption = quint8(options[u"--encryption"_s].toUInt(nullptr, 16));
    const int packetSize = options[u"--packet-size"_s].toInt();
    ScriptedPeer peer;
    peer.expectTDSMessage().send(tds::preloginAnswer(encryption));
    if (encryption == 0x01 || encryption == 0x03) {
        PeerTLS tls {options[u"--certificate"_s], options[u"--key"_s]};
        tls.inPreloginPackets = true;
        tls.maximumVersion = options[u"--tls-maximum"_s];
        peer.startTLS(tls);
    }
    peer.expectTDSMessage().send(tds::loginReply(QString::number(packetSize))).expectTDSMessage();
    sendInPieces(peer, tds::packets(tds::reply, replyTokens(options[u"--reply"_s]), packetSize));
    peer.close().listen();
    std::printf("%d\n", peer.port());
    std::fflush(stdout);

    // The log is rewritten after each connection's script, and once more at the end: a client
    // that closes before the script's own close leaves its last bytes there too.
    for (int served = 0;;) {
        if (peer.waitForScripts(served + 1, 100)) {
            writeLog(logPath, peer.received());
            ++served;
        }
        const timespec noWait {};
        if (sigtimedwait(&stop, nullptr, &noWait) > 0)
            break;
    }
    writeLog(logPath, peer.received());
    return 0;
}
