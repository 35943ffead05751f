/*
 * Copies and moves a tab's items, from the request to the refreshed panels. transfer() splits the
 * sources by place, turns down destinations it cannot write to and registers an operation;
 * runTransfer() then awaits one of two routes, local or between places, and refreshes the panels
 * by the outcome. The plan, the operation and the log travel as shared pointers, so they outlive
 * each suspension. Both routes weigh the sources before the work starts and book folder sizes only
 * after it has succeeded.
 */
#include "model/tab/AppModel.h"

#include "core/archive/ExtractionDestination.h"
#include "core/base/Outcome.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/PathText.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OverwritePolicy.h"
#include "core/ops/Transfer.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/tab/FolderSizeBooks.h"
#include "model/tab/TransferPlan.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

namespace {

// A move leaves behind the sources whose clash was skipped, and a folder with a
// skipped item below it: those stay listed where they are.
QList<VirtualPath> movedAway(const QList<VirtualPath>& sources, const QSet<QString>& skipped)
{
    QList<VirtualPath> moved;
    for (const VirtualPath& source : sources) {
        const bool stayed = std::any_of(skipped.begin(), skipped.end(),
            [&](const QString& path) { return PathText::isAtOrBelow(path, source.real); });
        if (!stayed)
            moved.append(source);
    }
    return moved;
}

} // namespace

void AppModel::transfer(Action action, const QList<VirtualPath>& sources, const Resolution& resolution)
{
    // Each group comes back through this method and becomes an operation with its own checks, so
    // one can be refused while another runs. The recursion ends only because a group of one place
    // is not split again.
    const QList<QList<VirtualPath>> groups = TransferPlan::byPlace(sources);
    if (groups.size() > 1) {
        for (const QList<VirtualPath>& group : groups)
            transfer(action, group, resolution);
        return;
    }
    const VirtualPath& into = resolution.directory;
    // The first source speaks for the whole group, since the split has put one place in each.
    // Extraction is refused into a root location, and into a local directory that allows() turns
    // down for this home.
    if (!sources.isEmpty() && sources.first().isInsideArchive()) {
        const bool refused = into.isRoot()
            || (into.isLocal() && !ExtractionDestination::allows(into.real, ExtractionDestination::home()));
        if (refused) {
            setFailure(ExtractionDestination::refusal(into.display()));
            return;
        }
    }
    // Each transfer has an engine of its own, so a long copy never holds up the tab's other work.
    const WritableHandle local = localFileSystem(std::make_shared<FileOperator>());
    const WritableHandle destination = FileSystems::writable(into, local);
    // Tested before the empty list is, so a destination that cannot be written to is reported even
    // when there are no sources.
    if (!destination) {
        //: A copy or move whose destination lies inside an archive.
        setFailure(tr("Cannot copy into an archive."));
        return;
    }
    if (sources.isEmpty())
        return;
    auto plan = std::make_shared<TransferPlan>(action == Action::move, sources, resolution);
    std::shared_ptr<RunningOperation> operation
        = registerOperation(plan->title(), plan->destinationText(), plan->measuring());
    unmarkEverywhere(sources);
    runTransfer(std::move(plan), local, destination, std::move(operation));
}

QCoro::Task<void> AppModel::runTransfer(std::shared_ptr<TransferPlan> plan, WritableHandle local,
    WritableHandle destination, std::shared_ptr<RunningOperation> operation)
{
    const Running running(*this);
    const std::shared_ptr<OverwritePolicy> policy = operation->control()->overwrites();
    auto log = std::make_shared<TransferLog>();
    auto work = plan->allLocal() ? transferLocally(plan, operation)
                                 : transferBetweenPlaces(plan, local, destination, operation, log);
    const Outcome<void> done = co_await work;
    const std::exception_ptr failure = done.failure;

    if (!failure) {
        // A copy takes nothing away, so the list is empty then. For a move of /a and /b with /b/x
        // skipped, only /a counts as gone, because /b still holds x.
        const QList<VirtualPath> removed
            = plan->moving() ? movedAway(plan->sources(), policy->skipped()) : QList<VirtualPath>();
        const VirtualPath into = plan->directory();
        const std::optional<QString> name = plan->landingName();
        const Selection selecting
            = [into, name](const PanelModel& panel) { return panel.location() == into ? name : std::nullopt; };
        auto refreshing = refreshPanels(removed, plan->landings(), {}, selecting);
        co_await refreshing;
        reportLeftOut(*operation->control());
    } else {
        // A cancel raises no alert. It drops the shown sizes of places that are not remote, since
        // part of the work may already be done.
        if (isCancellation(failure))
            dropShownSizes([](const VirtualPath& place) { return !place.isRemote(); });
        else
            setFailure(ErrorText::describe(failure));
        // A run that stopped part way may have changed either end, so the sources and the
        // destination are both named.
        QList<VirtualPath> touched = plan->sources();
        touched.append(plan->directory());
        auto startingOver = rootSizesStartOver(touched);
        co_await startingOver;
        auto refreshing = refreshPanels(log, false, plan->moving());
        co_await refreshing;
    }
    // Reached after success, failure and cancel alike, once the panels have been refreshed.
    OperationCenter::shared().finish(operation);
}

