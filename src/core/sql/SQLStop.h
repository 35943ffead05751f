#pragma once

#include <functional>
#include <mutex>

namespace quon {

// Lets the caller of a read give it up: a read still waiting for its turn on
// the connection is withdrawn and never sent, and a statement under way is
// cancelled on the server, so an unwanted count or page does not hold the
// connection that the next read needs. Thread-safe.
class SQLStop {
public:
    void stop();
    bool isStopped() const;
    // What `stop` does from now on, replacing the one before; run at once when
    // stopped already. Empty: nothing. Runs under the lock, so it must return
    // at once and never call back into this object.
    void whenStopped(std::function<void()> action);

private:
    mutable std::mutex m_lock;
    bool m_stopped = false;
    std::function<void()> m_action;
};

} // namespace quon
