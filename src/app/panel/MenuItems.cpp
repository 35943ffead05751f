#include "app/panel/MenuItems.h"

#include "app/panel/PanelModel.h"

namespace quon {

MenuItems MenuItems::of(const PanelModel& panel)
{
    MenuItems items;
    items.entries = panel.actionableEntries();
    for (const FileEntry& entry : items.entries)
        ++(entry.isDirectory() ? items.folders : items.files);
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
