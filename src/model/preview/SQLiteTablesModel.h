#pragma once

#include "core/sql/SQLiteBrowser.h"

#include <QAbstractTableModel>
#include <QHash>
#include <optional>

namespace quon {

// The database preview's list: each table and view by name, with the row count
// of each table once the background count has it.
class SQLiteTablesModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { nameColumn, countColumn, columnCount_ };

    using QAbstractTableModel::QAbstractTableModel;

    void setTables(const QList<SQLiteBrowser::Table>& tables);
    const QList<SQLiteBrowser::Table>& tables() const { return m_tables; }
    void setCount(const QString& table, qint64 count);
    std::optional<qint64> count(const QString& table) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<SQLiteBrowser::Table> m_tables;
    QHash<QString, qint64> m_counts;
};

} // namespace quon
