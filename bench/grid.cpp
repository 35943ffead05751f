// Fills the SQL result grid with a million rows of (int, text, timestamptz) read
// from a real PostgreSQL server (the tests' fixture) by our driver, the row limit
// raised to take them all, and times it from connect to the first rows painted,
// beside `psql -A -c 'SELECT * FROM t' > /dev/null` on the same server. Then
// scrolls the full grid a page at a time, offscreen, timing each page's scroll and
// repaint, and reports the peak memory of one fill, in a program of its own,
// beside psql's. Targets: first rows at most 1.5 times psql, a page within 16 ms,
// memory at most 2 times psql.
//
// Then, over a table of ten million rows, the page at row 9,999,800 read by a
// fresh session and painted, beside psql running the same statement (target
// 1.2 times psql), and the main thread's longest stall while the workspace's
// background count runs, as a timer's lateness with a repaint of the grid at
// each tick (target 16 ms).
#include "core/sql/DatabaseSession.h"
#include "core/sql/postgres/PostgresConnection.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLWorkspace.h"
#include "support/Peer.h"
#include "support/PostgresFixture.h"
#include "support/TempDir.h"
#include "views/sql/ResultGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr int rows = 1'000'000;
constexpr int rounds = 5;
constexpr int pagesPerStretch = 300;
constexpr double firstRowsTarget = 1.5;
constexpr double pageTargetMs = 16;
constexpr double memoryTarget = 2;
constexpr qint64 bigRows = 10'000'000;
constexpr qint64 lastPageOffset = bigRows - SQLWorkspace::pageSize;
constexpr double lastPageTarget = 1.2;
constexpr double frameTargetMs = 16;
constexpr int tickMs = 4;

QList<SQLResult> run(const ConnectRequest& request, const QString& sql)
{
    const auto connection = PostgresConnection::open(request);
    QList<SQLResult> results = connection->execute(sql, rows).result();
    connection->close().waitForFinished();
    return results;
}

// Connect, read every row, hand them to the grid and paint its first screen.
void fill(ResultGrid& grid, const ConnectRequest& request, int revision)
{
    const QList<SQLResult> results = run(request, u"SELECT * FROM t"_s);
    if (results.size() != 1 || results[0].rows.size() != rows || results[0].truncated)
        qFatal("the benchmark query did not give a million rows");
    grid.setContent({results[0], revision, QFont(u"monospace"_s, 12), {}});
    grid.viewport()->repaint();
}

// A program of its own with one grid, for its peak memory: filled once from the
// server on `port` (with the password in PGPASSWORD), or left empty.
int fillOnce(const QString& mode, int port)
{
    ResultGrid grid;
    grid.resize(1000, 800);
    grid.show();
    QCoreApplication::processEvents();
    if (mode == u"--fill")
        fill(grid,
            ConnectRequest(u"127.0.0.1"_s, port, u"quon"_s, qEnvironmentVariable("PGPASSWORD"), u"postgres"_s,
                TLSMode::disable, 10),
            1);
    return 0;
}

ConnectionProfile profileOf(const test::PostgresFixture& fixture)
{
    return ConnectionProfile(QUuid::createUuid(), u"bench"_s, DatabaseDriver::postgres, u"127.0.0.1"_s,
        fixture.plain().port, u"quon"_s, u"postgres"_s, TLSMode::disable);
}

// Turns the event loop until `done`; the session's replies arrive through it.
void turnUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The last page of ten million rows through a fresh session, as the workspace
// reads it, beside psql's run of the same statement.
void lastPage(ResultGrid& grid, const test::PostgresFixture& fixture, const TableRef& big)
{
    const SQLDialect dialect(DatabaseDriver::postgres);
    const QString statement = dialect.pageQuery(big, lastPageOffset, SQLWorkspace::pageSize, std::nullopt, true, {});
    const QString psql = u"PGPASSWORD="_s + fixture.password() + u" psql -X 'host=127.0.0.1 port="_s
        + QString::number(fixture.plain().port) + u" user=quon dbname=postgres sslmode=disable'"_s + u" -A -c '"_s
        + QString(statement).replace(u"'"_s, u"'\\''"_s) + u"' > /dev/null"_s;
    int revision = 0;
    const bench::Paired times = bench::alternate(
        rounds,
        [&] {
            DatabaseSession session(profileOf(fixture), fixture.password());
            const SQLResult page
                = session.page(big, lastPageOffset, SQLWorkspace::pageSize, std::nullopt, true, std::nullopt).result();
            if (page.rows.size() != SQLWorkspace::pageSize)
                qFatal("the last page did not give 200 rows");
            grid.setContent({page, ++revision, QFont(u"monospace"_s, 12), {}});
            grid.viewport()->repaint();
        },
        psql);
    bench::report(u"grid: the page at row 9,999,800 of 10,000,000, connect to rows painted"_s, times, u"psql -A"_s);
    const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
    std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, lastPageTarget, bench::verdict(ratio, lastPageTarget));
}

