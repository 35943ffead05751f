#pragma once

#include <QTimer>
#include <QWidget>

namespace quon {

// A small indeterminate progress wheel that turns while it is visible.
class Spinner final : public QWidget {
    Q_OBJECT

public:
    explicit Spinner(int size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_turn;
    int m_step = 0;
};

} // namespace quon
