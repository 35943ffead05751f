/*
 * Admits callers one at a time in ticket order; leave() wakes every waiter because only the one
 * whose number matches may go on.
 */
#include "core/sql/postgres/PostgresGate.h"

namespace quon {

PostgresGate::Ticket PostgresGate::take()
{
    const std::lock_guard lock(m_mutex);
    return m_next++;
}

void PostgresGate::enter(Ticket ticket)
{
    std::unique_lock lock(m_mutex);
    m_turn.wait(lock, [&] { return m_serving == ticket; });
}

void PostgresGate::leave()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_serving;
    }
    m_turn.notify_all();
}

} // namespace quon
