/*
 * Keeps pending kills in a map sorted by due time, worked off by one detached thread that the
 * first request starts. The thread sleeps until the earliest entry is due, sends SIGKILL and looks
 * again. The entries are weak pointers, so a pending kill keeps no child alive.
 */
#include "core/tools/LateKill.h"

#include "core/tools/Subprocess.h"

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <thread>

namespace quon {

namespace {

using Clock = std::chrono::steady_clock;

class KillTimer {
public:
    void add(std::weak_ptr<Subprocess> child, Clock::time_point when)
    {
        std::lock_guard guard(m_lock);
        m_due.emplace(when, std::move(child));
        if (!m_started) {
            m_started = true;
            std::thread([this] { run(); }).detach();
        }
        m_changed.notify_one();
    }

private:
    void run()
    {
        std::unique_lock guard(m_lock);
        for (;;) {
            if (m_due.empty()) {
                m_changed.wait(guard);
                continue;
            }
            const auto first = m_due.begin();
            if (Clock::now() < first->first) {
                // An add() may wake this early with a sooner entry, so the loop looks up the first
                // one again.
                m_changed.wait_until(guard, first->first);
                continue;
            }
            const std::weak_ptr<Subprocess> child = std::move(first->second);
            m_due.erase(first);
            // Unlocked because `alive` may turn out to be the last owner: the child's destructor
            // then waits here, which must not block add().
            guard.unlock();
            // A reaped child is left alone: its id may belong to another process.
            if (const std::shared_ptr<Subprocess> alive = child.lock())
                alive->signal(SIGKILL);
            guard.lock();
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, std::weak_ptr<Subprocess>> m_due;
    bool m_started = false;
};

} // namespace

void killLater(const std::shared_ptr<Subprocess>& child, std::chrono::milliseconds delay)
{
    // Never destroyed: its thread may be waiting when the program exits.
    static KillTimer* timer = new KillTimer;
    timer->add(child, Clock::now() + delay);
}

} // namespace quon
