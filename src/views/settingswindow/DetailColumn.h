#pragma once

#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace quon {

// The body of an editor on the right of a settings pane: blocks 18 pixels
// apart in a column as wide as the pane, scrolling when it is taller.
class DetailColumn final : public QScrollArea {
    Q_OBJECT

public:
    explicit DetailColumn(QWidget* parent = nullptr);

    // Adds a block at the end.
    void add(QWidget* block);
    void add(QLayout* block);
    // Replaces the block `old` by `block` in its place.
    void replace(QWidget* old, QWidget* block);

    // A block's heading: the system font, larger and semibold.
    static QLabel* heading(const QString& text);

private:
    QVBoxLayout* m_column;
};

} // namespace quon
