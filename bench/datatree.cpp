// Data trees: a file shown by the data tree view, from its load to its rows painted,
// with the peak memory and the longest stretch the main thread did not turn its
// event loop; beside the bare tree-sitter parse of the same bytes (the floor of this
// design), `jq empty` and `xmllint --noout`.
#include "app/preview/DataTreeView.h"
#include "support/Peer.h"
#include "syntax/GrammarRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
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

// What one child process measured, sent back through a pipe.
struct Measure {
    double ms = 0; // the work
    double longestBlockMs = 0; // the main thread's longest stretch without an event loop turn
    double leaveMs = 0; // showing another file: the main thread lets go of the big tree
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

// The longest gap between the turns of the event loop, as seen by a fast timer.
class BlockProbe {
public:
    BlockProbe()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_clock.start();
        m_timer.start();
    }

    double tick()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_longest = std::max(m_longest, now - m_last - tickMs);
        m_last = now;
        return m_longest;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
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
        measure.longestBlockMs = probe.tick();
    }
    if (view->model()->rowCount() == 1 && !view->model()->hasChildren(view->model()->index(0, 0)))
        ::_exit(1); // the message row: nothing read
    QElapsedTimer clock;
    clock.start();
    view->setFields({small, language, std::nullopt});
    QCoreApplication::processEvents();
    measure.leaveMs = double(clock.nsecsElapsed()) / 1e6;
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

// The run of the median time, and the worst of every figure over the runs.
struct Summary {
    double ms, longestBlockMs, leaveMs, peakMiB;
};

Summary summarize(int count, const std::function<Run()>& once)
{
    std::vector<Run> all;
    for (int i = 0; i < count; ++i)
        all.push_back(once());
    std::ranges::sort(all, {}, [](const Run& run) { return run.measure.ms; });
    Summary summary {all[all.size() / 2].measure.ms, 0, 0, 0};
    for (const Run& run : all) {
        summary.longestBlockMs = std::max(summary.longestBlockMs, run.measure.longestBlockMs);
        summary.leaveMs = std::max(summary.leaveMs, run.measure.leaveMs);
        summary.peakMiB = std::max(summary.peakMiB, run.peakMiB);
    }
    return summary;
}

const char* verdict(bool met)
{
    return met ? "met" : "MISSED";
}

void run(const char* what, const QString& path, const QString& language, const char* grammar, const QString& peer,
    double peerTarget, const QString& small)
{
    const Summary ours = summarize(runs, [&] { return inChild([&] { return showInView(path, language, small); }); });
    std::printf("%-28s load to rows shown %8.0f ms, peak %5.0f MiB, main thread blocked at most %4.0f ms "
                "(%4.0f ms letting go of the tree for another file)\n",
        what, ours.ms, ours.peakMiB, ours.longestBlockMs, ours.leaveMs);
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
        verdict(std::max(ours.longestBlockMs, ours.leaveMs) <= 50), verdict(ours.peakMiB <= 3 * 1024));
    std::fflush(stdout);
}

} // namespace

int main()
{
    const QString minified = write(u"minified.json"_qs,
        repeatedTo(16 * mebibyte, "[", R"({"id":12345,"name":"quondeck","tags":["a","b"],"ok":true,"none":null},)", "0]"));
    const QString indented = write(u"indented.json"_qs,
        repeatedTo(16 * mebibyte, "[\n",
            "  {\n    \"id\": 12345,\n    \"name\": \"quondeck\",\n    \"tags\": [\n      \"a\",\n      \"b\"\n    ],\n"
            "    \"ok\": true\n  },\n",
            "  0\n]\n"));
    const QString yaml = write(u"big.yaml"_qs,
        repeatedTo(8 * mebibyte, "", "- id: 12345\n  name: quondeck\n  tags: [a, b]\n  ok: true\n", ""));
    const QString xml = write(u"big.xml"_qs,
        repeatedTo(16 * mebibyte, "<root>\n", "  <item id=\"12345\" ok=\"true\"><name>quondeck</name><tag>a</tag></item>\n",
            "</root>\n"));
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
