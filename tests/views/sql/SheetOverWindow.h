#pragma once

#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "views/chrome/TabModals.h"
#include "views/remote/RemoteDialogs.h"
#include "views/sql/ConnectionSheet.h"
#include "views/sql/SQLModeView.h"

#include <QMainWindow>

namespace quon::test {

// A window that presents a SQL tab's dialogs, the askpass questions among
// them, with the connection sheet opened for a new connection.
struct SheetOverWindow {
    explicit SheetOverWindow(AppModel& tab) : tab(tab)
    {
        window.resize(800, 700);
        window.show();
        RemoteDialogs::install(modals, tab);
        SQLModeView::installDialogs(modals, tab);
        modals.setActive(true);
    }
    // F7's work: the sheet for a new connection, once it shows.
    ConnectionSheet* openNew()
    {
        tab.setMode(AppMode::sql);
        tab.sqlIfMade()->newConnection();
        turnedUntil([this] { return qobject_cast<ConnectionSheet*>(modals.shown()); });
        return qobject_cast<ConnectionSheet*>(modals.shown());
    }

    AppModel& tab;
    QMainWindow window;
    TabModals modals {window};
};

} // namespace quon::test
