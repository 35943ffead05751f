#include "views/sql/WheelZoomCatcher.h"

#include "widgets/WheelZoom.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace quon {

WheelZoomCatcher::WheelZoomCatcher(QWidget* pane) : QObject(pane), m_pane(pane)
{
    qApp->installEventFilter(this);
}

bool WheelZoomCatcher::over(QObject* watched, const QWheelEvent& event) const
{
    const auto* target = qobject_cast<const QWidget*>(watched);
    if (!target || !m_pane->isVisible() || (target != m_pane && !m_pane->isAncestorOf(target)))
        return false;
    // A child may reach past the pane's edges, scrolled or laid out wider.
    return m_pane->rect().contains(m_pane->mapFromGlobal(event.globalPosition().toPoint()));
}

bool WheelZoomCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel)
        return false;
    const auto& wheel = static_cast<const QWheelEvent&>(*event);
    if (!(wheel.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !over(watched, wheel))
        return false;
    // Swallowed even when it makes no whole step yet, so nothing scrolls.
    if (const int steps = WheelZoom::steps(wheel, m_travel); steps != 0 && onZoom)
        onZoom(PreviewZoom::step(steps));
    return true;
}

} // namespace quon
