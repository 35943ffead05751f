#pragma once

#include <QPointer>
#include <QStyledItemDelegate>
#include <functional>

class QLineEdit;

namespace quon {

class FileTableModel;

// Paints the file table's cells: kind and git colours, marks, the selection of
// the active and the other panel, icons and git badges; and is the inline
// rename editor of the name column.
class FileTableDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Where the name's text starts after the icon, and the icon's edge.
    static constexpr int iconSize = 16, textWithIcon = 22, textWithoutIcon = 2, leastBadge = 14;

    explicit FileTableDelegate(QObject* parent = nullptr);

    void setPanelActive(bool active) { m_panelActive = active; }
    bool panelActive() const { return m_panelActive; }
    // The folder row a drag would drop into, outlined; -1 for none.
    void setDropRow(int row) { m_dropRow = row; }
    int dropRow() const { return m_dropRow; }
    // Told when an inline rename ends by committing (Return, Tab or a click elsewhere).
    std::function<void(int row, const QString& name)> committed = [](int, const QString&) {};

    QLineEdit* editor() const { return m_editor; }
    // The row's height in `font`.
    static int rowHeight(const QFont& font);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void paintName(QPainter* painter, const QRect& rect, FileTableModel& model, int row, const QColor& text,
        bool selected, const QWidget* widget) const;

    bool m_panelActive = false;
    int m_dropRow = -1;
    mutable QPointer<QLineEdit> m_editor;
};

} // namespace quon
