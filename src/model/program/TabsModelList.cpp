/*
 * Passes the tab strip's and menus' requests on to a TabsModel and turns its tabs into plain rows
 * for display. The model is held weakly: once it is gone the list reads as empty and the requests
 * to it do nothing. Quitting goes to the program shell instead.
 */
#include "model/program/TabsModelList.h"

#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/ProgramShell.h"
#include "model/tab/RemotePlaces.h"

namespace quon {

TabsModelList::TabsModelList(TabsModel& tabs, QObject* parent) : TabList(parent), m_tabs(&tabs)
{
    // Three signals become one that does not say what changed, so a listener has to read tabs()
    // and selectedID() again.
    connect(&tabs, &TabsModel::tabsChanged, this, &TabList::changed);
    connect(&tabs, &TabsModel::selectedIDChanged, this, &TabList::changed);
    connect(&tabs, &TabsModel::tabChanged, this, &TabList::changed);
}

QList<TabList::Tab> TabsModelList::tabs() const
{
    QList<Tab> shown;
    if (!m_tabs)
        return shown;
    for (const AppModel* tab : m_tabs->tabs()) {
        // The last field is true only for a remote location with sudo on; a local one has no host
        // and gives false.
        const auto& host = tab->activePanel().location().remote;
        shown.append({tab->id(), tab->mode(), TabsModel::title(*tab), tab->needsAttention(), host && host->sudo});
    }
    return shown;
}

QUuid TabsModelList::selectedID() const
{
    return m_tabs ? m_tabs->selectedID() : QUuid();
}

void TabsModelList::select(const QUuid& id)
{
    if (m_tabs)
        m_tabs->select(id);
}

void TabsModelList::newTab(std::optional<AppMode> mode)
{
    if (m_tabs)
        m_tabs->newTab(mode);
}

bool TabsModelList::close(const QUuid& id, bool confirmed)
{
    // True does not mean the tab is gone: the model also returns true while it settles unsaved
    // edits or asks about running work.
    return m_tabs && m_tabs->close(id, confirmed);
}

void TabsModelList::closeOthers(const QUuid& id)
{
    if (m_tabs)
        m_tabs->closeOthers(id);
}

void TabsModelList::closeSelected()
{
    if (m_tabs)
        m_tabs->closeSelectedOrWindow();
}

void TabsModelList::selectNeighbour(int offset)
{
    if (m_tabs)
        m_tabs->selectNeighbour(offset);
}

void TabsModelList::showTab(AppMode mode)
{
    if (m_tabs)
        m_tabs->showTab(mode);
}

void TabsModelList::move(const QUuid& id, const QUuid& target)
{
    if (m_tabs)
        m_tabs->move(id, target);
}

void TabsModelList::dropFiles(const QStringList& paths, const QUuid& id, bool forceCopy, bool forceMove)
{
    if (m_tabs)
        m_tabs->dropFiles(paths, id, forceCopy, forceMove);
}

void TabsModelList::toggleRoot()
{
    if (m_tabs)
        m_tabs->selected().remotePlaces().toggleRoot();
}

void TabsModelList::quit()
{
    ProgramShell::current().quit();
}

} // namespace quon
