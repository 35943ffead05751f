// The grammar modules: their cold build on two cores with an empty compiler cache
// (wall and processor time), the same build from a warm cache, and the first load of
// every module. Peer: the same C files through plain `gcc -O1 -c`, two at a time.
#include "support/Peer.h"
#include "syntax/GrammarRegistry.h"
#include "syntax/GrammarTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <vector>

namespace {

using quon::bench::shell;

// Both are in seconds. With two jobs at once, cpuS can exceed wallS: two busy cores over 10 s of
// wall time give about 20 s of CPU.
struct Cost {
    double wallS = 0;
    double cpuS = 0;
};

// User plus system time of the child processes that have ended and been waited for, with their own
// waited-for descendants. The total only grows over the life of this process, so callers take the
// difference of two readings.
double childCpuS()
{
    struct rusage usage { };
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

Cost timed(const QString& command)
{
    const double cpu = childCpuS();
    QElapsedTimer timer;
    timer.start();
    shell(command);
    // Braces evaluate left to right, so the wall time is taken before the second reading of the
    // children's CPU time.
    return {timer.nsecsElapsed() / 1e9, childCpuS() - cpu};
}

QString quoted(const QString& text)
{
    // A quote inside the text closes the string, adds an escaped quote and opens it again: it's
    // becomes 'it'\''s'. The replacement works on a copy because it changes the string in place.
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// The C files that the grammar modules are built from, as the build compiles them.
QStringList grammarSources(const QString& build)
{
    // CMake writes this file when it configures, so the build folder must be configured before
    // this call.
    QFile file(build + u"/compile_commands.json");
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench: no compile_commands.json in %s\n", qPrintable(build));
        std::exit(1);
    }
    QStringList sources;
    for (const QJsonValue& command : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject entry = command.toObject();
        if (entry[u"command"].toString().contains(u"/grammar_"))
            sources.append(entry[u"file"].toString());
    }
    return sources;
}

void printCost(const char* what, const Cost& cost)
{
    std::printf("%-44s %7.1f s wall %8.1f s CPU\n", what, cost.wallS, cost.cpuS);
    std::fflush(stdout);
}

void compileBench(const QString& scratch)
{
    const QString build = scratch + u"/build";
    const QString cache = scratch + u"/ccache";
    QDir().mkpath(cache);
    shell(QStringLiteral("cmake -S %1 -B %2 -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUON_BUILD_TESTS=OFF "
                         "-DQUON_GRAMMARS=all >/dev/null")
              .arg(quoted(QStringLiteral(QUON_SOURCE_DIR)), quoted(build)));
    // Without taskset the prefix is empty, and only the limit of two jobs holds the load down.
    const QString pin = QStandardPaths::findExecutable(QStringLiteral("taskset")).isEmpty()
        ? QString()
        : QStringLiteral("taskset -c 0,1 ");
    const QString grammars = QStringLiteral("CCACHE_DIR=%1 %2cmake --build %3 --target grammars -j 2 >/dev/null")
                                 .arg(quoted(cache), pin, quoted(build));
    const QStringList sources = grammarSources(build);
    std::printf("%lld grammar sources, %zu modules; load average %s\n", qlonglong(sources.size()),
        quon::grammarModuleCount, qPrintable(quon::bench::loadAverage()));

    const Cost cold = timed(grammars);
    printCost("cold build, empty cache, 2 cores", cold);
    // The cache lies outside the build folder, so cleaning removes the built files but keeps what
    // the cold build stored there.
    shell(QStringLiteral("cmake --build %1 --target clean >/dev/null").arg(quoted(build)));
    const Cost warm = timed(grammars);
    printCost("warm build, filled cache, 2 cores", warm);

    QFile list(scratch + u"/sources.txt");
    if (!list.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "bench: cannot write %s\n", qPrintable(list.fileName()));
        std::exit(1);
    }
    list.write(sources.join(u'\n').toUtf8() + '\n');
    list.close();
    const Cost peer
        = timed(QStringLiteral("%1xargs -P 2 -n 1 sh -c 'gcc -O1 -fPIC -w -I\"${1%/*}\" -c \"$1\" -o /dev/null' _ < %2")
                    .arg(pin, quoted(list.fileName())));
    printCost("peer: gcc -O1 -c of the same files, 2 at once", peer);
    std::printf("cold build against the peer: %.2f wall, %.2f CPU\n", cold.wallS / peer.wallS, cold.cpuS / peer.cpuS);
}

// The first use of each module in this process: dlopen, entry function, ABI check.
void loadBench()
{
    std::vector<double> times;
    std::vector<bool> done(quon::grammarModuleCount);
    for (const quon::LanguageRow& row : quon::languages) {
        // Several rows may name the same module, and only its first load counts; a negative index
        // means the row has none to load.
        if (row.module < 0 || done[std::size_t(row.module)])
            continue;
        done[std::size_t(row.module)] = true;
        QElapsedTimer timer;
        timer.start();
        const TSLanguage* language = quon_grammar(row.name);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!language) {
            std::fprintf(stderr, "bench: the module of %s did not load\n", row.name);
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    // With an even count this takes the upper of the two middle values: index 2 of 4 sorted times.
    std::printf("first load of %zu modules: median %.2f ms, slowest %.2f ms\n", times.size(), times[times.size() / 2],
        times.back());
}

} // namespace

int main()
{
    const QString scratch = quon::bench::scratchFolder() + u"/grammars";
    // Leftovers of an earlier run, which exits early on an error without cleaning up, would fill
    // the cache and make the cold build warm.
    QDir(scratch).removeRecursively();
    loadBench();
    compileBench(scratch);
    QDir(scratch).removeRecursively();
    return 0;
}
