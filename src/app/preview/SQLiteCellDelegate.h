#pragma once

#include <QStyledItemDelegate>

namespace quon {

// Draws the cells of the database preview's list and grid, dimming what a model
// marks, and edits a grid cell in a line field whose placeholder says when the
// stored value is NULL.
class SQLiteCellDelegate final : public QStyledItemDelegate {
public:
    // A cell drawn in the placeholder colour: counts, blobs and NULLs.
    static constexpr int dimRole = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

} // namespace quon
