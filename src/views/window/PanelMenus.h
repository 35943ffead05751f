#pragma once

#include "model/commands/ContextMenuEntry.h"

#include <QCoreApplication>
#include <functional>

class QMenu;

namespace quon {

class AppModel;
class PanelModel;
struct MenuItems;

// The context menus of a file panel's list: the row menu for the items under
// the pointer or marked, and the background menu for the list's empty space.
// Only entries whose work the program can do are offered.
class PanelMenus {
    Q_DECLARE_TR_FUNCTIONS(PanelMenus)

public:
    PanelMenus() = delete;

    // Row -1 is the empty space; `rename` starts inline rename of the cursor row,
    // and is empty where the list cannot rename in place.
    static void fill(QMenu& menu, AppModel& tab, PanelModel& panel, int row, const std::function<void()>& rename);

    // Nothing for a row out of range or "..".
    static QList<ContextMenuEntry> rowMenu(
        AppModel& tab, PanelModel& panel, int row, const std::function<void()>& rename);
    static QList<ContextMenuEntry> backgroundMenu(AppModel& tab, PanelModel& panel);

private:
    static ContextMenuEntry viewSwitchEntry(AppModel& tab, PanelModel& panel);
    // Each copy item makes its text when chosen: the menu only shows titles.
    static QList<ContextMenuEntry> copyEntries(PanelModel& panel, const MenuItems& chosen);
    // The items themselves, not their names, on the clipboard; local items only.
    static ContextMenuEntry fileCopyEntry(PanelModel& panel, const MenuItems& chosen);
    static QList<ContextMenuEntry> rarEntry(AppModel& tab, PanelModel& panel);
    // "Convert to" and "Compress PDF", each where every actionable row qualifies.
    static QList<ContextMenuEntry> conversionEntries(AppModel& tab, PanelModel& panel);
    static QList<ContextMenuEntry> ejectEntry(AppModel& tab, const PanelModel& panel, const MenuItems& chosen);
};

} // namespace quon
