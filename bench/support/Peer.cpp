#include "support/Peer.h"

#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace quon::bench {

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
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "bench: command failed: %s\n", qPrintable(command));
        std::exit(1);
    }
}

double medianShellMs(int runs, const QString& command, const QString& prepare)
{
    return medianMs(
        runs, [&] { shell(command); },
        prepare.isEmpty() ? std::function<void()>() : [&] { shell(prepare); });
}

void report(const QString& what, double oursMs, const QString& peer, double peerMs)
{
    std::printf("%-44s ours %9.1f ms   %-22s %9.1f ms   ratio %.2f\n", qPrintable(what), oursMs, qPrintable(peer),
        peerMs, peerMs > 0 ? oursMs / peerMs : 0.0);
    std::fflush(stdout);
}

} // namespace quon::bench
