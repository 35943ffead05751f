// A million rows of three columns from a real MariaDB server, from connect to
// the last row, through the driver's execute (row limit 1,000,000) beside
// `mariadb -N -B` writing them to /dev/null: without TLS against --skip-ssl,
// and over TLS (`require`) against the client's default TLS. Also the client
// with --quick (keeps no rows), and this process's peak memory.
// Target: ratio at most 1.0.
#include "core/sql/mysql/MySQLConnection.h"
#include "support/MariaDbFixture.h"
#include "support/Peer.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <sys/resource.h>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr int rounds = 5;
constexpr double ratioTarget = 1.0;
const QString query = u"SELECT seq, CONCAT('row ', seq), seq * 1.5 FROM seq_1_to_1000000"_s;

void fetchAll(int port, bool tls)
{
    const test::MariaDbAccount& account = test::MariaDbFixture::native;
    const ConnectRequest request(u"127.0.0.1"_s, port, account.user, account.password, test::MariaDbFixture::database,
        tls ? TLSMode::require : TLSMode::disable, 30);
    const auto connection = MySQLConnection::open(request);
    const QList<SQLResult> results = connection->run(query, 1000000);
    if (results.size() != 1 || results[0].rows.size() != 1000000)
        std::abort();
    connection->close().waitForFinished();
}

long peakKiB()
{
    rusage usage {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("mysql: load average %s\n", qPrintable(bench::loadAverage()));
    const test::MariaDbFixture& fixture = test::MariaDbFixture::shared();
    if (!fixture.problem().isEmpty()) {
        std::fprintf(stderr, "mysql: the servers did not start: %s\n", qPrintable(fixture.problem()));
        return 1;
    }
    const test::MariaDbAccount& account = test::MariaDbFixture::native;
    for (const bool tls : {false, true}) {
        const int port = tls ? fixture.tlsPort() : fixture.plainPort();
        const QString client = u"mariadb --no-defaults -h 127.0.0.1 -P "_s + QString::number(port) + u" -u "_s
            + account.user + u" -p"_s + account.password + (tls ? u""_s : u" --skip-ssl"_s) + u" -N -B "_s
            + test::MariaDbFixture::database;
        for (const bool quick : {false, true}) {
            const QString command
                = client + (quick ? u" --quick"_s : u""_s) + u" -e \""_s + query + u"\" > /dev/null"_s;
            const bench::Paired times = bench::alternate(
                rounds, [&] { fetchAll(port, tls); }, command);
            const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
            bench::report(u"mysql: 1,000,000 rows "_s + (tls ? u"over TLS"_s : u"plain"_s), times,
                quick ? u"mariadb --quick"_s : u"mariadb"_s);
            std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, ratioTarget, bench::verdict(ratio, ratioTarget));
        }
    }
    std::printf("    peak memory of this process: %ld MiB\n", peakKiB() / 1024);
    return 0;
}
