// Return on a PostgreSQL database of 20,000 tables in the SQL navigator (the
// tests' fixture, over TCP without TLS), timed from the key to the rows painted
// in the navigator's list, each round on a fresh connection, beside
// `psql -c '\dt+'` on the same database. Target: at most 1.5 times psql.
// Then Down held 5 s over those tables, as key repeat sends it: the table
// reads it starts, target one (the table the key stops on).
// Then the query history at its limits, 2,000 statements of 100,000 UTF-16
// units each: the popup opened and painted, and a search typed into it until
// the list is painted again, beside `grep -ic` over the same statements.
// Target: 50 ms each.
#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/QueryHistory.h"
#include "model/sql/SQLModel.h"
#include "support/Peer.h"
#include "support/PostgresFixture.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "views/sql/QueryHistoryButton.h"
#include "views/sql/QueryHistoryPopup.h"
#include "views/sql/SQLNavigatorView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QRandomGenerator>
#include <cstdio>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr int tables = 20'000;
constexpr int rounds = 5;
constexpr double target = 1.5;

constexpr double historyTargetMs = 50;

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

// A statement of exactly `units` UTF-16 units: lines of an insert script over a
// few tables, from a seeded generator so that every run searches the same text.
QString script(QRandomGenerator& random, qsizetype units)
{
    static const QStringList tables {u"orders"_s, u"customers"_s, u"stock"_s, u"invoices"_s, u"payments"_s};
    QString text;
    text.reserve(units + 200);
    while (text.size() < units)
        text += u"INSERT INTO %1 (id, amount, note) VALUES (%2, %3.%4, 'n%5');\n"_s.arg(
            tables.at(random.bounded(tables.size())), QString::number(random.generate()),
            QString::number(random.bounded(10000)), QString::number(random.bounded(100)),
            QString::number(random.generate64(), 36));
    text.truncate(units);
    return text;
}

// Opening the full history and searching it, each to the list painted.
void benchHistory()
{
    QueryHistory history;
    QRandomGenerator random(64);
    QFile lines(bench::scratchFolder() + u"/history.sql"_s);
    if (!lines.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(lines.fileName()));
    for (qsizetype n = 0; n < QueryHistory::entryLimit; ++n) {
        const QString sql = script(random, QueryHistory::textLimit);
        history.append(SQLLogEntry(QDateTime::currentDateTime(), SQLLogEntry::Kind::editor, u"bench"_s, u"many"_s, sql,
            0.25, u"1 row affected"_s, std::nullopt));
        // One statement a line for grep, which searches line by line.
        lines.write(QString(sql).replace(u'\n', u' ').toUtf8() + '\n');
    }
    lines.close();

    QWidget window;
    auto* button = new QueryHistoryButton(history, &window);
    window.resize(700, 60);
    window.show();
    QCoreApplication::processEvents();
    const auto close = [&] {
        if (QueryHistoryPopup* popup = button->popup())
            popup->close();
        QCoreApplication::processEvents();
    };
    const double openMs = bench::medianMs(
        rounds,
        [&] {
            button->click();
            button->popup()->repaint();
        },
        close);
    // No Linux tool opens such a list: the figure stands against its target alone.
    std::printf("sqlnav: the history of 2,000 statements of 100,000 units opened and painted: %.1f ms,"
                " target %.0f ms: %s\n",
        openMs, historyTargetMs, bench::verdict(openMs / historyTargetMs, 1));

    button->click();
    QueryHistoryPopup* popup = button->popup();
    auto* search = popup->findChild<QLineEdit*>();
    // A word in no statement: every one is read to its end.
    const double searchMs = bench::medianMs(
        rounds,
        [&] {
            search->setText(u"Refunds"_s);
            popup->view()->viewport()->repaint();
        },
        [&] { search->clear(); });
    if (popup->view()->model()->rowCount() != 0)
        qFatal("the search found what is not there");
    bench::report(u"sqlnav: the full history searched for a word in none of it, list painted"_s, searchMs,
        u"grep -ic refunds"_s,
        bench::medianShellMs(rounds,
            // grep says 1 when nothing matches, which is the answer here; 2 is a failure.
            u"grep -ic refunds '"_s + lines.fileName() + u"'; [ $? -le 1 ]"_s));
    std::printf("    target %.0f ms: %s\n", historyTargetMs, bench::verdict(searchMs / historyTargetMs, 1));
    close();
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

    const auto listed = [&] { return view.list()->model()->rowCount(); };
    const bench::Paired times = bench::alternate(
        rounds,
        [&] {
            model.reportSelection(0, {0});
            model.activateSelection(); // the profile names its database: straight to its tables
            turnUntil([&] { return !model.activity() && listed() == tables + 1; });
            view.list()->viewport()->repaint();
        },
        psql + u"many' -c '\\dt+' > /dev/null"_s,
        [&] {
            // Each round reconnects, from the connections painted: the view takes the model's
            // change on a later turn, so the last round's rows would otherwise still be there.
            // Up before disconnecting: without its session the tables' level goes up to the
            // databases, a load of its own.
            while (model.level().kind != SQLModel::Level::Kind::connections)
                model.goUp();
            model.disconnectAll();
            turnUntil([&] { return !model.activity() && listed() == store.profiles().size(); });
            view.list()->viewport()->repaint();
        });
    bench::report(u"sqlnav: Return on a database of 20,000 tables to the rows painted"_s, times, u"psql \\dt+"_s);
    const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
    std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, target, bench::verdict(ratio, target));
    // The rounds end at the connections: back into the tables for the held key.
    model.reportSelection(0, {0});
    model.activateSelection();
    turnUntil([&] { return !model.activity() && listed() == tables + 1; });
    downHeld(model, view);
    model.disconnectAll();
    benchHistory();
    return 0;
}