// The workspace shows the table and counts it in the background; a timer
// repaints the grid every few milliseconds meanwhile, and each tick's distance
// from the one before is a frame.
void framesWhileCounting(ResultGrid& grid, const test::PostgresFixture& fixture, const TableRef& big)
{
    const test::TempDir dir;
    UserDefaults defaults(dir.file(u"defaults.json"_s));
    SQLWorkspace workspace(defaults);
    const auto session = std::make_shared<DatabaseSession>(profileOf(fixture), fixture.password());
    TableInfo table;
    table.ref = big;
    std::vector<double> frames;
    QElapsedTimer counting;
    for (int round = 0; round < rounds; ++round) {
        workspace.show(table, session);
        turnUntil([&] { return !workspace.contentActivity(); });
        grid.setContent({workspace.content(), workspace.contentRevision(), QFont(u"monospace"_s, 12), {}});
        QElapsedTimer clock;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(tickMs);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            frames.push_back(double(clock.nsecsElapsed()) / 1e6);
            clock.start();
            grid.viewport()->repaint();
        });
        counting.start();
        clock.start();
        ticks.start();
        turnUntil([&] { return workspace.total().has_value(); });
        ticks.stop();
        if (*workspace.total() != bigRows)
            qFatal("the count did not give ten million");
        workspace.showContext(nullptr, std::nullopt);
    }
    std::printf("grid: frames while the count of 10,000,000 runs (%d counts, the last took %lld ms), a repaint every"
                " %d ms: %zu frames   median %.2f ms   99th %.2f ms   longest %.2f ms   target %.0f ms: %s\n",
        rounds, counting.elapsed(), tickMs, frames.size(), bench::median(frames), bench::percentile(frames, 99),
        bench::percentile(frames, 100), frameTargetMs, bench::verdict(bench::percentile(frames, 100), frameTargetMs));
    session->closeAll().waitForFinished();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc == 3)
        return fillOnce(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]).toInt());
    std::printf("grid: load average %s\n", qPrintable(bench::loadAverage()));
    const test::PostgresFixture fixture;
    if (!fixture.problem().isEmpty())
        qFatal("the PostgreSQL fixture did not start: %s", qPrintable(fixture.problem()));
    const ConnectRequest request = fixture.request(fixture.plain(), u"quon"_s, TLSMode::disable);
    run(request,
        u"DROP TABLE IF EXISTS t; CREATE TABLE t AS SELECT g AS n, 'row ' || g AS label,"
        " timestamptz '2024-01-01 00:00:00+00' + g * interval '1 second' AS at"
        " FROM generate_series(1, 1000000) g"_s);
    const QString psql = u"PGPASSWORD="_s + fixture.password() + u" psql -X 'host=127.0.0.1 port="_s
        + QString::number(fixture.plain().port) + u" user=quon dbname=postgres sslmode=disable'"_s
        + u" -A -c 'SELECT * FROM t' > /dev/null"_s;

    auto grid = std::make_unique<ResultGrid>();
    grid->resize(1000, 800);
    grid->show();
    QCoreApplication::processEvents();
    int revision = 0;
    const bench::Paired times = bench::alternate(
        rounds, [&] { fill(*grid, request, ++revision); }, psql);
    bench::report(
        u"grid: 1,000,000 rows of (int, text, timestamptz), connect to first rows painted"_s, times, u"psql -A"_s);
    const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
    std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, firstRowsTarget, bench::verdict(ratio, firstRowsTarget));

    // A page at a time through three stretches: the top, the middle and the end.
    QScrollBar* bar = grid->verticalScrollBar();
    const int page = bar->pageStep();
    std::vector<double> frames;
    QElapsedTimer clock;
    for (const int start : {0, bar->maximum() / 2, bar->maximum() - pagesPerStretch * page}) {
        for (int turn = 1; turn <= pagesPerStretch; ++turn) {
            clock.start();
            bar->setValue(start + turn * page);
            grid->viewport()->repaint();
            frames.push_back(double(clock.nsecsElapsed()) / 1e6);
        }
    }
    const double medianMs = bench::median(frames);
    const double p95 = bench::percentile(frames, 95);
    std::printf(
        "grid: page scroll and repaint, %zu pages of %d rows   median %.2f ms   95th %.2f ms   target %.0f ms: %s\n",
        frames.size(), page, medianMs, p95, pageTargetMs, bench::verdict(p95, pageTargetMs));

    // One fill in a program of its own, beside the same program with an empty grid.
    const QString self = u"PGPASSWORD="_s + fixture.password() + u" "_s + QCoreApplication::applicationFilePath();
    const QString port = QString::number(fixture.plain().port);
    const double peak = bench::commandPeakMiB(self + u" --fill "_s + port);
    const double idle = bench::commandPeakMiB(self + u" --idle "_s + port);
    const double peer = bench::commandPeakMiB(psql);
    // Ten million rows in a table of their own, dropped at the end.
    run(request,
        u"DROP TABLE IF EXISTS big; CREATE TABLE big AS SELECT g AS id, 'row ' || g AS name"
        " FROM generate_series(1, 10000000) g"_s);
    run(request, u"VACUUM ANALYZE big"_s); // a statement of its own: not inside the implicit transaction
    const TableRef big {u"postgres"_s, u"public"_s, u"big"_s};
    lastPage(*grid, fixture, big);
    framesWhileCounting(*grid, fixture, big);
    run(request, u"DROP TABLE big"_s);

    std::printf("grid: peak memory of one fill: %.0f MiB (a program with an empty grid: %.0f MiB), psql -A %.0f MiB;"
                " ratio %.2f, target %.1fx: %s\n",
        peak, idle, peer, peak / peer, memoryTarget, bench::verdict(peak / peer, memoryTarget));
    return 0;
}
