#pragma once

#include <QHeaderView>
#include <functional>

namespace quon {

// The file table's themed header: titles, the sort indicator, the column menu
// and the user's resizes, told apart from the program's own.
class FileTableHeader final : public QHeaderView {
    Q_OBJECT

public:
    static constexpr int fixedHeight = 28;

    explicit FileTableHeader(QWidget* parent = nullptr);

    // Whether the user is dragging a column edge now.
    bool isUserResizing() const { return m_userResizing; }
    // Fills the column menu; none: the header has no menu.
    std::function<void(QMenu& menu)> columnMenu;
    // The section drawn again at the left edge while the table is scrolled
    // sideways, and its width there (0: none); a click there is a click on it.
    std::function<std::pair<int, int>()> pinned;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The pinned section under `x`, or -1.
    int pinnedAt(int x) const;

    bool m_userResizing = false;
    bool m_pressedPinned = false;
};

} // namespace quon
