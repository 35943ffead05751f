/*
 * Lists tables and views in two columns, the name and the number of rows. setTables() replaces the
 * whole list, and counts then arrive one by one through setCount(), each refreshing just its own
 * cell. Counts are kept by name and not by row, so they may come in any order.
 */
#include "model/preview/SQLiteTablesModel.h"

#include "model/preview/SQLiteCellRole.h"

#include <QLocale>

namespace quon {

void SQLiteTablesModel::setTables(const QList<SQLiteBrowser::Table>& tables)
{
    beginResetModel();
    m_tables = tables;
    // Counts are found by name, so one left over would show beside a table of the same name in the
    // new list.
    m_counts.clear();
    endResetModel();
}

void SQLiteTablesModel::setCount(const QString& table, qint64 count)
{
    // A count for a name that is not listed is kept too, but no cell is refreshed.
    m_counts.insert(table, count);
    for (int row = 0; row < m_tables.size(); ++row) {
        if (m_tables.at(row).name == table)
            emit dataChanged(index(row, countColumn), index(row, countColumn));
    }
}

std::optional<qint64> SQLiteTablesModel::count(const QString& table) const
{
    const auto found = m_counts.constFind(table);
    return found == m_counts.cend() ? std::nullopt : std::optional(*found);
}

int SQLiteTablesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_tables.size());
}

int SQLiteTablesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columnCount_;
}

QVariant SQLiteTablesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_tables.size())
        return {};
    const SQLiteBrowser::Table& table = m_tables.at(index.row());
    if (index.column() == nameColumn) {
        // The suffix is for display only: tables() still gives the bare name, which setCount() has
        // to match.
        if (role == Qt::DisplayRole)
            //: A view's entry in a database's list of tables; %1 is its name.
            return table.kind == u"view" ? tr("%1 (view)").arg(table.name) : table.name;
        if (role == Qt::ToolTipRole && !table.sql.isEmpty())
            return table.sql;
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        // A table not counted yet shows a blank cell, which keeps it apart from an empty one,
        // shown as 0.
        if (const std::optional<qint64> rows = count(table.name))
            return QLocale().toString(*rows);
        return {};
    case Qt::TextAlignmentRole:
        return int(Qt::AlignRight | Qt::AlignVCenter);
    case sqliteDimRole:
        return true;
    default:
        return {};
    }
}

QVariant SQLiteTablesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    if (section == nameColumn)
        //: Title of the names' column in a database's list of tables.
        return tr("Table");
    //: Title of the row counts' column in a database's list of tables.
    return tr("Rows");
}

} // namespace quon
