#pragma once

#include <QFont>
#include <QStyledItemDelegate>
#include <optional>

namespace quon {

// Draws the cells of the database preview's list and grid, dimming what a model
// marks with sqliteDimRole, a plain cell without the style's text layout, and edits
// a grid cell in a line field whose placeholder says when the stored value is NULL.
class SQLiteCellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    struct Advances {
        QFont font;
        qreal character = 0; // of each printable ASCII character; 0 when they differ
        qreal ellipsis = 0;
        qreal ascent = 0;
        qreal height = 0;
    };
    // The font's measures, kept for the font of the last call.
    const Advances& advancesOf(const QFont& font) const;

    mutable std::optional<Advances> m_advances;
};

} // namespace quon
