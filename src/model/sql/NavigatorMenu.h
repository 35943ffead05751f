#pragma once

#include "model/commands/ContextMenuEntry.h"
#include "model/sql/NavigatorRow.h"

#include <QCoreApplication>
#include <QList>

namespace quon {

class SQLModel;

// The context menu of one navigator row; -1 (or any row beyond the rows) for a
// click beside them. The table has already put the cursor on the row, so the
// entries that act on the cursor act on it.
class NavigatorMenu {
    Q_DECLARE_TR_FUNCTIONS(NavigatorMenu)

public:
    static QList<ContextMenuEntry> entries(SQLModel& model, int row);
    // "Remove…" on a connection; on a table or view the drop entry, worded
    // for the selection it drops.
    static QString removalTitle(const SQLModel& model, const NavigatorItem& row);
};

} // namespace quon
