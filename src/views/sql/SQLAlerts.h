#pragma once

#include <QCoreApplication>

namespace quon {

class AppModel;
class TabModals;

// The SQL mode's questions as the tab's alerts: the removal, the login
// without encryption and the certificate the check refused. Each shows while
// its field of the tab's SQL model is set; Cancel is the default and Escape
// button, so a stray Return drops, sends or trusts nothing.
class SQLAlerts {
    Q_DECLARE_TR_FUNCTIONS(SQLAlerts)

public:
    static void install(TabModals& modals, AppModel& tab);
};

} // namespace quon
