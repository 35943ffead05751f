#pragma once

#include "model/ops/OperationClock.h"
#include "model/ops/RunningOperation.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace quon {

// The one registry of long-running file work across all windows and tabs.
// Refreshes every record five times a second while anything runs, and asks
// for the operations window for each operation that outlives 0.4 seconds.
//
// Whoever starts long work registers it with start(), installs its overwrite
// policy on the record's control, binds that control around the work, and
// calls finish() exactly once when the work ends, however it ends.
class OperationCenter final : public QObject {
    Q_OBJECT
public:
    explicit OperationCenter(OperationClock& clock = OperationClock::continuous(), QObject* parent = nullptr);

    static OperationCenter& shared();

    const QList<std::shared_ptr<RunningOperation>>& running() const { return m_running; }
    // Whether the refresh timer exists: exactly while something runs.
    bool isRefreshing() const { return !m_ticker.isNull(); }

    // Registers an operation; `measuring` names local paths whose files and
    // bytes are counted in the background as the operation's totals.
    std::shared_ptr<RunningOperation> start(
        const QString& title, const QString& destination, const QStringList& measuring = {});
    void finish(const std::shared_ptr<RunningOperation>& operation);

signals:
    void runningChanged();
    // An operation has run for 0.4 seconds: the window should show (again).
    void windowWanted();
    // The last running operation has ended.
    void windowDismissed();

private:
    void scheduleTick();
    void tick();

    OperationClock& m_clock;
    QList<std::shared_ptr<RunningOperation>> m_running;
    QPointer<QObject> m_ticker; // the refresh timer; its wake-ups die with it
};

} // namespace quon
