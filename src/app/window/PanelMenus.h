#pragma once

#include <QCoreApplication>
#include <functional>

class QMenu;

namespace quon {

class AppModel;
class PanelModel;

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

private:
    static void fillRow(QMenu& menu, AppModel& tab, PanelModel& panel, const std::function<void()>& rename);
    static void fillBackground(QMenu& menu, AppModel& tab, PanelModel& panel);
    static void addViewSwitch(QMenu& menu, PanelModel& panel);
};

} // namespace quon
