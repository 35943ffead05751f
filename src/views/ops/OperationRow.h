#pragma once

#include "core/ops/OperationControl.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QToolButton;

namespace quon {

class ElidedLabel;
class RunningOperation;

// One operation in the operations window: title and destination, progress,
// the item under way, counts with rate and time left, pause and stop.
class OperationRow final : public QWidget {
    Q_OBJECT
public:
    explicit OperationRow(std::shared_ptr<RunningOperation> operation, QWidget* parent = nullptr);

    const std::shared_ptr<RunningOperation>& operation() const { return m_operation; }

    // "3 of 10 files · 1048576 of 5242880 bytes · 524288 bytes/s · a few seconds left"
    static QString statusText(
        const OperationControl::Snapshot& snapshot, std::optional<double> rate, std::optional<double> remaining);
    static QString timeLeft(double seconds);

private:
    void showState();

    std::shared_ptr<RunningOperation> m_operation;
    QLabel* m_title;
    ElidedLabel* m_destination;
    QProgressBar* m_progress;
    ElidedLabel* m_item;
    QLabel* m_status;
    QToolButton* m_pause;
    QToolButton* m_stop;
};

} // namespace quon
