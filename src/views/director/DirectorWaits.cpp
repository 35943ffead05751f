/*
 * Timing and placement helpers for driving the program's windows. until() and pause() suspend
 * through timers, so the event loop runs between tests and a condition sees what happened
 * meanwhile.
 */
#include "views/director/DirectorWaits.h"

#include <QCoro/QCoroTimer>
#include <QDeadlineTimer>
#include <QWidget>
#include <cmath>

namespace quon::DirectorWaits {

QCoro::Task<bool> until(std::chrono::milliseconds limit, std::function<bool()> condition)
{
    const QDeadlineTimer deadline(limit);
    while (!deadline.hasExpired()) {
        if (condition())
            co_return true;
        co_await QCoro::sleepFor(step);
    }
    // Catches a condition that came true during the last sleep; with a limit of zero this is the
    // one test made.
    co_return condition();
}

std::chrono::milliseconds pauseLength(double seconds)
{
    return std::chrono::milliseconds(qint64(std::trunc(seconds * 1000.0)));
}

QCoro::Task<void> pause(double seconds)
{
    co_await QCoro::sleepFor(pauseLength(seconds));
}

QRect centred(QSize size, const QRectF& available)
{
    // For 1280 by 800 in 1920 by 1080 at the origin, x is 320 and y is 140.
    const double x = available.left() + (available.width() - size.width()) * 0.5;
    const double y = available.height() >= size.height() ? available.top() + (available.height() - size.height()) * 0.5
                                                         : available.top();
    // Halves away from zero, as std::round does.
    return QRect(int(std::round(x)), int(std::round(y)), size.width(), size.height());
}

void bringToFront(QWidget* window)
{
    if (!window || window->isActiveWindow())
        return;
    window->raise();
    window->activateWindow();
}

} // namespace quon::DirectorWaits
