// Return on a PostgreSQL database of 20,000 tables in the SQL navigator (the
// tests' fixture, over TCP without TLS), timed from the key to the rows painted
// in the navigator's list, each round on a fresh connection, beside
// `psql -c '\dt+'` on the same database. Target: at most 1.5 times psql.
// Then Down held 5 s over those tables, as key repeat sends it: the table
// reads it starts, target one (the table the key stops on).
#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLModel.h"
#include "support/Peer.h"
#include "support/PostgresFixture.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "views/sql/SQLNavigatorView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr int tables = 20'000;
constexpr int rounds = 5;
constexpr double target = 1.5;

void turnUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Down held for 5 s, one repeat every 33 ms: the workspace follows the cursor
// only where it rests, so a held key reads one table, not every one passed.
void downHeld(SQLModel& model, SQLNavigatorView& view)
{
    int reads = 0;
    std::optional<QUuid> seen;
    QObject::connect(&model.workspace(), &SQLWorkspace::changed, [&] {
        const std::optional<Activity>& activity = model.workspace().contentActivity();
        if (activity && activity->id != seen) {
            seen = activity->id;
            ++reads;
        }
    });
    const int start = model.selectedIndex();
    QElapsedTimer held;
    held.start();
    for (int presses = 1; held.elapsed() < 5000; ++presses) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, {}, presses > 1);
        QCoreApplication::sendEvent(view.list(), &down);
        const qint64 next = presses * 33;
        turnUntil([&] { return held.elapsed() >= next; });
    }
    QElapsedTimer after;
    after.start();
    turnUntil([&] { return after.elapsed() >= 1000 && !model.workspace().contentActivity(); });
    std::printf("sqlnav: Down held 5 s in the navigator over %d rows reads %d table%s, target 1: %s\n",
        model.selectedIndex() - start, reads, reads == 1 ? "" : "s", reads == 1 ? "met" : "missed");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("sqlnav: load average %s\n", qPrintable(bench::loadAverage()));
    const test::PostgresFixture fixture;
    if (!fixture.problem().isEmpty())
        qFatal("the PostgreSQL fixture did not start: %s", qPrintable(fixture.problem()));
    const QString psql = u"PGPASSWORD="_s + fixture.password() + u" psql -X 'host=127.0.0.1 port="_s
        + QString::number(fixture.plain().port) + u" user=quon sslmode=disable dbname="_s;
    bench::shell(psql + u"postgres' -qc 'CREATE DATABASE many' > /dev/null"_s);
    // Committed a thousand at a time: one transaction could not lock them all.
    bench::shell(psql + u"many' -qc 'DO $$ BEGIN FOR i IN 1.."_s + QString::number(tables)
        + u" LOOP EXECUTE format($f$CREATE TABLE t%s (id int)$f$, i);"
          u" IF i % 1000 = 0 THEN COMMIT; END IF; END LOOP; END $$' > /dev/null"_s);

    const test::TempDir dir;
    UserDefaults defaults(dir.file(u"Quondeck.json"_s));
    AppSettings settings(defaults);
    ConnectionStore store(dir.file(u"state.sqlite"_s), std::make_shared<MemorySecrets>());
    const ConnectionProfile profile(QUuid::createUuid(), u"bench"_s, DatabaseDriver::postgres, u"127.0.0.1"_s,
        fixture.plain().port, u"quon"_s, u"many"_s, TLSMode::disable);
    store.save(profile, fixture.password());
    SQLModel model(store);
    SQLNavigatorView view(model, settings, {});
    view.resize(600, 800);
    view.show();
    QCoreApplication::processEvents();

    const bench::Paired times = bench::alternate(
        rounds,
        [&] {
            model.disconnectAll();
            model.goUp();
            model.reportSelection(0, {0});
            model.activateSelection(); // the profile names its database: straight to its tables
            turnUntil([&] { return !model.activity() && view.list()->model()->rowCount() == tables + 1; });
            view.list()->viewport()->repaint();
        },
        psql + u"many' -c '\\dt+' > /dev/null"_s);
    bench::report(u"sqlnav: Return on a database of 20,000 tables to the rows painted"_s, times, u"psql \\dt+"_s);
    const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
    std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, target, bench::verdict(ratio, target));
    downHeld(model, view);
    model.disconnectAll();
    return 0;
}
