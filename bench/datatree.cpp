// Data trees: a file shown by the data tree view, from its load to its rows painted,
// with the peak memory and the longest stretch the main thread did not turn its event
// loop, split into its own processor time, its wait for a processor and the rest; beside
// the bare tree-sitter parse of the same bytes (the floor of this design), `jq empty`
// and `xmllint --noout`.
#include "model/settings/AppSettings.h"
#include "support/Peer.h"
#include "syntax/GrammarRegistry.h"
#include "views/preview/DataTreeView.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tree_sitter/api.h>
#include <unistd.h>

namespace {

using namespace quon;

constexpr qsizetype mebibyte = 1024 * 1024;
constexpr int runs = 3;
// How often the probe on the main thread looks at the clock.
constexpr int tickMs = 2;

QByteArray repeatedTo(qsizetype size, const QByteArray& head, const QByteArray& unit, const QByteArray& tail)
{
    return head + unit.repeated((size - head.size() - tail.size()) / unit.size()) + tail;
}

QString write(const QString& name, const QByteArray& content)
{
    const QString path = qEnvironmentVariable("QUON_BENCH_DIR", u"/tmp"_qs) + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        bench::shell(u"false"_qs);
    return path;
}

// Where one stretch of the main thread went: its wall time, the processor time the
// thread itself used, and the time it waited runnable for a processor. The rest it
// slept (a lock, a page brought in).
struct Block {
    double wallMs = 0;
    double cpuMs = 0;
    double queuedMs = 0;
    int turns = 0; // times the event loop woke up meanwhile

    Block operator-(const Block& earlier) const
    {
        return {wallMs - earlier.wallMs, cpuMs - earlier.cpuMs, queuedMs - earlier.queuedMs, turns - earlier.turns};
    }
};

// The clocks of the thread that makes it.
class ThreadClock {
public:
    ThreadClock() : m_schedstat(::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)) { m_wall.start(); }

    ~ThreadClock()
    {
        if (m_schedstat >= 0)
            ::close(m_schedstat);
    }

    ThreadClock(const ThreadClock&) = delete;
    ThreadClock& operator=(const ThreadClock&) = delete;

    Block now() const
    {
        struct timespec cpu { };
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        return {double(m_wall.nsecsElapsed()) / 1e6, double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, queuedMs()};
    }

private:
    // The second figure of the thread's schedstat: nanoseconds spent runnable but not running.
    double queuedMs() const
    {
        char text[128];
        const ssize_t size = m_schedstat < 0 ? -1 : ::pread(m_schedstat, text, sizeof text - 1, 0);
        if (size <= 0)
            return 0;
        text[size] = 0;
        unsigned long long running = 0, queued = 0;
        return std::sscanf(text, "%llu %llu", &running, &queued) == 2 ? double(queued) / 1e6 : 0;
    }

    const int m_schedstat;
    QElapsedTimer m_wall;
};

// What one child process measured, sent back through a pipe.
struct Measure {
    double ms = 0; // the work
    Block longestBlock; // the main thread's longest stretch without an event loop turn
    Block leave; // showing another file: the main thread lets go of the big tree
};

struct Run {
    Measure measure;
    double peakMiB = 0;
};

// Runs `work` in a child process of its own, so its peak memory is its alone.
Run inChild(const std::function<Measure()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        bench::shell(u"false"_qs);
    const pid_t child = ::fork();
    if (child == 0) {
        const Measure measure = work();
        (void)!::write(channel[1], &measure, sizeof measure);
        ::_exit(0);
    }
    ::close(channel[1]);
    Run run;
    if (::read(channel[0], &run.measure, sizeof run.measure) != sizeof run.measure)
        bench::shell(u"false"_qs);
    ::close(channel[0]);
    int status = 0;
    struct rusage usage { };
    ::wait4(child, &status, 0, &usage);
    run.peakMiB = double(usage.ru_maxrss) / 1024;
    return run;
}

// The longest gap between the turns of the event loop, as seen by a fast timer, with
// the main thread's own processor and run-queue time over that gap.
class BlockProbe {
public:
    BlockProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        QObject::connect(
            QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &m_timer, [this] { ++m_turns; });
        m_last = m_clock.now();
        m_timer.start();
    }

    Block tick()
    {
        Block now = m_clock.now();
        now.turns = m_turns;
        Block gap = now - m_last;
        gap.wallMs -= tickMs;
        if (gap.wallMs > m_longest.wallMs)
            m_longest = gap;
        m_last = now;
        return m_longest;
    }

private:
    ThreadClock m_clock;
    QTimer m_timer;
    int m_turns = 0;
    Block m_last;
    Block m_longest;
};

