/*
 * Routes the find commands of a tab to file search or to a panel's preview. Opening the bar asks
 * for a panel that could be searched, while stepping asks for one already being searched; without
 * such a panel nothing happens.
 */
#include "model/tab/PreviewFind.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PreviewSearch.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/TabServices.h"

namespace quon::PreviewFind {

void find(FindTargets& tab)
{
    if (tab.fileSearch().findsFiles())
        tab.fileSearch().requestFileSearch();
    else
        openBar(tab);
}

void openBar(FindTargets& tab)
{
    if (PanelModel* panel = tab.searchablePanel())
        panel->preview().openFindBar();
}

bool canStep(const FindTargets& tab)
{
    return tab.searchedPanel() != nullptr;
}

void next(FindTargets& tab)
{
    if (PanelModel* panel = tab.searchedPanel())
        panel->preview().search().next();
}

void previous(FindTargets& tab)
{
    if (PanelModel* panel = tab.searchedPanel())
        panel->preview().search().previous();
}

} // namespace quon::PreviewFind
