#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

namespace quon {

// The buttons at the end of a row of an ordered list: one place earlier, one
// place later (each off at its end of the list), and remove.
class RowControls final : public QWidget {
    Q_OBJECT

public:
    // `move` takes -1 for earlier, +1 for later.
    RowControls(bool isFirst, bool isLast, std::function<void(int)> move, std::function<void()> remove,
        QWidget* parent = nullptr);

    QToolButton& earlier() const { return *m_earlier; }
    QToolButton& later() const { return *m_later; }
    QToolButton& remove() const { return *m_remove; }

private:
    QToolButton* m_earlier;
    QToolButton* m_later;
    QToolButton* m_remove;
};

} // namespace quon
