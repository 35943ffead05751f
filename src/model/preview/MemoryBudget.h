#pragma once

#include <QtGlobal>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace quon {

// Bytes that pictures share across threads. A read holds what it needs at its peak
// for as long as it reads, and waits while other reads hold too much; a picture kept
// for showing then holds its own size for as long as it is kept. Reads are planned
// within what kept pictures leave, so a read never waits for a picture to go.
class MemoryBudget {
public:
    explicit MemoryBudget(qint64 bytes) : m_whole(bytes) { }
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Part of the budget, given back when it ends.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        // From now on the share holds `bytes` for a picture that is kept.
        void keep(qint64 bytes);
        qint64 bytes() const { return m_bytes; }

    private:
        friend class MemoryBudget;
        Share(MemoryBudget* budget, qint64 bytes) : m_budget(budget), m_bytes(bytes) { }
        void release();

        MemoryBudget* m_budget = nullptr;
        qint64 m_bytes = 0;
        bool m_kept = false;
    };

    qint64 whole() const { return m_whole; }
    // What a read may plan for: the whole less what kept pictures hold.
    qint64 left() const;
    // `bytes` for a read, at most the whole, once other reads leave room for it; none
    // when pictures kept meanwhile leave too little for it.
    std::optional<Share> reserve(qint64 bytes);

private:
    mutable std::mutex m_lock;
    std::condition_variable m_freed;
    qint64 m_reading = 0;
    qint64 m_kept = 0;
    const qint64 m_whole;
};

} // namespace quon
