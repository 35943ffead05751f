#pragma once

#include "model/chrome/TabDrop.h"
#include "model/chrome/TabList.h"

#include <QPoint>
#include <QWidget>

class QMenu;

namespace quon {

class Keymap;

// One tab in the strip: its kind's symbol, its title shortened in the middle,
// an orange dot while the tab waits for an answer, and a close mark that shows
// while the pointer is on the tab. A click selects the tab, a middle click
// closes it (with one tab left, asks to quit), a right click offers new tabs
// and closing. It is dragged to reorder the tabs and takes dropped files.
class TabButton final : public QWidget {
    Q_OBJECT

public:
    static constexpr int minimumWidth = 110;
    static constexpr int maximumWidth = 360;
    static constexpr int buttonHeight = 32;

    TabButton(TabList& tabs, Keymap& keymap, const TabList::Tab& tab, QWidget* parent = nullptr);

    const TabList::Tab& tab() const { return m_tab; }
    bool isSelected() const { return m_selected; }
    void setTab(const TabList::Tab& tab, bool selected);

    bool isHovering() const { return m_hovering; }
    bool isCloseHovering() const { return m_closeHovering; }
    QRect closeRect() const;
    // Empty while the tab needs no attention.
    QRect dotRect() const;
    QString shownTitle() const;
    // The right-click menu; the caller shows and owns it.
    QMenu* makeContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {minimumWidth, buttonHeight}; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QFont titleFont() const;
    QRect titleRect() const;
    void setCloseHovering(bool hovering);
    void startDrag();

    TabList& m_tabs;
    Keymap& m_keymap;
    TabList::Tab m_tab;
    TabDrop m_drop;
    bool m_selected = false;
    bool m_hovering = false;
    bool m_closeHovering = false;
    bool m_closePressed = false;
    bool m_middlePressed = false;
    std::optional<QPoint> m_dragStart;
};

} // namespace quon
