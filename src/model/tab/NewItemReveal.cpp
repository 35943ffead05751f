#include "model/tab/NewItemReveal.h"

#include "core/fs/PathText.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

namespace quon {

namespace {

// Folders compare by where they really are: a panel may show one through a link.
QString realFolder(const QString& folder)
{
    return PathText::realPath(folder).value_or(folder);
}

} // namespace

void revealNewItem(TabPanels& tab, const QString& path)
{
    const QString folder = realFolder(PathText::deletingLastComponent(path));
    for (PanelModel* panel : {&tab.left(), &tab.right()}) {
        if (panel->location().isRemote())
            continue;
        const std::optional<QString> name = panel->location().isLocal() && realFolder(panel->location().real) == folder
            ? std::optional(PathText::lastComponent(path))
            : std::nullopt;
        if (panel->search())
            panel->pruneSearch();
        else
            panel->navigate(panel->location(), name, !name, true);
    }
}

} // namespace quon
