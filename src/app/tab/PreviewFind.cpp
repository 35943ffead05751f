/*
 * Routes find commands to file search or to a panel's preview, looking the panel up again on each
 * call, so nothing is kept between them.
 */
#include "app/tab/PreviewFind.h"

#include "app/panel/PanelModel.h"
#include "app/preview/PreviewSearch.h"
#include "app/tab/AppModel.h"
#include "app/tab/FileSearchEntry.h"

namespace quon::PreviewFind {

void find(AppModel& tab)
{
    if (tab.fileSearch().findsFiles())
        tab.fileSearch().requestFileSearch();
    else
        openBar(tab);
}

void openBar(AppModel& tab)
{
    if (PanelModel* panel = tab.searchablePanel())
        panel->preview().openFindBar();
}

bool canStep(const AppModel& tab)
{
    return tab.searchedPanel() != nullptr;
}

// Does nothing when no panel is being searched, the same condition under which canStep() is false.
void next(AppModel& tab)
{
    if (PanelModel* panel = tab.searchedPanel())
        panel->preview().search().next();
}

void previous(AppModel& tab)
{
    if (PanelModel* panel = tab.searchedPanel())
        panel->preview().search().previous();
}

} // namespace quon::PreviewFind
