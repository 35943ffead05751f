// Reads a million rows of three columns from a real PostgreSQL server (the
// tests' fixture), timed from connect to the last row, plain and with TLS,
// beside `psql -X -A -t -c … > /dev/null` on the same server; default psql
// (aligned output) and the peak memory of both are shown too. Target: ratio
// at most 1.0. Then the SCRAM key derivation at 4,096 and 1,000,000 rounds
// beside OpenSSL's PKCS5_PBKDF2_HMAC. Target: ratio at most 1.2.
#include "core/sql/postgres/PostgresAuth.h"
#include "core/sql/postgres/PostgresConnection.h"
#include "support/PeakMemory.h"
#include "support/Peer.h"
#include "support/PostgresFixture.h"
#include "support/ReferencePBKDF2.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

// Times the driver against psql on two servers, plain first and then TLS, with one query text for
// both sides so that they fetch the same rows. Each call of readAll opens and closes its own
// connection, as each psql process does. The key derivation at the end needs no server: both sides
// are functions called in this process with equal inputs. A fixture that did not start or a wrong
// row count ends the process before a time is printed for it.
constexpr int rounds = 5;
constexpr double queryTarget = 1.0;
constexpr double pbkdf2Target = 1.2;
const QString query = u"SELECT g, 'row ' || g, g * 1.5 FROM generate_series(1, 1000000) g"_s;

void readAll(const ConnectRequest& request)
{
    const auto connection = PostgresConnection::open(request);
    const QList<SQLResult> results = connection->execute(query, 1000000).result();
    // The row limit equals the number of rows the query makes, so the full result must arrive and
    // still not be marked as truncated.
    if (results.size() != 1 || results[0].rows.size() != 1000000 || results[0].truncated)
        qFatal("the benchmark query did not give a million rows");
    // Waited for inside the timed call, so closing counts on this side as psql's exit does on the
    // other.
    connection->close().waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("postgres: load average %s\n", qPrintable(bench::loadAverage()));
    const test::PostgresFixture fixture;
    if (!fixture.problem().isEmpty())
        qFatal("the PostgreSQL fixture did not start: %s", qPrintable(fixture.problem()));
    for (const bool tls : {false, true}) {
        const test::PostgresServer& server = tls ? fixture.tls() : fixture.plain();
        const ConnectRequest request = fixture.request(server, u"quon"_s, tls ? TLSMode::require : TLSMode::disable);
        // PGPASSWORD in front of the command keeps psql from prompting, and -X keeps a user's
        // psqlrc from changing the run. The single quotes hand the connection string over as one
        // argument.
        const QString connection = u"PGPASSWORD="_s + fixture.password() + u" psql -X "_s + u"'host=127.0.0.1 port="_s
            + QString::number(server.port) + u" user=quon dbname=postgres sslmode="_s
            + (tls ? u"require'"_s : u"disable'"_s);
        const QString unaligned = connection + u" -A -t -c \""_s + query + u"\" > /dev/null"_s;
        const QString aligned = connection + u" -c \""_s + query + u"\" > /dev/null"_s;
        const QString what = tls ? u"TLS"_s : u"plain"_s;

        const bench::Paired times = bench::alternate(
            rounds, [&] { readAll(request); }, unaligned);
        bench::report(
            u"postgres: "_s + what + u" 1,000,000 rows of 3 columns, connect to last row"_s, times, u"psql -A -t"_s);
        // Below 1 means the driver was faster: medians of 450 ms and 500 ms give 0.90.
        const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
        std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, queryTarget, bench::verdict(ratio, queryTarget));
        std::printf("    default psql (aligned): %.0f ms\n", bench::medianShellMs(rounds, aligned));
        std::printf(
            "    peak memory: ours %.0f MiB (whole benchmark process), psql -A -t %.0f MiB, psql aligned %.0f MiB\n",
            test::peakMemoryMiB(), bench::commandPeakMiB(unaligned), bench::commandPeakMiB(aligned));
    }

    for (const int iterations : {4096, 1000000}) {
        // 4,096 rounds are timed 50 times and 1,000,000 rounds 5 times, since one short derivation
        // is easily disturbed by other work on the machine.
        const int times = iterations > 100000 ? rounds : 50;
        const bench::Paired paired = bench::alternate(
            times, [&] { PostgresSCRAM::pbkdf2("pencil", "salt of sixteen!", quint32(iterations)); },
            [&] { test::referencePBKDF2("pencil", "salt of sixteen!", iterations); }, [] {});
        bench::report(u"postgres: PBKDF2-HMAC-SHA-256, "_s + QString::number(iterations) + u" rounds"_s, paired,
            u"PKCS5_PBKDF2_HMAC"_s);
        const double ratio = bench::median(paired.oursMs) / bench::median(paired.peerMs);
        std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, pbkdf2Target, bench::verdict(ratio, pbkdf2Target));
    }
    return 0;
}
