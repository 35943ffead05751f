#include "model/tab/AppModel.h"

#include "core/base/Outcome.h"
#include "core/fs/LocalFileSystem.h"
#include "model/panel/PanelModel.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

namespace {

// The places that are rows of the remote folder `folder`.
QList<VirtualPath> lyingIn(const VirtualPath& folder, const QList<VirtualPath>& places)
{
    QList<VirtualPath> result;
    for (const VirtualPath& place : places) {
        if (place.isRemote() && place.parent() == folder)
            result.append(place);
    }
    return result;
}

} // namespace

QCoro::Task<void> AppModel::refreshPanels(
    QList<VirtualPath> removed, QList<VirtualPath> added, QList<VirtualPath> unsure, Selection selecting)
{
    if (!selecting)
        selecting = [](const PanelModel&) { return std::optional<QString>(); };
    // One panel after the other: the second is read only once the first is done.
    for (PanelModel* panel : {m_left, m_right}) {
        auto refreshing = refreshPanel(panel, removed, added, unsure, selecting);
        co_await refreshing;
    }
    // Root totals are not booked exactly, so root: panels measure what they show again.
    for (PanelModel* panel : {m_left, m_right}) {
        if (panel->location().isRoot())
            panel->refreshDirectorySizes();
    }
}

QCoro::Task<void> AppModel::refreshPanels(std::shared_ptr<TransferLog> log, bool deleting, bool moving)
{
    const TransferLog::Done done = log->done();
    const std::optional<TransferLog::UnderWay> current = log->current();
    QList<VirtualPath> removed;
    QList<VirtualPath> added;
    QList<VirtualPath> unsure;
    if (deleting) {
        removed = done.originals;
        if (current)
            unsure.append(current->item);
    } else {
        if (moving)
            removed = done.originals;
        added = done.copies;
        if (current)
            unsure << current->item << current->landing;
    }
    auto refreshing = refreshPanels(removed, added, unsure, Selection());
    co_await refreshing;
}

QCoro::Task<void> AppModel::refreshPanel(PanelModel* panel, QList<VirtualPath> removed, QList<VirtualPath> added,
    QList<VirtualPath> unsure, Selection selecting)
{
    if (panel->search()) {
        panel->dropHits(removed);
        co_return;
    }
    const VirtualPath folder = panel->location();
    // Local folders and the inside of archives are cheap to list again.
    if (!folder.isRemote()) {
        panel->reload(selecting(*panel));
        co_return;
    }
    // A remote folder only reads the names that changed in it.
    const QList<VirtualPath> gone = lyingIn(folder, removed);
    const QList<VirtualPath> maybe = lyingIn(folder, unsure);
    const QList<VirtualPath> fetch = lyingIn(folder, added) + maybe;
    if (gone.isEmpty() && fetch.isEmpty())
        co_return;

    QList<FileEntry> fetched;
    if (!fetch.isEmpty()) {
        auto reading = outcomeOf(FileSystems::provider(folder, panel->local())->entries(fetch));
        const Outcome<QList<FileEntry>> read = co_await reading;
        if (!read.succeeded()) {
            panel->reload(selecting(*panel));
            co_return;
        }
        fetched = *read.value;
    }
    PanelModel::Names removing;
    for (const VirtualPath& place : gone)
        removing.insert(place.leaf());
    PanelModel::Names present;
    for (const FileEntry& entry : fetched)
        present.insert(entry.name);
    for (const VirtualPath& place : maybe) {
        if (!present.contains(place.leaf()))
            removing.insert(place.leaf());
    }
    // The user may have gone elsewhere while the names were read.
    if (panel->location() == folder)
        panel->patch(removing, fetched, selecting(*panel));
}

} // namespace quon
