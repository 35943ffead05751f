/*
 * Times work of this process against a peer and prints the comparison. The timing functions run a
 * preparation off the clock, then the work on it, and either reduce the times to one median or
 * keep each round in a Paired, which the longer report turns into medians and ratios. Timed peer
 * commands go through a blocking shell call, so that they have ended when the clock is read. A
 * command that fails there ends the whole program rather than leaving a false time.
 */
#include "support/Peer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace quon::bench {

// Needs at least one run, since the middle element is read unchecked. An even count takes the
// upper of the middle two: of 4 sorted times, the third.
double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void shell(const QString& command)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    // Waits without a time limit, so a command that hangs holds up the benchmark.
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "bench: command failed: %s\n", qPrintable(command));
        std::exit(1);
    }
}

double commandPeakMiB(const QString& command)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/time"),
        {QStringLiteral("-f"), QStringLiteral("%M"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), command});
    process.waitForFinished(-1);
    // The figure follows whatever the command itself wrote to standard error, so only the last
    // line counts; trimming keeps the final newline from making that line empty. It is in KiB,
    // hence the division.
    const QList<QByteArray> lines = process.readAllStandardError().trimmed().split('\n');
    return lines.isEmpty() ? 0 : lines.back().toDouble() / 1024;
}

double medianShellMs(int runs, const QString& command, const QString& prepare)
{
    // An empty text becomes an empty function, which medianMs skips, instead of a shell run.
    return medianMs(
        runs, [&] { shell(command); }, prepare.isEmpty() ? std::function<void()>() : [&] { shell(prepare); });
}

void report(const QString& what, double oursMs, const QString& peer, double peerMs)
{
    std::printf("%-44s ours %9.1f ms   %-22s %9.1f ms   ratio %.2f\n", qPrintable(what), oursMs, qPrintable(peer),
        peerMs, peerMs > 0 ? oursMs / peerMs : 0.0);
    std::fflush(stdout);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index rounds down and stops at the last element: for 20 values, 50 percent reads index
    // 10 and 100 percent reads index 19 instead of 20.
    return values[std::min(values.size() - 1, values.size() * size_t(percent) / 100)];
}

const char* verdict(double value, double target)
{
    return value <= target ? "met" : "missed";
}

namespace {

// RUSAGE_CHILDREN counts only children that have ended and been waited for, so a peer's time shows
// up only after shell() returns.
double cpuMs(int who)
{
    struct rusage usage { };
    ::getrusage(who, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

namespace {

// Times one call of `work` into `wall` and `cpu`; `who` names whose processor time counts.
void timeOnce(const std::function<void()>& work, int who, std::vector<double>& wall, std::vector<double>& cpu)
{
    const double before = cpuMs(who);
    QElapsedTimer timer;
    timer.start();
    work();
    wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    // The counters run on from earlier work, so the round's own share is a difference.
    cpu.push_back(cpuMs(who) - before);
}

void alternateRounds(int rounds, const std::function<void()>& ours, const std::function<void()>& peer)
{
    for (int i = 0; i < rounds; ++i) {
        if (i % 2 == 0) {
            ours();
            peer();
        } else {
            peer();
            ours();
        }
    }
}

} // namespace

Paired alternate(
    int rounds, const std::function<void()>& work, const QString& command, const std::function<void()>& prepare)
{
    Paired times;
    alternateRounds(
        rounds,
        [&] {
            if (prepare)
                prepare();
            timeOnce(work, RUSAGE_SELF, times.oursMs, times.oursCpuMs);
        },
        [&] {
            if (prepare)
                prepare();
            timeOnce([&] { shell(command); }, RUSAGE_CHILDREN, times.peerMs, times.peerCpuMs);
        });
    return times;
}

Paired alternate(int rounds, const std::function<void()>& work, const std::function<void()>& reference,
    const std::function<void()>& prepare)
{
    Paired times;
    alternateRounds(
        rounds,
        [&] {
            // Called without a check, unlike in the overload above: an empty function would throw
            // std::bad_function_call.
            prepare();
            timeOnce(work, RUSAGE_SELF, times.oursMs, times.oursCpuMs);
        },
        [&] {
            prepare();
            timeOnce(reference, RUSAGE_SELF, times.peerMs, times.peerCpuMs);
        });
    return times;
}

void report(const QString& what, const Paired& times, const QString& peer)
{
    const double ours = median(times.oursMs);
    const double theirs = median(times.peerMs);
    std::vector<double> ratios;
    // Pairs the times by round and leaves out a zero peer time. Ours 10, 30, 20 against 10, 10, 20
    // gives the ratios 1, 3, 1 and so paired 1.00, while the medians 20 and 10 give 2.00.
    for (size_t i = 0; i < times.oursMs.size() && i < times.peerMs.size(); ++i)
        if (times.peerMs[i] > 0)
            ratios.push_back(times.oursMs[i] / times.peerMs[i]);
    const double oursCpu = median(times.oursCpuMs);
    const double peerCpu = median(times.peerCpuMs);
    std::printf("%-44s ours %9.1f ms   %-22s %9.1f ms   ratio %.2f   paired %.2f   cpu %.0f/%.0f ms (%.2f)\n",
        qPrintable(what), ours, qPrintable(peer), theirs, theirs > 0 ? ours / theirs : 0.0, median(ratios), oursCpu,
        peerCpu, peerCpu > 0 ? oursCpu / peerCpu : 0.0);
    const auto list = [](const std::vector<double>& values) {
        QString text;
        for (const double value : values)
            text += QString::number(value, 'f', 0) + u' ';
        return text.trimmed();
    };
    std::printf("    rounds in ms, ours: %s;  %s: %s\n", qPrintable(list(times.oursMs)), qPrintable(peer),
        qPrintable(list(times.peerMs)));
    // Flushed so that the result appears at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

QString scratchFolder()
{
    return qEnvironmentVariable("QUON_BENCH_DIR", QDir::tempPath());
}

QString loadAverage()
{
    double load[3] = {0, 0, 0};
    // getloadavg returns how many averages it filled in; fewer than three are reported as unknown.
    if (::getloadavg(load, 3) != 3)
        return QStringLiteral("unknown");
    return QStringLiteral("%1 %2 %3").arg(load[0], 0, 'f', 2).arg(load[1], 0, 'f', 2).arg(load[2], 0, 'f', 2);
}

} // namespace quon::bench
