// Reads 1,000,000 rows (int, nvarchar(40), decimal(18,2), datetime2(7) and a
// 100-byte varbinary(max)) of one SELECT from the scripted TDS peer on
// loopback through TDSConnection, with TLS and without, keeping them all and
// keeping 100, beside FreeTDS's `tsql -o fhq` reading the same rows into
// /dev/null. The peers are the tds-peer program, run alone (ended by pid and
// reaped), so that this process's peak RSS is the client's. The client and
// tsql run on one core, the peers on another (QUON_BENCH_CORES="client,peer").
// Targets: time ratio to tsql at most 1.0; the full decode's peak RSS at most
// 1.5x the result's size. Then one varbinary(max) value of 50, 100 and 200 MB
// side by side: a linear decode takes the same time per MB at each size
// (`bench_tds large` measures these alone).
#include "core/sql/tds/TDSConnection.h"
#include "support/Peer.h"
#include "support/TDSPeerProcess.h"
#include "support/TestCertificates.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sched.h>
#include <sys/resource.h>

namespace {

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

constexpr int rowCount = 1000000;
constexpr int rounds = 5;
constexpr double timeTarget = 1.0;
constexpr double memoryTarget = 1.5;

// The cores of the client and of the peers, "client,peer".
std::pair<int, int> cores()
{
    const QStringList given = qEnvironmentVariable("QUON_BENCH_CORES", u"1,2"_s).split(u',');
    return {given.value(0).toInt(), given.value(1).toInt()};
}

void pinTo(int core)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0)
        std::perror("tds: sched_setaffinity");
}

// A peer answering with `reply` (tds-peer's --reply), with TLS (its ENCRYPTION answer 01) or without (02).
TDSPeerProcess startPeer(const QString& reply, bool tls, int core)
{
    const PeerTLS& certificates = TestCertificates::shared().localhost;
    return TDSPeerProcess(u"taskset"_s,
        {u"-c"_s, QString::number(core), QStringLiteral(QUON_TDS_PEER),
            bench::scratchFolder() + (tls ? u"/tds-peer-tls.log"_s : u"/tds-peer-plain.log"_s), u"--reply"_s, reply,
            u"--encryption"_s, tls ? u"01"_s : u"02"_s, u"--certificate"_s, certificates.certificate, u"--key"_s,
            certificates.key});
}

// A freetds.conf with the sections "plain" and "tls"; its path.
QString freetdsConf(int plainPort, int tlsPort)
{
    const QString path = bench::scratchFolder() + u"/freetds.conf"_s;
    QFile conf(path);
    if (!conf.open(QIODevice::WriteOnly))
        std::abort();
    conf.write(QStringLiteral("[plain]\n\thost = localhost\n\tport = %1\n\ttds version = 7.4\n\tencryption = off\n"
                              "[tls]\n\thost = localhost\n\tport = %2\n\ttds version = 7.4\n"
                              "\tencryption = require\n\tca file = %3\n")
                   .arg(plainPort)
                   .arg(tlsPort)
                   .arg(TestCertificates::shared().caFile)
                   .toUtf8());
    return path;
}

// tsql reading the rows of `query` from the peer of `section` into /dev/null.
QString tsqlCommand(const QString& conf, const QString& section, const QString& query)
{
    return u"env FREETDSCONF="_s + conf + u" tsql -S "_s + section + u" -U bench -P secret -o fhq < "_s + query
        + u" > /dev/null"_s;
}

double peakMiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}
// The kept rows' size as lists of values (each value, its text or bytes, each
// row's list): a fixed yardstick, whatever the rows are stored in.
double resultMiB(const QList<SQLResult>& results)
{
    double bytes = 0;
    for (const SQLResult& result : results) {
        for (const SQLRow row : result.rows) {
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

// The rows of the peer's reply, as many as `limit` lets through; `expected` of them.
QList<SQLResult> select(int port, bool tls, int limit, qsizetype expected)
{
    ConnectRequest request(
        u"localhost"_s, port, u"bench"_s, u"secret"_s, std::nullopt, tls ? TLSMode::require : TLSMode::disable, 30);
    const auto connection = TDSConnection::open(request);
    QList<SQLResult> results = connection->run(u"SELECT id, name, amount, at, blob FROM orders"_s, limit);
    if (results.isEmpty() || results.first().rows.size() != expected)
        std::abort();
    connection->close();
    return results;
}

QList<SQLResult> selectRows(int port, bool tls, int limit)
{
    return select(port, tls, limit, std::min(limit, rowCount));
}

double ms(const timeval& time)
{
    return double(time.tv_sec) * 1000 + double(time.tv_usec) / 1000;
}

// This process's processor time so far, user and system apart.
std::pair<double, double> cpuMs()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

// One value of 50, 100 and 200 MB, each from a peer of its own started for
// it; its processor time per MB, which a loaded machine stretches less than
// the wall time.
void oneLargeValue(int peerCore)
{
    constexpr int valueRounds = 3;
    double firstPerMB = 0;
    for (const int megabytes : {50, 100, 200}) {
        const TDSPeerProcess peer = startPeer(u"blob:"_s + QString::number(megabytes * 1000000), false, peerCore);
        const auto [userBefore, systemBefore] = cpuMs();
        const double wall = bench::medianMs(valueRounds, [&] { select(peer.port(), false, 1, 1); });
        const auto [userAfter, systemAfter] = cpuMs();
        const double system = (systemAfter - systemBefore) / valueRounds;
        const double cpu = (userAfter - userBefore) / valueRounds + system;
        const double perMB = cpu / megabytes;
        if (firstPerMB == 0)
            firstPerMB = perMB;
        std::printf(
            "tds: one varbinary(max) of %d MB: %.0f ms, cpu %.0f ms (system %.0f), %.2f ms per MB (%.2fx that of "
            "50 MB)\n",
            megabytes, wall, cpu, system, perMB, perMB / firstPerMB);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const auto [clientCore, peerCore] = cores();
    std::printf("tds: load average %s; client and tsql on core %d, peers on core %d\n",
        qPrintable(bench::loadAverage()), clientCore, peerCore);
    // "large" measures the one large value alone, in a process that has not decoded a million rows first.
    if (app.arguments().contains(u"large"_s)) {
        pinTo(clientCore);
        oneLargeValue(peerCore);
        return 0;
    }
    const QString rows = u"rows:"_s + QString::number(rowCount);
    const TDSPeerProcess plainPeer = startPeer(rows, false, peerCore);
    const TDSPeerProcess tlsPeer = startPeer(rows, true, peerCore);
    pinTo(clientCore);
    const QString conf = freetdsConf(plainPeer.port(), tlsPeer.port());
    const QString query = bench::scratchFolder() + u"/select.sql"_s;
    bench::shell(u"printf 'SELECT id, name, amount, at, blob FROM orders\\ngo\\n' > "_s + query);
    for (const bool tls : {false, true}) {
        const int port = tls ? tlsPeer.port() : plainPeer.port();
        const double limited = bench::medianMs(rounds, [&] { selectRows(port, tls, 100); });
        std::printf("tds: %s, limit 100: %.0f ms\n", tls ? "TLS" : "plain", limited);
    }
    std::printf("tds: peak RSS with limit 100: %.0f MiB\n", peakMiB());
    for (const bool tls : {false, true}) {
        const int port = tls ? tlsPeer.port() : plainPeer.port();
        const QString tsql = tsqlCommand(conf, tls ? u"tls"_s : u"plain"_s, query);
        const bench::Paired times = bench::alternate(
            rounds, [&] { selectRows(port, tls, rowCount); }, tsql);
        bench::report(tls ? u"tds: TLS, all 1,000,000 rows decoded"_s : u"tds: plain, all 1,000,000 rows decoded"_s,
            times, u"tsql -o fhq"_s);
        const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
        std::printf("tds: %s time ratio %.2f, target %.1f: %s\n", tls ? "TLS" : "plain", ratio, timeTarget,
            bench::verdict(ratio, timeTarget));
    }
    const double result = resultMiB(selectRows(plainPeer.port(), false, rowCount));
    const double ratio = peakMiB() / result;
    std::printf("tds: peak RSS %.0f MiB for a result of %.0f MiB: %.2fx, target %.1fx: %s\n", peakMiB(), result, ratio,
        memoryTarget, bench::verdict(ratio, memoryTarget));
    // Through /usr/bin/time: a child forked from this process would count this process's pages as its own.
    const QString tsqlPeak = bench::scratchFolder() + u"/tsql-peak"_s;
    bench::shell(u"/usr/bin/time -f %M -o "_s + tsqlPeak + u' ' + tsqlCommand(conf, u"plain"_s, query));
    QFile peak(tsqlPeak);
    peak.open(QIODevice::ReadOnly);
    std::printf("tds: tsql's peak RSS, reading the same rows: %.0f MiB\n", peak.readAll().trimmed().toDouble() / 1024);
    oneLargeValue(peerCore);
    return 0;
}
