#include "model/sql/NavigatorMenu.h"

#include "model/sql/SQLModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPointer>

namespace quon {

QString NavigatorMenu::removalTitle(const SQLModel& model, const SQLModel::Item& row)
{
    const auto* table = std::get_if<TableInfo>(&row);
    if (!table)
        //: Context menu item: remove a saved SQL connection, after a question
        return tr("Remove\u2026");
    const QList<TableInfo> tables = model.selectedTables();
    if (tables.size() < 2 && table->kind == TableInfo::Kind::view)
        //: Context menu item: drop the view on the server, after a question
        return tr("Drop View\u2026");
    if (tables.size() < 2)
        //: Context menu item: drop the table on the server, after a question
        return tr("Drop Table\u2026");
    const QString count = QLocale().toString(tables.size());
    switch (PendingRemoval::mixOf(tables)) {
    case PendingRemoval::Mix::views:
        //: Context menu item: drop the selected views; %1 is their count
        return tr("Drop %1 Views\u2026").arg(count);
    case PendingRemoval::Mix::tablesAndViews:
        //: Context menu item: drop the selected tables and views; %1 is their count
        return tr("Drop %1 Tables and Views\u2026").arg(count);
    default:
        //: Context menu item: drop the selected tables; %1 is their count
        return tr("Drop %1 Tables\u2026").arg(count);
    }
}

QList<ContextMenuEntry> NavigatorMenu::entries(SQLModel& model, int row)
{
    const QPointer<SQLModel> held(&model);
    const auto on = [held](const std::function<void(SQLModel&)>& action) {
        return [held, action] {
            if (held)
                action(*held);
        };
    };
    if (row < 0 || row >= model.items().size())
        return {
            ContextMenuEntry::item(/*: SQL navigator context menu item: reads the list again. */ tr("Refresh"), true,
                on([](SQLModel& m) { m.reload(); })),
            //: Context menu item beside the rows of the SQL navigator: opens the connection sheet
            ContextMenuEntry::item(tr("New Connection…"), true, on([](SQLModel& m) { m.newConnection(); })),
        };
    const SQLModel::Item& item = model.items().at(row);
    const ContextMenuEntry removal
        = ContextMenuEntry::item(removalTitle(model, item), true, on([](SQLModel& m) { m.requestRemoval(); }));
    if (const auto* profile = std::get_if<ConnectionProfile>(&item)) {
        //: Context menu item of a saved connection: opens the connection sheet
        const ContextMenuEntry edit
            = ContextMenuEntry::item(tr("Edit Connection…"), true, on([](SQLModel& m) { m.editSelectedConnection(); }));
        const ContextMenuEntry connection = !model.isConnected(*profile)
            // The cursor is on the row: entering it connects.
            ? ContextMenuEntry::item(
                /*: SQL navigator context menu item on a connection not connected yet. */ tr("Connect"), true,
                on([](SQLModel& m) { m.activateSelection(); }))
            : ContextMenuEntry::item(
                /*: SQL navigator context menu item on a connected connection. */ tr("Disconnect"), true,
                on([profile = *profile](SQLModel& m) {
                    m.disconnect(profile);
                    m.reload();
                }));
        return {connection, edit, ContextMenuEntry::separator(), removal};
    }
    if (std::holds_alternative<DatabaseInfo>(item)) {
        return {
            ContextMenuEntry::item(
                //: Context menu item: open the database
                tr("Open"), true, on([](SQLModel& m) { m.activateSelection(); })),
            ContextMenuEntry::item(/*: SQL navigator context menu item: reads the list again. */ tr("Refresh"), true,
                on([](SQLModel& m) { m.reload(); })),
        };
    }
    // Show Structure comes with the structure view.
    if (const auto* table = std::get_if<TableInfo>(&item)) {
        return {ContextMenuEntry::item(
                    //: Context menu item of a table: its rows in the workspace
                    tr("Show Rows"), true, on([](SQLModel& m) { m.showSelectedRows(); })),
            ContextMenuEntry::item(
                /*: SQL navigator context menu item on a table: copies its name to the clipboard. */ tr("Copy Name"),
                true, [name = table->ref.name] { QGuiApplication::clipboard()->setText(name); }),
            ContextMenuEntry::separator(), removal};
    }
    return {};
}

} // namespace quon
