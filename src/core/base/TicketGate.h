#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quon {

// Lets one caller at a time through, in the order they took their tickets: a
// released gate goes to the oldest waiter, never to a newcomer, with no time-out.
class TicketGate {
public:
    using Ticket = std::uint64_t;

    // A place in the line; take it where the request is made to keep the order of
    // requests, not where it runs.
    Ticket take()
    {
        const std::lock_guard lock(m_mutex);
        return m_next++;
    }
    // Returns when the ticket's turn has come.
    void enter(Ticket ticket)
    {
        std::unique_lock lock(m_mutex);
        m_turn.wait(lock, [&] { return m_serving == ticket; });
    }
    // Hands the gate to the next ticket.
    void leave()
    {
        {
            const std::lock_guard lock(m_mutex);
            ++m_serving;
        }
        m_turn.notify_all();
    }

    // One turn, from entering to leaving when it goes out of scope.
    class Turn {
    public:
        explicit Turn(TicketGate& gate) : Turn(gate, gate.take()) { }
        Turn(TicketGate& gate, Ticket ticket) : m_gate(gate) { m_gate.enter(ticket); }
        ~Turn() { m_gate.leave(); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

    private:
        TicketGate& m_gate;
    };

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    Ticket m_next = 0;
    Ticket m_serving = 0;
};

} // namespace quon
