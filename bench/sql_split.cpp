// Splits a generated 50 MB script of each dialect (strings holding ";" and
// quotes, comments, dollar-quoted functions, DELIMITER blocks, GO batches,
// trigger bodies) beside a reference in this program: a loop that only cuts
// at ";" outside single quotes and copies out each piece, as the splitter
// copies out each statement (target 3x). Then the same script four times over,
// 200 MB, against 4.4x the 50 MB time, and a 50 MB line of blanks, which the
// splitter must get through in under a second.
#include "core/sql/SQLScript.h"
#include "support/Peer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

using namespace quon;
using namespace Qt::Literals::StringLiterals;

constexpr qsizetype scriptSize = 50'000'000;
constexpr int rounds = 5;
constexpr double ratioTarget = 3;
constexpr double growthTarget = 4.4;
constexpr double blankLineTargetMs = 1000;

// One statement of the dialect, numbered `n`, with its terminator.
QString statement(DatabaseDriver dialect, int n)
{
    const QString number = QString::number(n);
    switch (dialect) {
    case DatabaseDriver::mariadb:
        if (n % 50 == 0)
            return u"DELIMITER ;;\nCREATE PROCEDURE p"_s + number
                + u"() BEGIN\n  SELECT 'a;b' INTO @x; -- inner ;\n  UPDATE `t;1` SET v = v + 1;\nEND;;\n"
                  u"DELIMITER ;\n"_s;
        return u"INSERT INTO `orders;1` (id, note, `when`) VALUES ("_s + number
            + u", 'it\\'s; ''quoted''', \"caf\u00e9; \\\"x\\\"\"), (2, '#;', '-- ;'); # done;\n"
              u"/* block; comment */ SELECT id FROM `orders;1` WHERE note <> ';' -- tail ;\n;\n"_s;
    case DatabaseDriver::postgres:
        if (n % 20 == 0)
            return u"CREATE FUNCTION f"_s + number
                + u"(a integer) RETURNS integer LANGUAGE plpgsql AS $$\nBEGIN\n  RETURN a; -- ;\nEND;\n$$;\n"
                  u"SELECT $fn$ $$;$$ $fn$, E'\\';' /* a /* nested; */ ; */;\n"_s;
        return u"INSERT INTO orders (id, note) VALUES ("_s + number
            + u", 'it''s; \u00e9'), (2, E'a\\'b;'); -- tail ;\n"
              u"SELECT \"odd;name\", $1 FROM orders WHERE note <> ';' /* c; */;\n"_s;
    case DatabaseDriver::sqlserver:
        if (n % 25 == 0)
            return u"GO 3\n/* batch /* nested\nGO\n*/ */\n"_s;
        return u"INSERT INTO [orders;1] (id, note) VALUES ("_s + number
            + u", N'it''s; \u00e9'); -- tail ;\nSELECT [a]]b] FROM [orders;1] WHERE note <> 'GO'; /* c; */\n"_s;
    case DatabaseDriver::sqlite:
        if (n % 20 == 0)
            return u"CREATE TRIGGER t"_s + number
                + u" AFTER INSERT ON a BEGIN UPDATE b SET n = CASE WHEN 1 THEN 2 END; DELETE FROM c; END;\n"_s;
        return u"INSERT INTO \"orders;1\" (id, note) VALUES ("_s + number
            + u", 'it''s; \u00e9'); -- tail ;\nSELECT id FROM orders WHERE note <> ';' /* c; */;\n"_s;
    }
    return {};
}

QString script(DatabaseDriver dialect, qsizetype size)
{
    QString text;
    text.reserve(size + 1000);
    for (int n = 1; text.size() < size; ++n)
        text += statement(dialect, n);
    return text;
}

// The least a splitter does: cut at ";" outside '…', copy out each piece.
QList<QString> reference(QStringView text)
{
    QList<QString> pieces;
    bool quoted = false;
    qsizetype start = 0;
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (units[i] == u'\'') {
            quoted = !quoted;
        } else if (units[i] == u';' && !quoted) {
            pieces.append(text.sliced(start, i - start).toString());
            start = i + 1;
        }
    }
    pieces.append(text.sliced(start).toString());
    return pieces;
}

