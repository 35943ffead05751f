/*
 * Collects search hits and hands them to the report callback by count or by elapsed time.
 */
#include "core/search/SearchBatch.h"

namespace quon {

SearchBatch::SearchBatch(Report report, qint64 interval) : m_report(std::move(report)), m_interval(interval)
{
    m_last.start();
}

bool SearchBatch::due() const
{
    return m_last.elapsed() > m_interval;
}

void SearchBatch::add(FileSearchHit hit)
{
    m_pending.append(std::move(hit));
    if (m_pending.size() >= size || due())
        flush();
}

void SearchBatch::flushIfDue()
{
    if (due())
        flush();
}

void SearchBatch::flush()
{
    m_last.restart();
    // The pending list is already empty when the callback runs.
    m_report(std::exchange(m_pending, {}), m_current);
}

} // namespace quon
