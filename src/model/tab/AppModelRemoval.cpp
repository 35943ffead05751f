/*
 * Deletes items, to the trash or for good, and brings sizes and panels into line with the result.
 * deleteItems() sends archive items to their own handler and registers an operation for the rest;
 * runDeletion() then takes the local route in one call or the remote route item by item. Both
 * routes return failure as a value, so that the refresh and the end of the operation are reached
 * either way.
 */
#include "model/tab/AppModel.h"

#include "core/base/Outcome.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/LocalFileSystem.h"
#include "core/ops/FileOperator.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/tab/ArchiveDeletion.h"
#include "model/tab/FolderSizeBooks.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

void AppModel::deleteItems(const QList<VirtualPath>& sources, bool permanently)
{
    if (sources.isEmpty())
        return;
    // The first item decides the route, provider and wording for the whole list, so a list must
    // not mix local, remote and archived items.
    if (sources.first().isInsideArchive()) {
        m_archiveDeletion->deleteInArchive(sources);
        return;
    }
    const WritableHandle provider = FileSystems::writable(sources.first().parent(), localFileSystem(m_operations));
    if (!provider)
        return;
    const VirtualPath& first = sources.first();
    QString title;
    // The title names the trash only for local items not deleted permanently: three such items
    // give "Moving to Trash 3 items", while three remote ones give "Deleting 3 items".
    if (!first.isLocal() || permanently) {
        title = sources.size() == 1
            //: Operation title; %1 is the item's name.
            ? tr("Deleting %1").arg(first.leaf())
            //: Operation title; %1 is the number of items.
            : tr("Deleting %1 items").arg(sources.size());
    } else {
        title = sources.size() == 1
            //: Operation title; %1 is the item's name.
            ? tr("Moving to Trash %1").arg(first.leaf())
            //: Operation title; %1 is the number of items.
            : tr("Moving to Trash %1 items").arg(sources.size());
    }
    std::shared_ptr<RunningOperation> operation = registerOperation(title, QString(), {});
    unmarkEverywhere(sources);
    runDeletion(sources, permanently, provider, std::move(operation));
}

QCoro::Task<void> AppModel::runDeletion(
    QList<VirtualPath> sources, bool permanently, WritableHandle provider, std::shared_ptr<RunningOperation> operation)
{
    const Running running(*this);
    // Only the remote route writes to this log. After a local failure it is empty, which is enough
    // because panels on local folders reload in full.
    auto log = std::make_shared<TransferLog>();
    auto work = sources.first().isLocal() ? deleteLocally(sources, permanently, provider, operation->control())
                                          : deleteOneByOne(sources, provider, operation->control(), log);
    const Outcome<void> done = co_await work;
    const std::exception_ptr failure = done.failure;
    if (!failure) {
        // Success means that all sources are gone, so the list itself serves as the removed
        // places.
        auto refreshing = refreshPanels(sources, {}, {}, Selection());
        co_await refreshing;
    } else {
        if (!isCancellation(failure))
            setFailure(ErrorText::describe(failure));
        // After a failure some items may be gone without their sizes having been booked, so root
        // totals are started over.
        auto startingOver = rootSizesStartOver(sources);
        co_await startingOver;
        // If the second of three remote items fails, the log has the first as done and the second
        // as under way: the first row goes, the second is read again, and the third is left alone.
        auto refreshing = refreshPanels(log, true, false);
        co_await refreshing;
    }
    OperationCenter::shared().finish(operation);
}

QCoro::Task<Outcome<void>> AppModel::deleteLocally(
    QList<VirtualPath> sources, bool permanently, WritableHandle provider, std::shared_ptr<OperationControl> control)
{
    const QStringList paths = realPaths(sources);
    // Measured before deleting, since afterwards there is nothing left to measure.
    auto weighing = FolderSizeBooks::footprints(paths);
    const QList<ItemFootprint> footprints = co_await weighing;
    if (permanently) {
        QFuture<void> work;
        {
            const OperationControl::Scope scope(control);
            work = provider->deleteItems(sources, true);
        }
        auto settling = outcomeOf(work);
        const Outcome<void> outcome = co_await settling;
        if (!outcome.succeeded())
            co_return Outcome<void> {outcome.failure};
        auto booking = FolderSizeBooks::afterRemoval(footprints);
        co_await booking;
        co_return Outcome<void> {};
    }
    QFuture<QStringList> work;
    {
        const OperationControl::Scope scope(control);
        // Trashing goes straight to the file engine rather than the provider, because it returns
        // the paths that the size booking below needs.
        work = m_operations->trash(paths);
    }
    auto settling = outcomeOf(work);
    const Outcome<QStringList> outcome = co_await settling;
    if (!outcome.succeeded())
        co_return Outcome<void> {outcome.failure};
    // The trash lies in the home folder: what went there still counts in it.
    auto booking = FolderSizeBooks::afterTrash(footprints, *outcome.value);
    co_await booking;
    co_return Outcome<void> {};
}

QCoro::Task<Outcome<void>> AppModel::deleteOneByOne(QList<VirtualPath> sources, WritableHandle provider,
    std::shared_ptr<OperationControl> control, std::shared_ptr<TransferLog> log)
{
    // Remote places have no trash: each item goes for good, one after the other.
    for (const VirtualPath& item : sources) {
        const QList<VirtualPath> one {item};
        auto weighing = FolderSizeBooks::weigh(one);
        const QList<std::optional<ItemFootprint>> footprint = co_await weighing;
        // Opened before the deletion and closed only on success, so a failed or stopped item stays
        // recorded as under way.
        log->begin(item, item);
        QFuture<void> work;
        {
            const OperationControl::Scope scope(control);
            work = provider->deleteItems(one, true);
        }
        auto settling = outcomeOf(work);
        const Outcome<void> outcome = co_await settling;
        // The first failure ends the loop, and later items are not touched.
        if (!outcome.succeeded())
            co_return Outcome<void> {outcome.failure};
        log->finish(item, item);
        DirectorySizeCache* scope = FolderSizeBooks::scope(item);
        // Booked after each item, so sizes already removed stay correct if a later item fails.
        if (footprint.first() && scope)
            co_await scope->removed(*footprint.first());
    }
    co_return Outcome<void> {};
}

} // namespace quon