Measure showInView(const QString& path, const QString& language, const QString& small)
{
    static int argc = 1;
    static char name[] = "bench_datatree";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QWidget pane;
    auto* view = new DataTreeView(&pane);
    (new QVBoxLayout(&pane))->addWidget(view);
    pane.resize(900, 700);
    pane.show();
    QCoreApplication::processEvents();

    // The app reads its settings at its start, long before a preview; here their first
    // read (and the write-back that syncs the file to disk) would count as a block.
    AppSettings::shared();
    Measure measure;
    {
        BlockProbe probe;
        QElapsedTimer clock;
        clock.start();
        view->setFields({path, language, std::nullopt});
        while (view->model()->rowCount() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        view->viewport()->repaint();
        measure.ms = double(clock.nsecsElapsed()) / 1e6;
        measure.longestBlock = probe.tick();
    }
    if (view->model()->rowCount() == 1 && !view->model()->hasChildren(view->model()->index(0, 0)))
        ::_exit(1); // the message row: nothing read
    const ThreadClock clock;
    const Block before = clock.now();
    view->setFields({small, language, std::nullopt});
    QCoreApplication::processEvents();
    measure.leave = clock.now() - before;
    return measure;
}

Measure bareParse(const QString& path, const char* grammar)
{
    QElapsedTimer clock;
    clock.start();
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(DataTreeView::readLimit) : QByteArray();
    TSParser* parser = ts_parser_new();
    ts_parser_set_language(parser, quon_grammar(grammar));
    ts_tree_delete(ts_parser_parse_string(parser, nullptr, bytes.constData(), uint32_t(bytes.size())));
    ts_parser_delete(parser);
    return {double(clock.nsecsElapsed()) / 1e6};
}

// The run of the median time, and the worst of every figure over the runs; the
// blocks of every run, in the order they ran.
struct Summary {
    double ms = 0;
    Block longestBlock, leave;
    double peakMiB = 0;
    std::vector<Block> blocks;
};

Summary summarize(int count, const std::function<Run()>& once)
{
    std::vector<Run> all;
    Summary summary;
    for (int i = 0; i < count; ++i) {
        all.push_back(once());
        summary.blocks.push_back(all.back().measure.longestBlock);
    }
    std::ranges::sort(all, {}, [](const Run& run) { return run.measure.ms; });
    summary.ms = all[all.size() / 2].measure.ms;
    for (const Run& run : all) {
        if (run.measure.longestBlock.wallMs > summary.longestBlock.wallMs)
            summary.longestBlock = run.measure.longestBlock;
        if (run.measure.leave.wallMs > summary.leave.wallMs)
            summary.leave = run.measure.leave;
        summary.peakMiB = std::max(summary.peakMiB, run.peakMiB);
    }
    return summary;
}

QString describe(const Block& block)
{
    return QString::asprintf("%.0f ms wall (%.0f ms on a processor, %.0f ms waiting for one, %.0f ms asleep; %d turns)",
        block.wallMs, block.cpuMs, block.queuedMs, std::max(0.0, block.wallMs - block.cpuMs - block.queuedMs),
        block.turns);
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void run(const char* what, const QString& path, const QString& language, const char* grammar, const QString& peer,
    double peerTarget, const QString& small)
{
    const Summary ours = summarize(runs, [&] { return inChild([&] { return showInView(path, language, small); }); });
    std::printf("%-28s load to rows shown %8.0f ms, peak %5.0f MiB\n", what, ours.ms, ours.peakMiB);
    std::printf("%-28s main thread blocked at most %s; letting go of the tree for another file %s\n", what,
        qPrintable(describe(ours.longestBlock)), qPrintable(describe(ours.leave)));
    QStringList blocks;
    for (const Block& block : ours.blocks)
        blocks.append(describe(block));
    std::printf("%-28s longest block of each run: %s\n", what, qPrintable(blocks.join(u"; "_qs)));
    if (grammar) {
        const Summary bare = summarize(runs, [&] { return inChild([&] { return bareParse(path, grammar); }); });
        bench::report(QString::fromLatin1(what) + u", bare parse"_qs, ours.ms, u"tree-sitter alone"_qs, bare.ms);
        std::printf("%-28s bare parse peak %5.0f MiB; target <= 1.5x the bare parse: %s\n", what, bare.peakMiB,
            verdict(ours.ms <= 1.5 * bare.ms));
    }
    if (!peer.isEmpty()) {
        const double peerMs = bench::medianShellMs(runs, peer + u" '"_qs + path + u"'"_qs);
        bench::report(QString::fromLatin1(what), ours.ms, peer, peerMs);
        if (peerTarget > 0)
            std::printf("%-28s target <= %.0fx %s: %s\n", what, peerTarget, qPrintable(peer),
                verdict(ours.ms <= peerTarget * peerMs));
    }
    std::printf("%-28s targets: main thread blocked <= 50 ms: %s; peak <= 3 GB: %s\n", what,
        verdict(std::max(ours.longestBlock.wallMs, ours.leave.wallMs) <= 50), verdict(ours.peakMiB <= 3 * 1024));
    std::fflush(stdout);
}

} // namespace

int main()
{
    const QString minified = write(u"minified.json"_qs,
        repeatedTo(
            16 * mebibyte, "[", R"({"id":12345,"name":"quondeck","tags":["a","b"],"ok":true,"none":null},)", "0]"));
    const QString indented = write(u"indented.json"_qs,
        repeatedTo(16 * mebibyte, "[\n",
            "  {\n    \"id\": 12345,\n    \"name\": \"quondeck\",\n    \"tags\": [\n      \"a\",\n      \"b\"\n    ],\n"
            "    \"ok\": true\n  },\n",
            "  0\n]\n"));
    const QString yaml = write(u"big.yaml"_qs,
        repeatedTo(8 * mebibyte, "", "- id: 12345\n  name: quondeck\n  tags: [a, b]\n  ok: true\n", ""));
    const QString xml = write(u"big.xml"_qs,
        repeatedTo(16 * mebibyte, "<root>\n",
            "  <item id=\"12345\" ok=\"true\"><name>quondeck</name><tag>a</tag></item>\n", "</root>\n"));
    const QString small = write(u"small.json"_qs, "[1]");
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    run("16 MiB minified JSON", minified, u"json"_qs, "json", u"jq empty"_qs, 0, small);
    run("16 MiB indented JSON", indented, u"json"_qs, "json", u"jq empty"_qs, 0, small);
    // No peer reads YAML here: the bare parse is the measure.
    run("8 MiB YAML", yaml, u"yaml"_qs, "yaml", {}, 0, small);
    run("16 MiB XML", xml, u"xml"_qs, nullptr, u"xmllint --noout"_qs, 3, small);
    std::printf("load average %s\n", qPrintable(bench::loadAverage()));
    return 0;
}
