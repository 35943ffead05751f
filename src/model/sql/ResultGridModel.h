#pragma once

#include "core/sql/SQLResult.h"

#include <QAbstractTableModel>
#include <functional>

namespace quon {

// The rows of a result grid as the view reads them. It keeps the result it was
// handed (a shared copy) and words each cell when asked, so a million rows cost
// no more to show than their first screen. Model column = result column; it
// neither sorts nor writes: the grid reports sorts and edits to its owner.
class ResultGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Whether a cell (row, column) may be changed; none: no cell may.
    std::function<bool(int, int)> canEdit;

    // Replaces the columns and rows in one reset.
    void setResult(const SQLResult& result);
    const SQLResult& result() const { return m_result; }
    const QList<SQLColumn>& columns() const { return m_result.columns; }
    const SQLRows& rows() const { return m_result.rows; }
    // The value of a cell, or none for one outside the rows or missing from a short row.
    std::optional<SQLValue> value(int row, int column) const;
    // Redraws one row in every column.
    void refreshRow(int row);
    // Redraws every cell: a font changed.
    void refreshAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    SQLResult m_result;
};

} // namespace quon
