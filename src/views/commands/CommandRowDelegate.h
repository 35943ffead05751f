#pragma once

#include <QStyledItemDelegate>

namespace quon {

// Draws a palette row: the title over its detail on the left, the command's
// key on the right, the whole row faint when the command is disabled.
class CommandRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace quon
