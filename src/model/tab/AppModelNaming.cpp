/*
 * Creates folders and renames items, then brings size records and panels up to date. The plain
 * methods check the input and find a writable provider; the coroutines do the work and show a busy
 * banner meanwhile. Sizes are booked before the panels are refreshed, and each way out of a
 * coroutine must finish the banner it began.
 */
#include "model/tab/AppModel.h"

#include "core/base/Outcome.h"
#include "core/fs/DirectorySizeCache.h"
#include "core/fs/LocalFileSystem.h"
#include "core/fs/PathText.h"
#include "model/base/ErrorText.h"
#include "model/panel/PanelModel.h"
#include "model/tab/FolderSizeBooks.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>

namespace quon {

void AppModel::createFolder(const QString& name, const VirtualPath& parent)
{
    const WritableHandle provider = FileSystems::writable(parent, localFileSystem(m_operations));
    if (!provider)
        return;
    // The panel active now keeps the banner, even if the user switches sides before the work ends.
    runCreateFolder(name, parent, provider, &activePanel());
}

// The arguments are taken by value because the coroutine goes on after its caller has returned.
QCoro::Task<void> AppModel::runCreateFolder(
    QString name, VirtualPath parent, WritableHandle provider, PanelModel* panel)
{
    const Running running(*this);
    //: Busy banner of a panel; %1 is the new folder's name as typed.
    const QUuid activity = panel->begin(tr("Creating %1…").arg(name));
    auto settling = outcomeOf(provider->makeDirectory(name, parent));
    const Outcome<VirtualPath> outcome = co_await settling;
    if (!outcome.succeeded()) {
        setFailure(ErrorText::describe(outcome.failure));
        panel->finish(activity);
        co_return;
    }
    // The new folder lies on the parent's host, whatever form the provider gives it.
    const VirtualPath made = parent.entering(PathText::lastComponent(outcome.value->real), false);
    if (DirectorySizeCache* scope = FolderSizeBooks::scope(made))
        co_await scope->created(made.real);
    // Selects by location, so both panels select the new folder if both show its parent; a panel
    // elsewhere gets no name.
    const Selection selecting = [parent, leaf = made.leaf()](const PanelModel& shown) {
        return shown.location() == parent ? std::optional(leaf) : std::nullopt;
    };
    auto refreshing = refreshPanels({}, {made}, {}, selecting);
    co_await refreshing;
    panel->finish(activity);
}

void AppModel::rename(int row, const QString& newName, PanelModel& panel)
{
    // The ".." row stands for the parent folder and is not renamed; it is passed over without a
    // message, as is a row out of range.
    if (row < 0 || row >= panel.entries().size() || panel.entries().at(row).name == u"..")
        return;
    const VirtualPath item = panel.itemLocation(panel.entries().at(row).name);
    const WritableHandle provider = FileSystems::writable(item.parent(), localFileSystem(m_operations));
    if (!provider) {
        //: A rename refused inside an archive.
        setFailure(tr("Cannot rename entries inside archives."));
        return;
    }
    // A search hit keeps its folder: only the typed name's last part counts.
    runRename(item, panel.search() ? PathText::lastComponent(newName) : newName, provider, &panel);
}

QCoro::Task<void> AppModel::runRename(VirtualPath item, QString newName, WritableHandle provider, PanelModel* panel)
{
    const Running running(*this);
    //: Busy banner of a panel; %1 is the item's current name.
    const QUuid activity = panel->begin(tr("Renaming %1…").arg(item.leaf()));
    const QList<VirtualPath> one {item};
    // Weighed before the rename, while the item still lies at its old place.
    auto weighing = FolderSizeBooks::weigh(one);
    const QList<std::optional<ItemFootprint>> footprint = co_await weighing;
    auto settling = outcomeOf(provider->rename(item, newName));
    const Outcome<VirtualPath> outcome = co_await settling;
    if (!outcome.succeeded()) {
        setFailure(ErrorText::describe(outcome.failure));
        // With no changed places given, this reloads local folders and archives, while remote
        // folders are left as they are.
        auto refreshing = refreshPanels({}, {}, {}, Selection());
        co_await refreshing;
        panel->finish(activity);
        co_return;
    }
    const VirtualPath renamed = item.parent().entering(PathText::lastComponent(outcome.value->real), false);
    // Must come before the refresh, which drops the hits at removed places: the old place is among
    // them, so a hit still carrying it would vanish from the results.
    panel->renameHit(item, renamed);
    DirectorySizeCache* scope = FolderSizeBooks::scope(item);
    // Sizes are moved only if the item had a known footprint and its place has a size cache.
    if (footprint.first() && scope)
        co_await scope->moved(*footprint.first(), renamed.real);
    // Only the panel where the rename was typed follows the item.
    const Selection selecting = [panel, leaf = renamed.leaf()](const PanelModel& shown) {
        return &shown == panel ? std::optional(leaf) : std::nullopt;
    };
    auto refreshing = refreshPanels(one, {renamed}, {}, selecting);
    co_await refreshing;
    panel->finish(activity);
}

} // namespace quon
