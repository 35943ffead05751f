/*
 * Looks tabs up in the list that the implementing class returns from tabs().
 */
#include "model/chrome/TabList.h"

namespace quon {

std::optional<TabList::Tab> TabList::tab(const QUuid& id) const
{
    for (const Tab& tab : tabs())
        if (tab.id == id)
            return tab;
    return std::nullopt;
}

std::optional<TabList::Tab> TabList::selected() const
{
    const QList<Tab> all = tabs();
    for (const Tab& tab : all)
        if (tab.id == selectedID())
            return tab;
    // Falls back to the first tab when the selected id matches none.
    return all.isEmpty() ? std::nullopt : std::optional<Tab>(all.first());
}

} // namespace quon
