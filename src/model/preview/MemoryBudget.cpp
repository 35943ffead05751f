/*
 * Counts bytes against one limit in two sums: reads under way and pictures kept. A reservation
 * enters the first, keep() moves it to the second, and release() takes it out again; both wake
 * waiting reservations.
 */
#include "model/preview/MemoryBudget.h"

#include <algorithm>
#include <utility>

namespace quon {

qint64 MemoryBudget::left() const
{
    const std::lock_guard lock(m_lock);
    // keep() may push the kept sum past the whole, hence the floor at zero.
    return std::max<qint64>(m_whole - m_kept, 0);
}

std::optional<MemoryBudget::Share> MemoryBudget::reserve(qint64 bytes)
{
    bytes = std::clamp<qint64>(bytes, 0, m_whole);
    std::unique_lock lock(m_lock);
    // Waits only while running reads block the request. With 100 in all, 60 kept and 30 reading,
    // 20 waits but 50 fails at once.
    m_freed.wait(lock, [&] { return m_kept + m_reading + bytes <= m_whole || m_kept + bytes > m_whole; });
    if (m_kept + bytes > m_whole)
        return std::nullopt;
    m_reading += bytes;
    return Share(this, bytes);
}

MemoryBudget::Share::Share(Share&& other) noexcept
    : m_budget(std::exchange(other.m_budget, nullptr)), m_bytes(std::exchange(other.m_bytes, 0)), m_kept(other.m_kept)
{
}

MemoryBudget::Share& MemoryBudget::Share::operator=(Share&& other) noexcept
{
    if (this != &other) {
        // Without this, the bytes held so far would stay counted for good.
        release();
        m_budget = std::exchange(other.m_budget, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
        m_kept = other.m_kept;
    }
    return *this;
}

MemoryBudget::Share::~Share()
{
    release();
}

void MemoryBudget::Share::keep(qint64 bytes)
{
    if (!m_budget)
        return;
    bytes = std::max<qint64>(bytes, 0);
    {
        const std::lock_guard lock(m_budget->m_lock);
        (m_kept ? m_budget->m_kept : m_budget->m_reading) -= m_bytes;
        m_budget->m_kept += bytes;
    }
    m_bytes = bytes;
    m_kept = true;
    m_budget->m_freed.notify_all();
}

void MemoryBudget::Share::release()
{
    if (!m_budget)
        return;
    {
        const std::lock_guard lock(m_budget->m_lock);
        (m_kept ? m_budget->m_kept : m_budget->m_reading) -= m_bytes;
    }
    m_budget->m_freed.notify_all();
    // Makes a later release, such as the destructor's, do nothing.
    m_budget = nullptr;
    m_bytes = 0;
}

} // namespace quon
