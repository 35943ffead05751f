#pragma once

#include <QFrame>

class QLabel;

namespace quon {

// A framed list body: its rows, or while it has none a centred text saying so,
// at least 44 pixels high.
class BoxedList final : public QFrame {
    Q_OBJECT

public:
    // Takes `content`, the rows.
    BoxedList(const QString& emptyText, QWidget* content, QWidget* parent = nullptr);

    void setEmpty(bool empty);
    bool isEmpty() const;
    QLabel& emptyLabel() const { return *m_empty; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_empty;
    QWidget* m_content;
};

} // namespace quon
