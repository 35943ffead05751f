/*
 * Presents the SQL model as a file table so that the file list can show it. of() copies the rows,
 * sort state, titles and settings once, while sizes, cell texts and icons are callbacks that ask
 * the model when they are called. User actions go the other way, through callbacks bound to the
 * model's operations. All these callbacks hold a guarded pointer, so a table that outlives its
 * model gets nothing instead of a dangling access.
 */
#include "model/sql/NavigatorTable.h"

#include "model/settings/AppSettings.h"
#include "model/sql/SQLModel.h"

#include <QPainter>
#include <QPointer>

namespace quon {

namespace {

FileTableActions actionsOf(SQLModel& model)
{
    const QPointer<SQLModel> held(&model);
    const auto on = [held](void (SQLModel::*operation)()) {
        return [held, operation] {
            if (held)
                (held.data()->*operation)();
        };
    };
    // The file list's action slots take on SQL meanings here: newFolder starts a new connection
    // and openExternally edits the selected one.
    FileTableActions actions;
    actions.activate = on(&SQLModel::activateSelection);
    actions.goUp = on(&SQLModel::goUp);
    actions.deleteItems = on(&SQLModel::requestRemoval);
    actions.newFolder = on(&SQLModel::newConnection);
    actions.openExternally = on(&SQLModel::editSelectedConnection);
    actions.togglePreview = on(&SQLModel::showSelectedRows); // F3 in SQL mode
    actions.sort = [held](EntrySort sort, bool ascending) {
        if (held)
            held->setSort(sort.key, ascending);
    };
    actions.selectionChanged = [held](int cursor, const FileTableActions::Rows& rows) {
        if (held)
            held->reportSelection(cursor, rows);
    };
    actions.keyMode = AppMode::sql;
    return actions;
}

} // namespace

FileTable NavigatorTable::of(SQLModel& model, const AppSettings& settings)
{
    FileTable table;
    table.entries = model.entries();
    table.revision = int(model.revision());
    table.isActive = true;
    table.previewFocused = model.workspaceFocused();
    table.columns = FileTableColumns::sqlColumns();
    table.sortColumn = FileTableColumns::columnID(model.sortKey(), table.columns, {});
    table.sortAscending = model.sortAscending();
    table.font = settings.listFont();
    table.shortSizes = settings.shortSizes();
    table.cursor = model.cursorRequest();
    table.actions = actionsOf(model);
    table.columnTitles = model.columnTitles();
    table.columnOrder = {QStringLiteral("name"), QStringLiteral("mode"), QStringLiteral("modified"),
        QStringLiteral("size"), QStringLiteral("owner")};
    // The "modified" column is shown only at the tables level; connections and databases hide it.
    if (model.level().kind != SQLModel::Level::Kind::tables)
        table.hiddenColumns = {QStringLiteral("modified")};
    const QPointer<SQLModel> held(&model);
    // Database rows show their size as folders do.
    table.directorySize = [held](const QString& name) -> std::optional<DirectorySizeState> {
        if (!held)
            return std::nullopt;
        // Rows are matched by their entry name, and the first match decides: a row that is no
        // database, or one whose size is unknown, gives none.
        for (const SQLModel::Item& item : held->items()) {
            if (held->entryName(item) != name)
                continue;
            const auto* database = std::get_if<DatabaseInfo>(&item);
            if (database && database->bytes)
                return DirectorySizeState::known(*database->bytes);
            return std::nullopt;
        }
        return std::nullopt;
    };
    table.cellText
        = [held](int row, const QString& column) { return held ? held->cellText(row, column) : std::nullopt; };
    table.rowIcon = [held](int row) -> std::optional<QIcon> {
        const std::optional<SQLModel::RowIcon> shown = held ? held->icon(row) : std::nullopt;
        if (!shown)
            return std::nullopt;
        return icon(shown->name, shown->connected);
    };
    return table;
}

QIcon NavigatorTable::icon(const QString& themeName, bool connected)
{
    const QIcon themed = QIcon::fromTheme(themeName);
    // Without a connection the theme's icon is returned as it is, with all its sizes; the marked
    // icon has only the two drawn below.
    if (!connected)
        return themed;
    QIcon marked;
    for (const int side : {16, 32}) {
        QPixmap pixmap = themed.pixmap(side, side);
        // A theme without this icon yields a null pixmap, which cannot be painted on; a
        // transparent one still shows the dot.
        if (pixmap.isNull()) {
            pixmap = QPixmap(side, side);
            pixmap.fill(Qt::transparent);
        }
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::white, side / 16.0));
        painter.setBrush(QColor(0x30, 0xc0, 0x50));
        const double dot = side * 0.45;
        // At side 16 the dot is 7.2 wide and starts at 8.8, in the lower right corner. The pen is
        // 1 wide there and straddles the edge, so the inset of 0.5 keeps the white rim inside the
        // pixmap.
        painter.drawEllipse(QRectF(side - dot, side - dot, dot, dot).adjusted(0.5, 0.5, -0.5, -0.5));
        // The painter must release the pixmap before it is copied into the icon.
        painter.end();
        marked.addPixmap(pixmap);
    }
    return marked;
}

} // namespace quon
