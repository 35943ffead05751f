/*
 * Turns the navigator's entries into cell texts and icons, puts them in order, and passes cursor
 * moves on to the workspace. A change of sort rebuilds the rows and looks the selected entry up
 * again by name. Moves made by the model and selections reported by the view meet in follow(),
 * which holds a table back until m_follow fires but shows a bare context at once.
 */
#include "core/sql/DatabaseDriver.h"
#include "model/sql/SQLModel.h"

#include <QLocale>
#include <algorithm>

namespace quon {

namespace {

// What a row sorts by: a number first, then its name.
struct NavigatorSortKey {
    // Stays 0 where no number applies, which leaves the order to the name.
    qint64 number = 0;
    QString name;
};

} // namespace

// The keys are fixed column ids that this navigator gives its own meaning: "mode" carries row
// counts or details, depending on the level, and "owner" carries the type.
QHash<QString, QString> SQLModel::columnTitles() const
{
    return {
        //: Column header in the SQL navigator
        {QStringLiteral("size"), tr("Size")},
        //: Column header in the SQL navigator
        {QStringLiteral("modified"), tr("Modified")},
        //: Column header in the SQL navigator
        {QStringLiteral("mode"),
            m_level.kind == Level::Kind::tables
                ? tr("Rows")
                : /*: Column header in the SQL navigator, over the databases' details */ tr("Info")},
        //: Column header in the SQL navigator
        {QStringLiteral("owner"), tr("Type")},
    };
}

// No value leaves the cell to the entry's own data, while an empty string blanks it. A known size
// or date therefore returns nullopt, and an unknown one returns a text.
std::optional<QString> SQLModel::cellText(int row, const QString& column) const
{
    // The name is the entry's own.
    if (row < 0 || row >= m_items.size() || column == u"name")
        return std::nullopt;
    const Item& item = m_items[row];
    const bool size = column == u"size";
    const bool modified = column == u"modified";
    const bool info = column == u"mode";
    const bool type = column == u"owner";
    if (const auto* profile = std::get_if<ConnectionProfile>(&item)) {
        if (size)
            //: SQL navigator: a connection that is open
            return isConnected(*profile) ? tr("connected") : QString();
        if (info)
            return profile->summary();
        return type ? DatabaseDrivers::title(profile->driver) : QString();
    }
    if (const auto* database = std::get_if<DatabaseInfo>(&item)) {
        if (size)
            return database->bytes ? std::nullopt : std::optional(QStringLiteral("<DB>"));
        if (info)
            //: SQL navigator: the number of tables of a database
            return database->tables ? tr("%1 tables").arg(*database->tables) : QString();
        //: SQL navigator: the type of a database line
        return type ? tr("database") : QString();
    }
    if (const auto* table = std::get_if<TableInfo>(&item)) {
        if (size)
            return table->bytes ? std::nullopt : std::optional(QString());
        if (modified)
            return table->modified ? std::nullopt : std::optional(QString());
        // The tilde marks the count as approximate: 1234 reads "~1,234" in an English locale.
        if (info)
            return table->rows ? u'~' + QLocale().toString(*table->rows) : QString();
        // Reached for the type column and for any column not handled above.
        const QString kind = table->kind == TableInfo::Kind::view
            ? /*: SQL navigator: the type of a view */ tr("view")
            : /*: SQL navigator: the type of a table */ tr("table");
        return table->detail ? kind + u" \u00B7 " + *table->detail : kind;
    }
    // What is left is the row that leads up, which has no details.
    return QString();
}

std::optional<SQLModel::RowIcon> SQLModel::icon(int row) const
{
    if (row < 0 || row >= m_items.size())
        return std::nullopt;
    const Item& item = m_items[row];
    if (const auto* profile = std::get_if<ConnectionProfile>(&item)) {
        const bool file = profile->driver == DatabaseDriver::sqlite;
        return RowIcon {
            file ? QStringLiteral("text-x-generic") : QStringLiteral("network-server"), isConnected(*profile)};
    }
    if (std::holds_alternative<DatabaseInfo>(item))
        return RowIcon {QStringLiteral("drive-harddisk")};
    if (const auto* table = std::get_if<TableInfo>(&item))
        return RowIcon {table->kind == TableInfo::Kind::view ? QStringLiteral("view-visible")
                                                             : QStringLiteral("x-office-spreadsheet")};
    return std::nullopt;
}

// The name depends on the current dialect, so compare two names only while the same session is
// current.
QString SQLModel::entryName(const Item& item) const
{
    return entryOf(item, currentDialect()).name;
}

// Takes the entries without the up row, which setSort() puts back in front. Unknown sizes and row
// counts become -1 and so come before a real 0 when ascending; an unknown date becomes 0.
QList<SQLModel::Item> SQLModel::sorted(QList<Item> items) const
{
    const SQLDialect dialect = currentDialect();
    const auto keyOf = [&](const Item& item) -> NavigatorSortKey {
        if (const auto* database = std::get_if<DatabaseInfo>(&item))
            return {m_sortKey == EntrySort::size ? database->bytes.value_or(-1) : 0, database->name};
        if (const auto* table = std::get_if<TableInfo>(&item)) {
            const QString name = dialect.displayName(table->ref);
            switch (m_sortKey) {
            case EntrySort::size:
                return {table->bytes.value_or(-1), name};
            case EntrySort::modified:
                return {table->modified.value_or(0), name};
            case EntrySort::mode:
                return {table->rows.value_or(-1), name};
            case EntrySort::name:
            case EntrySort::owner:
                // By name or type, tables (0) come before views (1), and names decide within each
                // group; descending turns both around.
                return {table->kind == TableInfo::Kind::view ? 1 : 0, name};
            }
        }
        return {0, entryOf(item, dialect).name};
    };
    // Keys are built once per entry, not in each comparison, as a display name has to be put
    // together by the dialect.
    QList<std::pair<NavigatorSortKey, Item>> keyed;
    keyed.reserve(items.size());
    for (Item& item : items) {
        // Must come before the move below, which empties the item the key is read from.
        NavigatorSortKey key = keyOf(item);
        keyed.append({std::move(key), std::move(item)});
    }
    const bool ascending = m_sortAscending;
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        // Descending swaps the operands instead of negating the result. Negation would call two
        // equal entries smaller than each other, which std::stable_sort does not allow; swapped,
        // equal entries keep their order.
        const NavigatorSortKey& first = ascending ? a.first : b.first;
        const NavigatorSortKey& second = ascending ? b.first : a.first;
        if (first.number != second.number)
            return first.number < second.number;
        return EntrySort::compareNames(first.name, second.name, true) < 0;
    });
    QList<Item> result;
    result.reserve(keyed.size());
    for (auto& [key, item] : keyed)
        result.append(std::move(item));
    return result;
}

