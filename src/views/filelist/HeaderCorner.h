#pragma once

#include <QWidget>

namespace quon {

// The spot beside the file table's header, above the vertical scroll bar,
// drawn like the header so the header row runs to the edge.
class HeaderCorner final : public QWidget {
    Q_OBJECT

public:
    explicit HeaderCorner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quon
