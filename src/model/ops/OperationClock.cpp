/*
 * Reads the boot clock and turns each scheduled action into a self-deleting timer object parented
 * to the caller's context. The timer's descriptor becomes readable when the delay is over, and the
 * event loop then runs the action once. Whichever comes first, firing or the context's
 * destruction, frees the timer, so nobody else keeps a pointer to it.
 */
#include "model/ops/OperationClock.h"

#include <QObject>
#include <QSocketNotifier>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace quon {

namespace {

// One wake-up: a timer descriptor on the boot clock watched by the event loop.
// A child of the caller's context, so it goes when the context goes.
class BootTimer final : public QObject {
public:
    BootTimer(std::chrono::milliseconds delay, QObject* context, std::function<void()> action)
        : QObject(context), m_action(std::move(action))
    {
        m_fd = timerfd_create(CLOCK_BOOTTIME, TFD_CLOEXEC | TFD_NONBLOCK);
        if (m_fd < 0)
            qFatal("timerfd_create failed");
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(delay);
        // The zeroed it_interval makes the timer fire once. The delay is split because tv_nsec
        // must stay below one second: 1500 ms becomes 1 s and 500,000,000 ns.
        itimerspec spec {};
        spec.it_value.tv_sec = seconds.count();
        spec.it_value.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(delay - seconds).count();
        if (spec.it_value.tv_sec == 0 && spec.it_value.tv_nsec == 0)
            spec.it_value.tv_nsec = 1; // zero would disarm the timer
        timerfd_settime(m_fd, 0, &spec, nullptr);
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] {
            // The descriptor is never read, so it stays readable; left enabled, the notifier could
            // fire again before the deferred deletion.
            m_notifier->setEnabled(false);
            // Moved to a local because the action may destroy the context and this timer with it,
            // as when a tick leads to the deletion of its ticker. No member may be touched after
            // the call.
            const auto action = std::move(m_action);
            deleteLater();
            action();
        });
    }

    ~BootTimer() override
    {
        delete m_notifier; // before its descriptor closes
        ::close(m_fd);
    }

private:
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void()> m_action;
};

class BootClock final : public OperationClock {
public:
    Instant now() const override
    {
        timespec time {};
        clock_gettime(CLOCK_BOOTTIME, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        new BootTimer(delay, context, std::move(action));
    }
};

} // namespace

OperationClock& OperationClock::continuous()
{
    static BootClock clock;
    return clock;
}

} // namespace quon
