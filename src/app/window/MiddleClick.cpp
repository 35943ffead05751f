/*
 * Watches the mouse events of the whole application and runs the stored action on a middle click.
 * Press and release must both fall inside the target, in its own window and while it is visible.
 */
#include "app/window/MiddleClick.h"

#include <QApplication>
#include <QMouseEvent>

namespace quon {

MiddleClick::MiddleClick(QWidget* target, std::function<void()> action)
    : QObject(target), m_target(target), m_action(std::move(action))
{
    // The application sees the click whichever child of the target it lands on.
    qApp->installEventFilter(this);
}

bool MiddleClick::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Qt sends mouse events to QWindow objects too, and those must not be cast to QWidget.
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && watched->isWidgetType()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        handle(type == QEvent::MouseButtonPress, mouse->button(), mouse->globalPosition(),
            static_cast<QWidget*>(watched)->window());
    }
    return false;
}

void MiddleClick::handle(bool down, Qt::MouseButton button, const QPointF& globalPoint, const QWidget* window)
{
    if (button != Qt::MiddleButton || !m_target || window != m_target->window() || !m_target->isVisible())
        return;
    const bool inside = m_target->rect().contains(m_target->mapFromGlobal(globalPoint).toPoint());
    if (down) {
        m_pressedInside = inside;
        return;
    }
    // An unaccepted release passes here again for parent widgets; clearing the flag first keeps
    // one click to one run.
    const bool pressedInside = std::exchange(m_pressedInside, false);
    if (pressedInside && inside && m_action)
        m_action();
}

} // namespace quon
