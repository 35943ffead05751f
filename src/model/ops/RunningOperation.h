#pragma once

#include "core/ops/OperationControl.h"
#include "model/ops/OperationClock.h"

#include <QObject>
#include <QUuid>
#include <deque>
#include <memory>
#include <optional>

namespace quon {

// The display record of one running operation: what the operations window
// shows of it, refreshed from its control by the operation center.
class RunningOperation final : public QObject {
    Q_OBJECT
public:
    using Instant = OperationClock::Instant;

    RunningOperation(QString title, QString destination);

    const QUuid& id() const { return m_id; }
    const QString& title() const { return m_title; }
    const QString& destination() const { return m_destination; }
    // Shared with the worker that runs the operation.
    const std::shared_ptr<OperationControl>& control() const { return m_control; }
    const OperationControl::Snapshot& snapshot() const { return m_snapshot; }
    // Bytes per second over the last five seconds; nothing until measured over
    // one second, and nothing while paused.
    std::optional<double> rate() const { return m_rate; }
    // Seconds left at the present rate, when the byte total is known.
    std::optional<double> remaining() const;

    // Reads the control again; the center calls it on every tick.
    void refresh(Instant now);

signals:
    void snapshotChanged();
    void rateChanged();

private:
    struct Sample {
        Instant time;
        int64_t bytes;
    };

    void setRate(std::optional<double> rate);

    QUuid m_id;
    QString m_title;
    QString m_destination;
    std::shared_ptr<OperationControl> m_control;
    OperationControl::Snapshot m_snapshot;
    std::optional<double> m_rate;
    std::deque<Sample> m_samples;
};

} // namespace quon
