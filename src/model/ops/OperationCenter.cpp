/*
 * Keeps the list of running operations and refreshes them through a chain of one-shot wake-ups,
 * each tick scheduling the next. start() creates m_ticker, the context of those wake-ups, when
 * none exists; finish() deletes it once the list is empty, which ends the chain. Source totals are
 * counted on a separate pool and reach a record only through its control.
 */
#include "model/ops/OperationCenter.h"

#include <QThreadPool>
#include <QtConcurrent>

namespace quon {

namespace {

constexpr std::chrono::milliseconds refreshInterval {200};
constexpr std::chrono::milliseconds windowDelay {400};

// Counting sources is background work that must not slow the copy beside it.
QThreadPool& measuringPool()
{
    // Never deleted: a QThreadPool's destructor waits for its threads, so a long count could hold
    // up the program's exit.
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setThreadPriority(QThread::LowPriority);
        return made;
    }();
    return *pool;
}

} // namespace

OperationCenter::OperationCenter(OperationClock& clock, QObject* parent) : QObject(parent), m_clock(clock) { }

OperationCenter& OperationCenter::shared()
{
    static auto* center = new OperationCenter;
    return *center;
}

std::shared_ptr<RunningOperation> OperationCenter::start(
    const QString& title, const QString& destination, const QStringList& measuring)
{
    auto operation = std::make_shared<RunningOperation>(title, destination);
    m_running.append(operation);
    emit runningChanged();
    if (!m_ticker) {
        m_ticker = new QObject(this);
        scheduleTick();
    }
    if (!measuring.isEmpty()) {
        // The pool thread gets the control, not the record, so the last reference to a QObject is
        // never dropped there.
        std::shared_ptr<OperationControl> control = operation->control();
        (void)QtConcurrent::run(&measuringPool(), [measuring, control] {
            const OperationControl::Totals totals = OperationControl::measure(measuring, control.get());
            if (!control->isCancelled())
                control->setTotals(totals.files, totals.bytes);
        });
    }
    // The wake-up shares ownership of the record, so it outlives an early finish(); an operation
    // done after 300 ms is no longer in the list and asks for no window.
    m_clock.schedule(windowDelay, this, [this, operation] {
        if (m_running.contains(operation))
            emit windowWanted();
    });
    return operation;
}

void OperationCenter::finish(const std::shared_ptr<RunningOperation>& operation)
{
    if (m_running.removeAll(operation) > 0)
        emit runningChanged();
    if (!m_running.isEmpty())
        return;
    delete m_ticker;
    emit windowDismissed();
}

void OperationCenter::scheduleTick()
{
    m_clock.schedule(refreshInterval, m_ticker, [this] { tick(); });
}

void OperationCenter::tick()
{
    const OperationClock::Instant now = m_clock.now();
    // Iterates over a copy, as slots of the refresh signals may start or finish operations. If one
    // finishes the last, m_ticker is null afterwards and the chain stops.
    for (const auto& operation : QList(m_running))
        operation->refresh(now);
    if (m_ticker)
        scheduleTick();
}

} // namespace quon
