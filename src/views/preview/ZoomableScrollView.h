#pragma once

#include "model/preview/PreviewZoom.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QAbstractScrollArea;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QWheelEvent;

namespace quon {

// The zoom input of a scrolling preview, attached to any scroll area, which owns it.
// Ctrl or Alt with the wheel and the zoom keys become `PreviewZoom` requests sent to
// `onZoom`: the view never scales itself, its host decides and hands the new size
// back. The context menu offers to copy the file shown and ends with the pane's colour item. With `pansWithSpace`,
// dragging while the space bar is held pans the content (pictures).
class ZoomableScrollView final : public QObject {
public:
    explicit ZoomableScrollView(QAbstractScrollArea* area);
    ~ZoomableScrollView() override;

    std::function<void(const PreviewZoom&)> onZoom;
    // The local file shown, for the context menu's entry that copies it; none offers no entry.
    std::optional<QString> contextPath;
    // The area's own context menu at a viewport point, or none; ours is added to it.
    std::function<QMenu*(const QPoint&)> baseMenu;

    void setPansWithSpace(bool pans);
    bool spaceHeld() const { return m_spaceHeld; }
    // Whether the space bar is watched: from the mouse's entry until it leaves with
    // the space bar up.
    bool watchesKeys() const { return m_watchesKeys; }

    // The menu for a viewport point; none when there is nothing to offer. The caller owns it.
    QMenu* contextMenu(const QPoint& position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool wheel(const QWheelEvent& event);
    static std::optional<PreviewZoom> zoomKey(const QKeyEvent& event);
    bool spaceKey(QObject* target, const QKeyEvent& event);
    bool pan(QEvent* event);
    void showMenu(const QPoint& position, const QPoint& global);
    void watchKeys(bool watch);
    void releaseSpace();

    QAbstractScrollArea* m_area;
    double m_wheelTravel = 0;
    bool m_pansWithSpace = false;
    bool m_spaceHeld = false;
    bool m_watchesKeys = false;
    struct Drag {
        QPoint mouse; // global
        QPoint scroll; // the scroll bars' values
    };
    std::optional<Drag> m_dragStart;
};

} // namespace quon