struct Timing {
    double wallMs = 0;
    double cpuMs = 0;
};

double cpuNowMs()
{
    timespec now {};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Hands the memory that earlier runs freed back to the system, so that every
// timed run pays alike for the pages its results take, whatever ran before.
void freshHeap()
{
    ::malloc_trim(0);
}

Timing timedSplit(const QString& text, DatabaseDriver dialect)
{
    freshHeap();
    const double cpu = cpuNowMs();
    QElapsedTimer timer;
    timer.start();
    const QList<SQLScript::Statement> statements = SQLScript::split(text, dialect);
    const Timing timing {double(timer.nsecsElapsed()) / 1e6, cpuNowMs() - cpu};
    if (statements.isEmpty())
        std::printf("bench: %s gave no statement\n", qPrintable(DatabaseDrivers::rawValue(dialect)));
    return timing;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("sql_split: load average %s\n", qPrintable(bench::loadAverage()));
    for (const DatabaseDriver dialect : DatabaseDrivers::all) {
        const QString name = DatabaseDrivers::rawValue(dialect);
        QString text = script(dialect, scriptSize);
        qsizetype statements = 0;
        const bench::Paired times = bench::alternate(
            rounds, [&] { statements = SQLScript::split(text, dialect).size(); }, [&] { reference(text); }, freshHeap);
        const double ratio = bench::median(times.oursMs) / bench::median(times.peerMs);
        bench::report(u"sql_split: "_s + name + u" 50 MB ("_s + QString::number(statements) + u" statements)"_s, times,
            u"reference"_s);
        std::printf("    ratio %.2f, target %.1fx: %s\n", ratio, ratioTarget, bench::verdict(ratio, ratioTarget));

        // The 50 MB and 200 MB splits in alternation, so both meet the same load.
        const QString big = text.repeated(4);
        std::vector<double> smallWall, smallCpu, bigWall, bigCpu;
        for (int i = 0; i < rounds; ++i) {
            const Timing small = timedSplit(text, dialect);
            const Timing large = timedSplit(big, dialect);
            smallWall.push_back(small.wallMs);
            smallCpu.push_back(small.cpuMs);
            bigWall.push_back(large.wallMs);
            bigCpu.push_back(large.cpuMs);
        }
        const double growth = bench::median(bigWall) / bench::median(smallWall);
        std::printf("sql_split: %s 200 MB %.1f ms (cpu %.0f ms) against 50 MB %.1f ms (cpu %.0f ms): %.2fx, "
                    "cpu %.2fx, target %.1fx: %s\n",
            qPrintable(name), bench::median(bigWall), bench::median(bigCpu), bench::median(smallWall),
            bench::median(smallCpu), growth, bench::median(bigCpu) / bench::median(smallCpu), growthTarget,
            bench::verdict(growth, growthTarget));
    }
    QString blankLine(scriptSize, u' ');
    blankLine += u"SELECT 1"_s;
    for (const DatabaseDriver dialect : DatabaseDrivers::all) {
        std::vector<double> wall, cpu;
        for (int i = 0; i < rounds; ++i) {
            const Timing timing = timedSplit(blankLine, dialect);
            wall.push_back(timing.wallMs);
            cpu.push_back(timing.cpuMs);
        }
        std::printf("sql_split: %s 50 MB blank line %.1f ms (cpu %.0f ms), worst %.1f ms, target %.0f ms: %s\n",
            qPrintable(DatabaseDrivers::rawValue(dialect)), bench::median(wall), bench::median(cpu),
            *std::max_element(wall.begin(), wall.end()), blankLineTargetMs,
            bench::verdict(*std::max_element(wall.begin(), wall.end()), blankLineTargetMs));
    }
    std::fflush(stdout);
    return 0;
}