QCoro::Task<Outcome<void>> AppModel::transferLocally(
    std::shared_ptr<TransferPlan> plan, std::shared_ptr<RunningOperation> operation)
{
    const QStringList paths = realPaths(plan->sources());
    // Weighed before the engine starts, because a move takes the sources away and they could no
    // longer be measured where they were.
    auto weighing = FolderSizeBooks::footprints(paths);
    const QList<ItemFootprint> footprints = co_await weighing;

    auto engine = std::make_shared<FileOperator>();
    QFuture<void> work;
    {
        // The scope closes before the co_await below, so it covers the start of the work and is
        // not held while the coroutine is suspended.
        const OperationControl::Scope scope(operation->control());
        work = plan->moving() ? engine->move(paths, plan->directory().real, plan->naming())
                              : engine->copy(paths, plan->directory().real, plan->naming());
    }
    auto settling = outcomeOf(work);
    const Outcome<void> outcome = co_await settling;
    if (!outcome.succeeded())
        co_return Outcome<void> {outcome.failure};

    auto booking = FolderSizeBooks::afterLocalTransfer(
        plan->moving(), footprints, plan->directory().real, plan->naming(), operation->control()->overwrites());
    if (co_await booking)
        dropShownSizes([](const VirtualPath&) { return true; });
    co_return Outcome<void> {};
}

QCoro::Task<Outcome<void>> AppModel::transferBetweenPlaces(std::shared_ptr<TransferPlan> plan, WritableHandle local,
    WritableHandle destination, std::shared_ptr<RunningOperation> operation, std::shared_ptr<TransferLog> log)
{
    auto weighing = FolderSizeBooks::weigh(plan->sources());
    const QList<std::optional<ItemFootprint>> footprints = co_await weighing;

    // transfer() has returned on an empty list and split the rest by place, so first() is valid
    // and its parent can pick the provider for all the sources.
    const VirtualPath from = plan->sources().first().parent();
    QFuture<QList<VirtualPath>> work;
    {
        const OperationControl::Scope scope(operation->control());
        // A copy needs only a provider to read from; a move also needs a writable source, since
        // the items must leave it. Where writable() gives none, the failure is returned as an
        // Outcome, not thrown, and runTransfer() reports it like any other.
        if (!plan->moving()) {
            work = Transfer::copy(plan->sources(), FileSystems::provider(from, local), plan->directory(), destination,
                plan->naming(), log);
        } else if (const WritableHandle source = FileSystems::writable(from, local)) {
            work = Transfer::move(plan->sources(), source, plan->directory(), destination, plan->naming(), log);
        } else {
            //: A move out of an archive.
            co_return Outcome<void> {std::make_exception_ptr(
                TransferDestination::Problem(tr("Move operations on archives are not supported yet.")))};
        }
    }
    auto settling = outcomeOf(work);
    const Outcome<QList<VirtualPath>> outcome = co_await settling;
    if (!outcome.succeeded())
        co_return Outcome<void> {outcome.failure};

    auto booking = FolderSizeBooks::afterTransfer(plan->moving(), plan->sources(), footprints, plan->directory(),
        *outcome.value, operation->control()->overwrites());
    if (co_await booking)
        dropShownSizes([](const VirtualPath&) { return true; });
    co_return Outcome<void> {};
}

} // namespace quon
