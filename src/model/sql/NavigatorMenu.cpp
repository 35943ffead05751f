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
        return {ContextMenuEntry::item(tr("Refresh"), true, on([](SQLModel& m) { m.reload(); }))};
    const SQLModel::Item& item = model.items().at(row);
    if (const auto* profile = std::get_if<ConnectionProfile>(&item)) {
        if (!model.isConnected(*profile))
            // The cursor is on the row: entering it connects.
            return {ContextMenuEntry::item(tr("Connect"), true, on([](SQLModel& m) { m.activateSelection(); }))};
        return {ContextMenuEntry::item(tr("Disconnect"), true, on([profile = *profile](SQLModel& m) {
            m.disconnect(profile);
            m.reload();
        }))};
    }
    if (std::holds_alternative<DatabaseInfo>(item)) {
        return {
            ContextMenuEntry::item(
                //: Context menu item: open the database
                tr("Open"), true, on([](SQLModel& m) { m.activateSelection(); })),
            ContextMenuEntry::item(tr("Refresh"), true, on([](SQLModel& m) { m.reload(); })),
        };
    }
    // Show Structure comes with the structure view.
    if (const auto* table = std::get_if<TableInfo>(&item)) {
        return {
            ContextMenuEntry::item(
                //: Context menu item of a table: its rows in the workspace
                tr("Show Rows"), true, on([](SQLModel& m) { m.showSelectedRows(); })),
            ContextMenuEntry::item(
                tr("Copy Name"), true, [name = table->ref.name] { QGuiApplication::clipboard()->setText(name); }),
        };
    }
    return {};
}

} // namespace quon
