// The SQLite driver reading a table of 1,000,000 rows (integer, real, a 40-character
// text, a 100-byte blob): every row through `execute` beside sqlite3 -readonly
// printing them (target 1.0x), and the same query under a limit of 100, where the
// rest is stepped through and dropped, beside sqlite3's count(*) (target 1.2x). The
// first rounds of a process take fresh memory for the rows, the later ones reuse
// what the earlier freed: the rounds are printed one by one. The peak memory of
// both sides is shown too.
#include "core/sql/SQLiteConnection.h"
#include "support/PeakMemory.h"
#include "support/Peer.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

using namespace quon;

constexpr qint64 rows = 1'000'000;
constexpr int rounds = 5;

void compare(const QString& what, const std::function<void()>& ours, const QString& peer, const QString& peerName,
    double target, const std::function<void()>& prepare = {})
{
    const bench::Paired times = bench::alternate(rounds, ours, peer, prepare);
    bench::report(what, times, peerName);
    const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
    std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, target, bench::verdict(ratio, target));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("sqlite fetch: load average %s\n", qPrintable(bench::loadAverage()));
    const QString path = bench::scratchFolder() + QStringLiteral("/sqlite-fetch.db");
    QFile::remove(path);
    bench::shell(QStringLiteral("sqlite3 '%1' \"CREATE TABLE t(n INTEGER, r REAL, s TEXT, b BLOB);"
                                " WITH RECURSIVE k(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM k WHERE i < %2)"
                                " INSERT INTO t SELECT i, i * 0.25, printf('%%040d', i), randomblob(100) FROM k;\"")
                     .arg(path)
                     .arg(rows - 1));
    SQLiteConnection connection(path, false);
    const QString peer = QStringLiteral("sqlite3 -readonly '%1' \"%2\" >/dev/null").arg(path);
    const QString everything = QStringLiteral("SELECT * FROM t");

    // Timed until the rows are in hand, as a grid holds them; freeing them is not.
    QList<SQLResult> fetched;
    compare(
        QStringLiteral("sqlite fetch: 1,000,000 rows"),
        [&] {
            fetched = connection.execute(everything, rows).result();
            if (fetched.value(0).rows.size() != rows)
                qFatal("sqlite fetch: not every row came");
        },
        peer.arg(everything), QStringLiteral("sqlite3 -readonly SELECT *"), 1.0, [&] { fetched.clear(); });
    std::printf("    peak memory: ours %.0f MiB (whole benchmark process), sqlite3 -readonly SELECT * %.0f MiB\n",
        test::peakMemoryMiB(), bench::commandPeakMiB(peer.arg(everything)));
    compare(
        QStringLiteral("sqlite fetch: limit 100 of 1,000,000 rows"),
        [&] {
            if (!connection.execute(everything, 100).result().value(0).truncated)
                qFatal("sqlite fetch: the rest was not stepped through");
        },
        peer.arg(QStringLiteral("SELECT count(*) FROM t")), QStringLiteral("sqlite3 -readonly count(*)"), 1.2);
    connection.close().waitForFinished();
    QFile::remove(path);
    return 0;
}
