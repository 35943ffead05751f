#include "model/panel/MenuItems.h"

#include "model/panel/PanelModel.h"

#include <algorithm>

namespace quon {

MenuItems MenuItems::of(const PanelModel& panel)
{
    MenuItems items;
    items.entries = panel.actionableEntries();
    items.folders = int(std::count_if(
        items.entries.cbegin(), items.entries.cend(), [](const FileEntry& entry) { return entry.isDirectory(); }));
    // A search lists items of its own folder's kind: local below a local folder.
    items.local = panel.location().isLocal();
    return items;
}

QList<VirtualPath> MenuItems::places(const PanelModel& panel, const QList<FileEntry>& entries)
{
    QList<VirtualPath> result;
    result.reserve(entries.size());
    for (const FileEntry& entry : entries)
        result.append(panel.itemLocation(entry.name));
    return result;
}

} // namespace quon
