#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quon::bench {

// Median wall time in milliseconds of `runs` calls of `work`, each after `prepare`.
double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

// The median of `values` (the mean of the middle two of an even count).
double median(std::vector<double> values);

// The value `percent` of the way up the sorted values.
double percentile(std::vector<double> values, int percent);

// "met" when `value` is within `target`, else "missed".
const char* verdict(double value, double target);

// Median wall time of a Linux peer tool run through /bin/sh (output discarded).
double medianShellMs(int runs, const QString& command, const QString& prepare = {});

// Prints one comparison line: ours against the peer, with the ratio.
void report(const QString& what, double oursMs, const QString& peer, double peerMs);

// Both sides of one comparison, measured in alternation.
struct Paired {
    std::vector<double> oursMs, peerMs; // wall time of each round
    std::vector<double> oursCpuMs, peerCpuMs; // processor time (user and system) of each round
};

// `rounds` rounds of our `work` and the peer's shell `command`, each after its
// own `prepare`; even rounds run ours first, odd rounds the peer first, so that a
// change of load on a shared machine hits both sides alike. Our processor time
// is this process's, the peer's that of its child processes.
Paired alternate(
    int rounds, const std::function<void()>& work, const QString& command, const std::function<void()>& prepare = {});

// The same with an in-process `reference` in place of a peer tool; both
// sides' processor time is this process's.
Paired alternate(int rounds, const std::function<void()>& work, const std::function<void()>& reference,
    const std::function<void()>& prepare);

// Prints the medians of both sides with their ratio, the median of the ratios
// of the rounds (each pair ran back to back) and the processor times, then the
// wall time of every round.
void report(const QString& what, const Paired& times, const QString& peer);

// The folder a benchmark writes its files in: bench/run's fresh one, else the temporary folder.
QString scratchFolder();

// The one-, five- and fifteen-minute load averages, as text.
QString loadAverage();

// The peak memory of one run of a shell command, in MiB, as GNU time reports it.
double commandPeakMiB(const QString& command);

// Runs a shell command and fails the benchmark loudly when it fails.
void shell(const QString& command);

} // namespace quon::bench
