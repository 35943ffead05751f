#pragma once

#include <QRect>
#include <QSize>
#include <chrono>
#include <functional>
#include <qcoro/qcorotask.h>

class QWidget;

namespace quon {

// The director's waits. Each suspends its coroutine in timer sleeps, so the
// main thread meanwhile serves listings, git runs and redraws; never a nested event loop.
namespace DirectorWaits {

constexpr std::chrono::milliseconds step {100};

// Tests `condition` every 0.1 s until it holds or `limit` has passed, then once more.
QCoro::Task<bool> until(std::chrono::milliseconds limit, std::function<bool()> condition);
QCoro::Task<void> pause(double seconds);
// The sleep of `pause`: the seconds as whole milliseconds, cut toward zero.
std::chrono::milliseconds pauseLength(double seconds);

// A rectangle of `size` centred in `available` (a screen's area without its
// panels, y growing downward); a taller one keeps its top at the area's top.
QRect centred(QSize size, const QRectF& available);
// Raises and activates `window` unless it is the active one already.
void bringToFront(QWidget* window);

} // namespace DirectorWaits

} // namespace quon
