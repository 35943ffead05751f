/*
 * Keeps two flags, one for the pointer and one for the on state, and schedules a repaint when
 * either changes, so that a subclass's paintEvent can draw the matching look.
 */
#include "widgets/HoverButton.h"

namespace quon {

HoverButton::HoverButton(QWidget* parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_Hover);
}

void HoverButton::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    update();
}

void HoverButton::enterEvent(QEnterEvent* event)
{
    m_hovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HoverButton::leaveEvent(QEvent* event)
{
    m_hovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace quon
