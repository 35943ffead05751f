#pragma once

#include "core/fs/FileEntry.h"
#include "core/fs/VirtualPath.h"

#include <QList>

namespace quon {

class PanelModel;

// The items a row menu acts on, worked out once per menu and handed to each of
// its parts: a menu of 100,000 marked rows shows titles only, so places are
// made per item only where one is chosen or a few items are read.
struct MenuItems {
    QList<FileEntry> entries;
    int folders = 0;
    // Every item is on the local disk.
    bool local = false;

    static MenuItems of(const PanelModel& panel);
    int count() const { return int(entries.size()); }
    // Each item's own place, in order; one look-up per item.
    static QList<VirtualPath> places(const PanelModel& panel, const QList<FileEntry>& entries);
};

} // namespace quon
