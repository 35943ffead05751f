#pragma once

#include <QStyledItemDelegate>

namespace quon {

// One entry of the query history popup: an info line (kind badge, time,
// connection and database, the error or outcome, the duration and a copy
// button) over the first lines of the statement. Rows over a QueryHistoryList.
class QueryHistoryDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The copy button's and the error's tooltips.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;

    // Where a row's copy button is, for clicks and tooltips.
    static QRect copyButtonRect(const QRect& row);

protected:
    // A click on the copy button copies the statement and marks the row.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override;
};

} // namespace quon
