#pragma once

#include <condition_variable>
#include <mutex>

namespace quon {

// Lets one caller at a time through, in the order they came.
class TDSSerialGate {
public:
    void acquire()
    {
        std::unique_lock lock(m_lock);
        const unsigned long long ticket = m_next++;
        m_turn.wait(lock, [&] { return m_serving == ticket; });
    }
    void release()
    {
        {
            const std::lock_guard lock(m_lock);
            ++m_serving;
        }
        m_turn.notify_all();
    }

    // One turn, released when it goes out of scope.
    class Turn {
    public:
        explicit Turn(TDSSerialGate& gate) : m_gate(gate) { m_gate.acquire(); }
        ~Turn() { m_gate.release(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        TDSSerialGate& m_gate;
    };

private:
    std::mutex m_lock;
    std::condition_variable m_turn;
    unsigned long long m_next = 0;
    unsigned long long m_serving = 0;
};

} // namespace quon
