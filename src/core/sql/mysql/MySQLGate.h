#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quon {

// A first-come, first-served lock for a connection's statements: a ticket
// lock, so a released gate goes to the oldest waiter, never to a newcomer.
class MySQLGate {
public:
    void acquire()
    {
        std::unique_lock lock(m_mutex);
        const std::uint64_t ticket = m_next++;
        m_turn.wait(lock, [&] { return m_serving == ticket; });
    }
    void release()
    {
        {
            const std::lock_guard lock(m_mutex);
            ++m_serving;
        }
        m_turn.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    std::uint64_t m_next = 0;
    std::uint64_t m_serving = 0;
};

} // namespace quon
