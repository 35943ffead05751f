/*
 * Turns wheel, key and mouse input on a scroll area into zoom requests, a context menu and panning
 * with the space bar. One event filter sits on the area and its viewport, and joins the
 * application's filters while the space bar is watched. Wheel and zoom keys end in `onZoom`; a
 * space press sets the held state, which then routes the viewport's mouse events to the panning
 * code. Leaving that state must also drop the drag and the override cursor, so it goes through one
 * release function.
 */
#include "views/preview/ZoomableScrollView.h"

#include "model/keys/KeyEvents.h"
#include "model/preview/PreviewZoomGesture.h"
#include "views/preview/PreviewCopyMenu.h"
#include "widgets/PaneColourMenu.h"
#include "widgets/WheelZoom.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QWheelEvent>

namespace quon {

ZoomableScrollView::ZoomableScrollView(QAbstractScrollArea* area) : QObject(area), m_area(area)
{
    // Installed after the area's own filter on its viewport, so ours sees events first.
    area->installEventFilter(this);
    area->viewport()->installEventFilter(this);
}

// Restores the override cursor, which belongs to the application and would outlive this object.
// Neither call touches `m_area`, which as the parent may already be partly destroyed here.
ZoomableScrollView::~ZoomableScrollView()
{
    releaseSpace();
    watchKeys(false);
}

void ZoomableScrollView::setPansWithSpace(bool pans)
{
    m_pansWithSpace = pans;
    if (!pans) {
        releaseSpace();
        watchKeys(false);
    } else if (m_area->viewport()->underMouse()) {
        // With the mouse already inside, no Enter event would come to start the watch.
        watchKeys(true);
    }
}

QMenu* ZoomableScrollView::contextMenu(const QPoint& position) const
{
    return PaneColourMenu::forPane(
        previewCopyMenu(baseMenu ? baseMenu(position) : nullptr, contextPath, m_area), m_area);
}

bool ZoomableScrollView::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* viewport = m_area->viewport();
    if (watched != m_area && watched != viewport) {
        // The application's events while the space bar is watched.
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        return key && spaceKey(watched, static_cast<const QKeyEvent&>(*event));
    }
    switch (event->type()) {
    case QEvent::Wheel:
        return wheel(static_cast<const QWheelEvent&>(*event));
    case QEvent::ShortcutOverride:
        // A zoom key is ours even where a window shortcut would take it.
        if (!zoomKey(static_cast<const QKeyEvent&>(*event)))
            return false;
        // Accepting the override makes Qt deliver the key as an ordinary KeyPress, and that event
        // does the zooming.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const std::optional<PreviewZoom> zoom = zoomKey(static_cast<const QKeyEvent&>(*event));
        if (zoom && onZoom)
            onZoom(*zoom);
        return zoom.has_value();
    }
    case QEvent::ContextMenu: {
        const auto& request = static_cast<const QContextMenuEvent&>(*event);
        // The event's position is relative to its receiver, so one sent to the area is mapped to
        // the viewport.
        const QPoint position = watched == viewport ? request.pos() : viewport->mapFrom(m_area, request.pos());
        showMenu(position, request.globalPos());
        return true;
    }
    case QEvent::Enter:
        if (watched == viewport && m_pansWithSpace)
            watchKeys(true);
        return false;
    case QEvent::Leave:
        // While the space bar is held the watch goes on outside the viewport, so that its release
        // is still seen; `spaceKey` then ends the watch.
        if (watched == viewport && !m_spaceHeld)
            watchKeys(false);
        return false;
    case QEvent::Hide:
        if (watched == m_area) {
            // A hidden area may never see the key's release, so the held state ends here.
            releaseSpace();
            watchKeys(false);
        }
        return false;
    default:
        return watched == viewport && m_spaceHeld && pan(event);
    }
}

bool ZoomableScrollView::wheel(const QWheelEvent& event)
{
    if (!(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    if (const int steps = WheelZoom::steps(event, m_wheelTravel); steps != 0 && onZoom)
        onZoom(PreviewZoom::step(steps));
    // Consumed even when the travel makes no whole step, so a zoom gesture does not scroll the
    // content as well.
    return true;
}

std::optional<PreviewZoom> ZoomableScrollView::zoomKey(const QKeyEvent& event)
{
    const QList<KeyPress> presses = KeyEvents::presses(event, AppMode::files);
    if (presses.isEmpty())
        return std::nullopt;
    return PreviewZoomGesture::action(presses.first().base, presses.first().keyCode, presses.first().modifiers);
}

void ZoomableScrollView::showMenu(const QPoint& position, const QPoint& global)
{
    QMenu* menu = contextMenu(position);
    if (!menu)
        return;
    // `popup` returns at once, so the menu deletes itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

// Decides one key event of the application while the space bar is watched. A space
// typed into a text field, or held with a modifier, is left to its target.
bool ZoomableScrollView::spaceKey(QObject* target, const QKeyEvent& event)
{
    auto* widget = qobject_cast<QWidget*>(target);
    if (event.key() != Qt::Key_Space || !widget || widget->window() != m_area->window()
        || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    // Repeats of a held key are swallowed without touching the state, so a repeated release does
    // not end the pan.
    if (event.isAutoRepeat())
        return true;
    if (event.type() == QEvent::KeyPress) {
        if (!m_spaceHeld) {
            m_spaceHeld = true;
            QApplication::setOverrideCursor(Qt::OpenHandCursor);
        }
        return true;
    }
    releaseSpace();
    if (!m_area->viewport()->underMouse())
        watchKeys(false);
    return true;
}

// The viewport's mouse events while the space bar is held: none reaches the content.
bool ZoomableScrollView::pan(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const QPoint scroll(m_area->horizontalScrollBar()->value(), m_area->verticalScrollBar()->value());
        // Moves are measured from this start, not from the previous event. Grabbed at x 300 with
        // the bar at 120, a mouse at 340 sets the bar to 80: the content follows the hand.
        m_dragStart = Drag {static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), scroll};
        QApplication::changeOverrideCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove:
        if (m_dragStart) {
            const QPoint moved = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - m_dragStart->mouse;
            m_area->horizontalScrollBar()->setValue(m_dragStart->scroll.x() - moved.x());
            m_area->verticalScrollBar()->setValue(m_dragStart->scroll.y() - moved.y());
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragStart) {
            m_dragStart.reset();
            QApplication::changeOverrideCursor(Qt::OpenHandCursor);
        }
        return true;
    default:
        return false;
    }
}

void ZoomableScrollView::watchKeys(bool watch)
{
    if (watch == m_watchesKeys)
        return;
    m_watchesKeys = watch;
    if (watch)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void ZoomableScrollView::releaseSpace()
{
    // Override cursors stack, so this guard keeps one restore for the one set in `spaceKey`; the
    // drag's cursor changes replace that entry without adding another.
    if (!m_spaceHeld)
        return;
    m_spaceHeld = false;
    m_dragStart.reset();
    QApplication::restoreOverrideCursor();
}

} // namespace quon
