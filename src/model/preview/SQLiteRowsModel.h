#pragma once

#include "core/sql/SQLiteBrowser.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>
#include <functional>
#include <optional>

namespace quon {

// The database preview's grid: the selected table's rows, read in pages of 200 as
// the view asks for them. Reading and writing are the preview's: the model asks
// for a page through `wantPage` and for a cell's write through `write`.
class SQLiteRowsModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int pageSize = 200;
    // More pages than this are not kept: one more drops them all.
    static constexpr int pagesKept = 50;

    struct Order {
        QString column;
        bool ascending = true;
        bool operator==(const Order&) const = default;
    };

    // A page to read, in the order set now; `epoch` goes back with its rows.
    std::function<void(int page, quint64 epoch)> wantPage = [](int, quint64) {};
    // A cell's new text, or none for NULL.
    std::function<void(int row, int column, const std::optional<QString>& value)> write
        = [](int, int, const std::optional<QString>&) {};

    using QAbstractTableModel::QAbstractTableModel;

    // Shows a table's columns with no rows read; `editable`: its cells may be written.
    void setColumns(const QStringList& columns, std::optional<Order> order, bool editable);
    const QStringList& columns() const { return m_columns; }
    // The rows the grid has; more appear as a page shows them, before the count.
    void setRows(qint64 count);
    void setPage(int page, quint64 epoch, const QList<SQLiteBrowser::Row>& rows);
    // A page that could not be read: one already shown stays, another shows empty.
    void pageFailed(int page, quint64 epoch);
    // Takes on the reading of a page that is neither in nor asked for; whether it was.
    bool claim(int page);
    // Reads the row's page again, showing the old rows until the new ones are in.
    void reloadRow(int row);
    const std::optional<Order>& order() const { return m_order; }
    // Advances whenever every page is dropped: a page read before then is not shown.
    quint64 epoch() const { return m_epoch; }
    // The row when its page is read; asks for the page otherwise.
    const SQLiteBrowser::Row* row(int row) const;
    const SQLiteBrowser::Value* value(const QModelIndex& index) const;
    bool editable() const { return m_editable; }
    // The column the header sorts by, or -1.
    int sortColumn() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Every page is read again in the new order: the database sorts, not the grid.
    void sort(int column, Qt::SortOrder order) override;

private:
    void clearPages();

    QStringList m_columns;
    int m_rows = 0;
    std::optional<Order> m_order;
    bool m_editable = false;
    quint64 m_epoch = 0; // advances whenever every page is dropped
    QHash<int, QList<SQLiteBrowser::Row>> m_pages;
    mutable QSet<int> m_asked;
};

} // namespace quon