void SQLModel::setSort(EntrySort::Key key, bool ascending)
{
    // Both values are stored even on the connections level, so they are in place when tables or
    // databases are sorted next.
    assign(m_sortKey, key, sortChanged);
    assign(m_sortAscending, ascending, sortChanged);
    // Connections keep the store's order.
    if (m_level.kind == Level::Kind::connections)
        return;
    // Read before the rows are replaced, because the index means nothing in the new order.
    const std::optional<QString> name = selectedName();
    QList<Item> rest;
    for (const Item& item : m_items)
        if (!std::holds_alternative<UpRow>(item))
            rest.append(item);
    // The up row is left out of the sort and stays first in either direction.
    QList<Item> rows {UpRow {}};
    rows.append(sorted(std::move(rest)));
    // Row 0, the up row, takes the cursor when nothing was selected or no entry bears the name.
    int cursor = 0;
    for (int row = 0; name && row < rows.size(); ++row)
        if (entryName(rows[row]) == *name) {
            cursor = row;
            break;
        }
    apply(std::move(rows), cursor);
}

void SQLModel::moveCursor(int row)
{
    assign(m_selectedIndex, row, selectionChanged);
    assign(m_selectedRows, std::set<int> {row}, selectionChanged);
    // The raised token makes a request for the same row differ from the last one.
    m_cursorRequest = CursorRequest {row, {row}, m_cursorRequest.token + 1, false};
    publish(cursorRequestChanged);
    follow();
}

void SQLModel::reportSelection(int index, const std::set<int>& rows)
{
    // An empty set stands for the cursor's row alone, so the stored marks are not empty.
    assign(m_selectedRows, rows.empty() ? std::set<int> {index} : rows, selectionChanged);
    // Marks alone leave the workspace as it is.
    if (assign(m_selectedIndex, index, selectionChanged))
        follow();
}

void SQLModel::follow()
{
    // Drops the table waiting from an earlier move, so that only the latest cursor position is
    // followed.
    m_follow.stop();
    m_followed.reset();
    const Item* item = selectedItem();
    if (const auto* table = item ? std::get_if<TableInfo>(item) : nullptr) {
        // The session as it is now: a later move of the level must not redirect it.
        m_followed.emplace(*table, currentSession());
        m_follow.start();
        return;
    }
    // On the tables level a row without a table, such as the up row, leaves the workspace as it
    // is.
    if (m_level.kind == Level::Kind::tables)
        return;
    // On the other levels the workspace lets go of its table and database and keeps just the
    // current session, if there is one.
    m_workspace->showContext(currentSession(), std::nullopt);
}

} // namespace quon
