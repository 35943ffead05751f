#include "core/sql/SQLStop.h"

namespace quon {

void SQLStop::stop()
{
    const std::lock_guard guard(m_lock);
    if (m_stopped)
        return;
    m_stopped = true;
    // Under the lock: once the session has cleared the action, it may be gone.
    if (m_action)
        std::exchange(m_action, nullptr)();
}

bool SQLStop::isStopped() const
{
    const std::lock_guard guard(m_lock);
    return m_stopped;
}

void SQLStop::whenStopped(std::function<void()> action)
{
    const std::lock_guard guard(m_lock);
    if (m_stopped) {
        if (action)
            action();
        m_action = nullptr;
        return;
    }
    m_action = std::move(action);
}

} // namespace quon
