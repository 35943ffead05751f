#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace quon::bench {

// Median wall time in milliseconds of `runs` calls of `work`, each after `prepare`.
double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

// Median wall time of a Linux peer tool run through /bin/sh (output discarded).
double medianShellMs(int runs, const QString& command, const QString& prepare = {});

// Prints one comparison line: ours against the peer, with the ratio.
void report(const QString& what, double oursMs, const QString& peer, double peerMs);

// Runs a shell command and fails the benchmark loudly when it fails.
void shell(const QString& command);

} // namespace quon::bench
