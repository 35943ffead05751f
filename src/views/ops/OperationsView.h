#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace quon {

class OperationCenter;
class OperationRow;

// The list of the operations window: a row per running operation, in the
// order they started, with a divider between rows.
class OperationsView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int width = 560;
    static constexpr int rowHeight = 96;
    static constexpr int tallest = 400;

    explicit OperationsView(OperationCenter& center, QWidget* parent = nullptr);

    QList<OperationRow*> rows() const;
    QSize sizeHint() const override;

private:
    void rebuild();

    OperationCenter& m_center;
    QWidget* m_list;
    QVBoxLayout* m_layout;
};

} // namespace quon
