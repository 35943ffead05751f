#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quon {

// The link between one running search walk and its panel: the stop flag the
// walk reads, and a bound on the batches posted but not yet taken in, so a
// fast walk waits for the window instead of queueing without limit.
class SearchRun {
public:
    static constexpr int inFlightLimit = 2;

    std::atomic_bool stop {false};

    // On the walk's thread, before posting a batch.
    void waitForRoom()
    {
        std::unique_lock lock(m_mutex);
        while (m_inFlight >= inFlightLimit && !stop)
            m_room.wait_for(lock, std::chrono::milliseconds(100));
        ++m_inFlight;
    }
    // On the main thread, once a batch was taken in or dropped.
    void taken()
    {
        {
            const std::lock_guard lock(m_mutex);
            --m_inFlight;
        }
        m_room.notify_one();
    }
    void raise()
    {
        stop = true;
        m_room.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_room;
    int m_inFlight = 0;
};

} // namespace quon
