#pragma once

#include <QWidget>

namespace quon {

// The frame around a panel's list: a thin line in the theme's list colour, or
// a thicker red one while the panel works as root.
class ListBorder final : public QWidget {
    Q_OBJECT

public:
    explicit ListBorder(QWidget* content, QWidget* parent = nullptr);

    void setRoot(bool root);
    bool isRoot() const { return m_root; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_root = false;
};

} // namespace quon
