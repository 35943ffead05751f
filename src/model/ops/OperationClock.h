#pragma once

#include <chrono>
#include <functional>

class QObject;

namespace quon {

// The time source of the operation center: readings and one-shot wake-ups on
// a clock that keeps counting while the computer sleeps. Tests put a clock of
// their own in its place.
class OperationClock {
public:
    using Instant = std::chrono::nanoseconds;

    virtual ~OperationClock() = default;

    virtual Instant now() const = 0;
    // Runs `action` once on the main thread `delay` from now, unless `context`
    // is destroyed first.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) = 0;

    // CLOCK_BOOTTIME, with timerfd wake-ups.
    static OperationClock& continuous();
};

} // namespace quon
