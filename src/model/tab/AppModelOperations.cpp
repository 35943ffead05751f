/*
 * Holds the steps that file operations share: registering with the operations window, reporting
 * skipped items, and clearing marks and outdated sizes on both panels.
 */
#include "model/tab/AppModel.h"

#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/tab/FolderSizeBooks.h"

#include <QCoro/QCoroTask>

namespace quon {

std::shared_ptr<RunningOperation> AppModel::registerOperation(
    const QString& title, const QString& destination, const QStringList& measuring)
{
    std::shared_ptr<RunningOperation> operation = OperationCenter::shared().start(title, destination, measuring);
    // Set before the operation is handed out, so its overwrite questions go through this model's
    // queue from the start.
    operation->control()->setOverwrites(m_overwriteQueue.policy(operation->control()));
    // A stop in the operations window also answers the operation's open question.
    connect(operation.get(), &RunningOperation::snapshotChanged, this, [this, weak = std::weak_ptr(operation)] {
        // The connection belongs to the operation itself; a strong pointer in the callback would
        // keep the operation alive through its own connection.
        const std::shared_ptr<RunningOperation> stopped = weak.lock();
        if (stopped && stopped->snapshot().isCancelled)
            m_overwriteQueue.abortStopped();
    });
    return operation;
}

void AppModel::reportLeftOut(const OperationControl& control)
{
    if (const std::optional<QString> report = ErrorText::leftOut(control.skips()))
        setFailure(report);
}

void AppModel::unmarkEverywhere(const QList<VirtualPath>& items)
{
    m_left->unmark(items);
    m_right->unmark(items);
}

void AppModel::dropShownSizes(const std::function<bool(const VirtualPath&)>& where)
{
    for (PanelModel* panel : {m_left, m_right}) {
        if (where(panel->location()))
            panel->invalidateDirectorySizes();
    }
}

QCoro::Task<void> AppModel::rootSizesStartOver(QList<VirtualPath> touched)
{
    auto forgetting = FolderSizeBooks::rootStartOver(touched);
    // Sizes on screen are dropped only if the books report that they forgot something, and only in
    // panels showing a root.
    if (co_await forgetting)
        dropShownSizes([](const VirtualPath& place) { return place.isRoot(); });
}

} // namespace quon
