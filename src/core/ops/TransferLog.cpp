/*
 * Tracks the item under way and the finished pairs behind one mutex, handing readers copies rather
 * than references.
 */
#include "core/ops/TransferLog.h"

namespace quon {

void TransferLog::begin(const VirtualPath& item, const VirtualPath& landing)
{
    std::lock_guard lock(m_mutex);
    m_underWay = UnderWay {item, landing};
}

void TransferLog::finish(const VirtualPath& item, const VirtualPath& as)
{
    std::lock_guard lock(m_mutex);
    m_done.originals.append(item);
    m_done.copies.append(as);
    m_underWay.reset();
}

TransferLog::Done TransferLog::done() const
{
    std::lock_guard lock(m_mutex);
    return m_done;
}

// Locks separately from done(), so an item that finishes after done() but before this call shows
// up in neither result.
std::optional<TransferLog::UnderWay> TransferLog::current() const
{
    std::lock_guard lock(m_mutex);
    return m_underWay;
}

} // namespace quon
