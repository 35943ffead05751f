/*
 * Supplies local paths for items that lie on a host or inside an archive. Items are grouped,
 * stored as a request, and copied in the background once confirmLocalCopies() is called. The
 * continuation then receives one list of paths for each group.
 */
#include "model/tab/AppModel.h"

#include "core/base/Background.h"
#include "core/base/Outcome.h"
#include "core/fs/LocalFileSystem.h"
#include "model/base/ErrorText.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

LocalCopyRequest::Group AppModel::copyGroup(const QList<VirtualPath>& items, const PanelModel& panel) const
{
    QList<std::pair<VirtualPath, FileEntry>> listed;
    for (const FileEntry& entry : panel.entries())
        listed.append({panel.itemLocation(entry.name), entry});
    // The first item picks the provider for the whole group, so the items should share one file
    // system. An empty list falls back to the panel's own location, as it has no first item.
    const VirtualPath first = items.isEmpty() ? panel.location() : items.first();
    return LocalCopyRequest::group(items, listed, FileSystems::provider(first, panel.local()), panel.path());
}

void AppModel::withLocalCopies(
    const QString& verb, const QList<LocalCopyRequest::Group>& groups, const LocalCopyRequest::Then& then)
{
    if (std::optional<LocalCopyRequest> request = LocalCopyRequest::asking(verb, groups, then))
        setLocalCopyRequest(request);
}

// With local items only, the continuation runs before this returns. Otherwise it runs after
// copying, and copies come first: local a, remote b, local c arrive as copy of b, a, c. If copying
// fails or is cancelled, it does not run.
void AppModel::withLocalFiles(const QList<VirtualPath>& items, const PanelModel& panel, const QString& verb,
    const std::function<void(const QStringList& paths)>& then)
{
    QStringList locals;
    QList<VirtualPath> others;
    for (const VirtualPath& item : items) {
        if (item.isLocal())
            locals.append(item.real);
        else
            others.append(item);
    }
    if (others.isEmpty()) {
        then(locals);
        return;
    }
    withLocalCopies(verb, {copyGroup(others, panel)}, [locals, then](const QList<QStringList>& copies) {
        QStringList paths;
        for (const QStringList& group : copies)
            paths += group;
        then(paths + locals);
    });
}

void AppModel::confirmLocalCopies()
{
    if (!m_localCopyRequest)
        return;
    const LocalCopyRequest request = *m_localCopyRequest;
    setLocalCopyRequest(std::nullopt);
    runLocalCopies(request);
}

QCoro::Task<void> AppModel::runLocalCopies(LocalCopyRequest request)
{
    const Running running(*this);
    // No overwrite questions: two items of one name in a group end with the engine's error, never with
    // one path handed on twice. Stop reaches the engines through the control all the same.
    std::shared_ptr<RunningOperation> operation = OperationCenter::shared().start(request.title(),
        //: Where a local copy of remote or archived items goes, as the operations window shows it.
        tr("temporary folder"));
    QFuture<QList<QStringList>> work;
    {
        // The scope closes before the first co_await, so it is not held while other code runs on
        // the event loop.
        const OperationControl::Scope scope(operation->control());
        work = inBackground(OperationControl::carried([request] { return request.copy(); }));
    }
    auto settling = outcomeOf(work);
    const Outcome<QList<QStringList>> outcome = co_await settling;
    // Finished before the outcome is examined, so success, failure and cancellation all end the
    // operation. A cancellation shows no message.
    OperationCenter::shared().finish(operation);
    if (outcome.succeeded()) {
        reportLeftOut(*operation->control());
        request.then(*outcome.value);
    } else if (!isCancellation(outcome.failure))
        setFailure(ErrorText::describe(outcome.failure));
}

} // namespace quon
