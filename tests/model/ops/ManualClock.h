#pragma once

#include "model/ops/OperationClock.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace quon::test {

// A clock that moves only when the test says so, firing due wake-ups in order.
class ManualClock final : public OperationClock {
public:
    Instant now() const override { return m_now; }

    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> action) override
    {
        m_pending.push_back({m_now + delay, m_order++, context, std::move(action)});
    }

    // Moves the time forward by `step`, running every wake-up due on the way
    // at its own time.
    void advance(std::chrono::milliseconds step)
    {
        const Instant end = m_now + step;
        for (;;) {
            auto next = m_pending.end();
            for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
                if (it->due <= end
                    && (next == m_pending.end() || it->due < next->due
                        || (it->due == next->due && it->order < next->order)))
                    next = it;
            if (next == m_pending.end())
                break;
            Wakeup wakeup = std::move(*next);
            m_pending.erase(next);
            m_now = wakeup.due;
            if (wakeup.context)
                wakeup.action();
        }
        m_now = end;
    }

private:
    struct Wakeup {
        Instant due;
        int order;
        QPointer<QObject> context;
        std::function<void()> action;
    };

    Instant m_now {};
    int m_order = 0;
    std::vector<Wakeup> m_pending;
};

} // namespace quon::test
