/*
 * Feeds a grid from pages of rows that are fetched only when a view asks about them. A question
 * about a cell goes through value() to row(), which requests a missing page by `wantPage` and
 * answers nothing for now; setPage() later stores the rows and emits dataChanged, so the view asks
 * again. The epoch ties requests to answers: a new table or a new sort order advances it, and
 * pages read under the old one are turned away. Edits leave through `write` and are not stored
 * here. setColumns() empties the grid, so setRows() has to follow it.
 */
#include "model/preview/SQLiteRowsModel.h"

#include "model/preview/SQLiteCellRole.h"

#include <limits>

namespace quon {

namespace {

constexpr int manyRows = 10'000;

} // namespace

void SQLiteRowsModel::setColumns(const QStringList& columns, std::optional<Order> order, bool editable)
{
    beginResetModel();
    m_columns = columns;
    m_rows = 0;
    m_order = std::move(order);
    m_editable = editable;
    ++m_epoch;
    m_pages.clear();
    m_asked.clear();
    endResetModel();
}

void SQLiteRowsModel::setRows(qint64 count)
{
    // A negative count becomes 0, and one beyond the range of int is cut to its maximum, since Qt
    // numbers rows in int.
    const int rows = int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
    // A view inserts rows one header section at a time: a million of them would
    // hold the window for tens of milliseconds, where a reset takes one.
    if (std::abs(rows - m_rows) > manyRows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (rows > m_rows) {
        // The last row is inclusive: growing from 200 to 450 rows inserts 200 to 449.
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

void SQLiteRowsModel::setPage(int page, quint64 epoch, const QList<SQLiteBrowser::Row>& rows)
{
    // These rows belong to an earlier table or order. Their asked mark went when the epoch
    // advanced, so a mark standing now is for a newer request and must stay.
    if (epoch != m_epoch)
        return;
    m_asked.remove(page);
    // The epoch stays as it is here, so pages still being read are accepted when they come.
    // Pointers handed out by row() and value() do not survive this.
    if (m_pages.size() >= pagesKept)
        m_pages.clear();
    m_pages.insert(page, rows);
    const int first = page * pageSize;
    // The last page may be partly filled: with 450 rows, page 2 covers rows 400 to 449.
    const int last = std::min(first + pageSize, m_rows) - 1;
    if (last >= first && !m_columns.isEmpty())
        emit dataChanged(index(first, 0), index(last, int(m_columns.size()) - 1));
}

void SQLiteRowsModel::pageFailed(int page, quint64 epoch)
{
    // An empty page is stored in place of the failed one. Without it row() would find nothing and
    // request the page again at the next question, over and over.
    if (epoch == m_epoch && !m_pages.contains(page))
        setPage(page, epoch, {});
    m_asked.remove(page);
}

bool SQLiteRowsModel::claim(int page)
{
    if (m_pages.contains(page) || m_asked.contains(page))
        return false;
    m_asked.insert(page);
    return true;
}

void SQLiteRowsModel::reloadRow(int row)
{
    // Only the asked mark is set and the page stays in m_pages, which is why row() goes on
    // returning the old rows.
    const int page = row / pageSize;
    if (m_asked.contains(page))
        return;
    m_asked.insert(page);
    wantPage(page, m_epoch);
}

void SQLiteRowsModel::clearPages()
{
    // The pages go before the signal, because a view may ask for cells while handling it, and
    // those questions are what starts the new reading. The row count is kept.
    ++m_epoch;
    m_pages.clear();
    m_asked.clear();
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

const SQLiteBrowser::Row* SQLiteRowsModel::row(int row) const
{
    const int page = row / pageSize;
    const auto found = m_pages.constFind(page);
    if (found == m_pages.cend()) {
        if (!m_asked.contains(page)) {
            // Marked before the call, so that the other cells of the page, or a callback that
            // comes back here, do not request it twice.
            m_asked.insert(page);
            wantPage(page, m_epoch);
        }
        return nullptr;
    }
    // Row 437 is on page 2 at place 37. A page can hold fewer rows than the count promised, and a
    // row past its end has no data.
    const qsizetype at = row - page * pageSize;
    return at < found->size() ? &found->at(at) : nullptr;
}

const SQLiteBrowser::Value* SQLiteRowsModel::value(const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    const SQLiteBrowser::Row* found = row(index.row());
    if (!found || index.column() >= found->values.size())
        return nullptr;
    return &found->values.at(index.column());
}

int SQLiteRowsModel::sortColumn() const
{
    return m_order ? int(m_columns.indexOf(m_order->column)) : -1;
}

int SQLiteRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int SQLiteRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant SQLiteRowsModel::data(const QModelIndex& index, int role) const
{
    using Kind = SQLiteBrowser::Value::Kind;
    // Other roles are turned away before value(), which could start the reading of a page.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole && role != sqliteDimRole)
        return {};
    const SQLiteBrowser::Value* shown = value(index);
    if (!shown)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shown->display();
    case Qt::EditRole:
        return shown->kind == Kind::Null ? QVariant() : QVariant(shown->display());
    case Qt::TextAlignmentRole: {
        const bool number = shown->kind == Kind::Integer || shown->kind == Kind::Real;
        return int((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    default:
        return shown->kind == Kind::Blob || shown->kind == Kind::Null;
    }
}

QVariant SQLiteRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section);
    if (role == Qt::InitialSortOrderRole)
        return int(Qt::AscendingOrder);
    return {};
}

Qt::ItemFlags SQLiteRowsModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Leaving here also spares a read-only table the page request in row().
    if (!m_editable)
        return flags;
    const SQLiteBrowser::Row* found = index.isValid() ? row(index.row()) : nullptr;
    const SQLiteBrowser::Value* shown = value(index);
    if (found && found->rowid && shown && shown->writable())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool SQLiteRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const SQLiteBrowser::Value* old = this->value(index);
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || !old)
        return false;
    const QString text = value.toString();
    // An emptied NULL stays NULL; any other cell is written only when its text changed.
    const bool changed = old->kind == SQLiteBrowser::Value::Kind::Null ? !text.isEmpty() : text != old->display();
    if (changed)
        write(index.row(), index.column(), text);
    // False even after a write: the model's own cell has not changed, and the new text shows once
    // the page is read again.
    return false;
}

void SQLiteRowsModel::sort(int column, Qt::SortOrder order)
{
    std::optional<Order> wanted;
    if (column >= 0 && column < m_columns.size())
        wanted = Order {m_columns.at(column), order == Qt::AscendingOrder};
    if (wanted == m_order)
        return;
    // The order is set before the pages go, since the requests that follow are read in the order
    // set at that time.
    m_order = wanted;
    clearPages();
}

} // namespace quon
