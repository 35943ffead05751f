/*
 * Lends out bytes under one lock: a Share blocks in its constructor until enough are free, and its
 * destructor returns them and wakes the waiters.
 */
#include "app/preview/MemoryBudget.h"

#include <algorithm>

namespace quon {

// Clamping to the whole keeps an oversized request from waiting for more than can ever be free.
MemoryBudget::Share::Share(MemoryBudget& budget, qint64 bytes)
    : m_budget(budget), m_bytes(std::clamp<qint64>(bytes, 0, budget.m_whole))
{
    std::unique_lock lock(m_budget.m_lock);
    m_budget.m_freed.wait(lock, [this] { return m_budget.m_free >= m_bytes; });
    m_budget.m_free -= m_bytes;
}

MemoryBudget::Share::~Share()
{
    {
        const std::lock_guard lock(m_budget.m_lock);
        m_budget.m_free += m_bytes;
    }
    m_budget.m_freed.notify_all();
}

} // namespace quon
