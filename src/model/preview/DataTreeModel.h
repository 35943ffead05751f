#pragma once

#include "syntax/DataNode.h"
#include "syntax/Style.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QPalette>
#include <functional>
#include <optional>
#include <vector>

namespace quon {

// The rows of a data tree: key and value columns, one row per node, the rows of a
// node made when the view first asks for them. Instead of a tree it may show one
// message row.
class DataTreeModel final : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Column { keyColumn, valueColumn };

    struct Cell {
        QString text;
        std::optional<Style> style;
        bool operator==(const Cell&) const = default;
    };

    // `palette` gives the palette in force, which picks the light or dark syntax colours.
    DataTreeModel(std::function<QPalette()> palette, QObject* parent = nullptr);
    ~DataTreeModel() override;

    void showTree(QList<DataNode> roots);
    void showMessage(const QString& message);
    void clear();
    void setFont(const QFont& font, int rowHeight);

    // The key cell of `node`, which is element `index` of an array when it has one.
    static Cell key(const DataNode& node, std::optional<qsizetype> index);
    static Cell value(const DataNode& node);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Whether the row's node is an object, array or element.
    bool isContainer(const QModelIndex& index) const;

private:
    struct Item;
    // Made once at their full size and never resized, so an item's address stays.
    using Items = std::vector<Item>;

    Item* item(const QModelIndex& index) const;
    const Items& children(const QModelIndex& parent) const;
    void reset(QList<DataNode> roots);
    void dropTree();

    std::function<QPalette()> m_palette;
    QList<DataNode> m_nodes;
    Items m_roots;
    QFont m_font;
    int m_rowHeight = 0;
};

} // namespace quon
