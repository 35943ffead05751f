/*
 * Derives a transfer rate and the time left from successive readings of the control. Each
 * refresh() stores the new snapshot, adds a sample and measures the rate between the oldest sample
 * kept and the newest. Signals go out only when a value differs from the last one.
 */
#include "model/ops/RunningOperation.h"

#include <algorithm>

namespace quon {

namespace {

constexpr std::chrono::seconds rateWindow {5};
constexpr std::chrono::seconds shortestSpan {1};

} // namespace

RunningOperation::RunningOperation(QString title, QString destination)
    : m_id(QUuid::createUuid()), m_title(std::move(title)), m_destination(std::move(destination)),
      m_control(std::make_shared<OperationControl>()), m_snapshot(m_control->snapshot())
{
}

std::optional<double> RunningOperation::remaining() const
{
    if (!m_snapshot.totalBytes || !m_rate || *m_rate <= 0)
        return std::nullopt;
    // Progress can pass the measured total; 120 bytes done of 100 gives 0 seconds left, not a
    // negative time.
    const int64_t left = std::max<int64_t>(*m_snapshot.totalBytes - m_snapshot.bytesDone, 0);
    return double(left) / *m_rate;
}

void RunningOperation::refresh(Instant now)
{
    const OperationControl::Snapshot fresh = m_control->snapshot();
    if (fresh != m_snapshot) {
        m_snapshot = fresh;
        emit snapshotChanged();
    }
    if (fresh.isPaused) {
        // Old samples would count the pause as transfer time, so measuring starts afresh on
        // resuming.
        m_samples.clear();
        setRate(std::nullopt);
        return;
    }
    m_samples.push_back({now, fresh.bytesDone});
    // The sample just added has age zero, so the deque never runs empty.
    while (now - m_samples.front().time > rateWindow)
        m_samples.pop_front();
    const Sample& oldest = m_samples.front();
    const Instant span = now - oldest.time;
    // From 2 MB at 1 s to 12 MB at 6 s gives 2 MB/s; a shorter span than one second leaves the
    // previous rate standing.
    if (span >= shortestSpan)
        setRate(double(fresh.bytesDone - oldest.bytes) / std::chrono::duration<double>(span).count());
}

void RunningOperation::setRate(std::optional<double> rate)
{
    if (rate == m_rate)
        return;
    m_rate = rate;
    emit rateChanged();
}

} // namespace quon
