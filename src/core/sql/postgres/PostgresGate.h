#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace quon {

// Lets one request at a time talk to the server, in the order the requests
// took their tickets: first come, first served, with no time-out.
class PostgresGate {
public:
    using Ticket = std::uint64_t;

    // A place in the line; taken where the request is made, not where it runs.
    Ticket take();
    // Returns when the ticket's turn has come.
    void enter(Ticket ticket);
    // Hands the gate to the next ticket.
    void leave();

private:
    std::mutex m_mutex;
    std::condition_variable m_turn;
    Ticket m_next = 0;
    Ticket m_serving = 0;
};

} // namespace quon
