/*
 * Serves a query result to a table view, reading and wording a cell only when the view asks for
 * it. A cell without a value is treated like NULL: the same text, the same dimming, no tooltip. A
 * new result replaces the old one in a model reset, while the refresh methods only announce that
 * cells need drawing again and leave the data alone.
 */
#include "model/sql/ResultGridModel.h"

#include "model/preview/SQLiteCellRole.h"
#include "model/sql/ResultCellText.h"

#include <limits>

namespace quon {

void ResultGridModel::setResult(const SQLResult& result)
{
    beginResetModel();
    m_result = result;
    endResetModel();
}

// The column is checked against the rows' own column count, while columnCount() counts the
// result's column descriptions; a described column that the rows lack gives no value here and
// shows as NULL.
std::optional<SQLValue> ResultGridModel::value(int row, int column) const
{
    if (row < 0 || row >= m_result.rows.size() || column < 0 || column >= m_result.rows.columnCount())
        return std::nullopt;
    return m_result.rows.at(row, column);
}

void ResultGridModel::refreshRow(int row)
{
    // Without columns the last index would be at column -1 and so invalid; nothing is announced
    // then.
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ResultGridModel::refreshAll()
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    // A view counts rows in int: a result past that shows its first two thousand million.
    return parent.isValid() ? 0 : int(std::min<qsizetype>(m_result.rows.size(), std::numeric_limits<int>::max()));
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_result.columns.size());
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return {};
    // From here on a missing value and a stored NULL take the same path, as both get the kind
    // null.
    const std::optional<SQLValue> value = this->value(index.row(), index.column());
    const SQLValue::Kind kind = value ? value->kind() : SQLValue::Kind::null;
    switch (role) {
    case Qt::DisplayRole:
        return ResultCellText::shown(value);
    case Qt::EditRole:
        // A NULL edits as an empty field under a "NULL" placeholder.
        return kind == SQLValue::Kind::null ? QVariant() : QVariant(ResultCellText::editable(value));
    case Qt::ToolTipRole:
        if (const std::optional<QString> tip = ResultCellText::tooltip(value))
            return *tip;
        return {};
    case Qt::TextAlignmentRole: {
        const bool number = kind == SQLValue::Kind::integer || kind == SQLValue::Kind::real;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case sqliteDimRole:
        return kind == SQLValue::Kind::null || kind == SQLValue::Kind::bytes;
    default:
        return {};
    }
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers stay empty, where the base class would number them from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_result.columns.at(section).name;
    if (role == Qt::ToolTipRole)
        return m_result.columns.at(section).typeName;
    return {};
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // An unset canEdit has to be tested before the call, because calling an empty std::function
    // throws.
    if (index.isValid() && canEdit && canEdit(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

} // namespace quon
