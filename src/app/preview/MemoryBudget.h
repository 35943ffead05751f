#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>

namespace quon {

// Bytes that work on several threads shares: each piece holds what it needs for its
// length and waits while the others hold too much, so that together they never
// need more than the whole.
class MemoryBudget {
public:
    explicit MemoryBudget(qint64 bytes) : m_free(bytes), m_whole(bytes) { }
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // `bytes` of the budget, at most the whole, held while it lives.
    class Share {
    public:
        Share(MemoryBudget& budget, qint64 bytes);
        ~Share();
        Share(const Share&) = delete;
        Share& operator=(const Share&) = delete;

    private:
        MemoryBudget& m_budget;
        qint64 m_bytes;
    };

    qint64 whole() const { return m_whole; }

private:
    std::mutex m_lock;
    std::condition_variable m_freed;
    qint64 m_free;
    const qint64 m_whole;
};

} // namespace quon
