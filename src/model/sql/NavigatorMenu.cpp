#include "model/sql/NavigatorMenu.h"

#include "model/sql/SQLModel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace quon {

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
            ContextMenuEntry::item(tr("Refresh"), true, on([](SQLModel& m) { m.reload(); })),
            //: Context menu item beside the rows of the SQL navigator: opens the connection sheet
            ContextMenuEntry::item(tr("New Connection…"), true, on([](SQLModel& m) { m.newConnection(); })),
        };
    const SQLModel::Item& item = model.items().at(row);
    if (const auto* profile = std::get_if<ConnectionProfile>(&item)) {
        //: Context menu item of a saved connection: opens the connection sheet
        const ContextMenuEntry edit
            = ContextMenuEntry::item(tr("Edit Connection…"), true, on([](SQLModel& m) { m.editSelectedConnection(); }));
        if (!model.isConnected(*profile))
            // The cursor is on the row: entering it connects.
            return {ContextMenuEntry::item(tr("Connect"), true, on([](SQLModel& m) { m.activateSelection(); })), edit};
        return {ContextMenuEntry::item(tr("Disconnect"), true, on([profile = *profile](SQLModel& m) {
                    m.disconnect(profile);
                    m.reload();
                })),
            edit};
    }
    if (std::holds_alternative<DatabaseInfo>(item)) {
        return {
            ContextMenuEntry::item(
                //: Context menu item: open the database
                tr("Open"), true, on([](SQLModel& m) { m.activateSelection(); })),
            ContextMenuEntry::item(tr("Refresh"), true, on([](SQLModel& m) { m.reload(); })),
        };
    }
    // Show Rows and Show Structure come with the workspace that shows them.
    if (const auto* table = std::get_if<TableInfo>(&item)) {
        return {ContextMenuEntry::item(
            tr("Copy Name"), true, [name = table->ref.name] { QGuiApplication::clipboard()->setText(name); })};
    }
    return {};
}

} // namespace quon
