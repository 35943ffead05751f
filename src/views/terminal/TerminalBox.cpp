/*
 * Gives a session's terminal view a place in the widget tree without owning it. Construction and
 * each show pull the view into this box, the box's rect then sets the view's geometry, and the
 * first layout that is visible and large enough starts the session. Destruction lets the view go,
 * so it outlives the box.
 */
#include "views/terminal/TerminalBox.h"

#include "model/settings/AppSettings.h"
#include "model/terminal/TerminalSession.h"
#include "views/terminal/QuonTerminalView.h"
#include "views/terminal/TerminalViews.h"

#include <QPainter>

namespace quon {

TerminalBox::TerminalBox(TerminalSession& session, QWidget* parent) : QWidget(parent), m_session(&session)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    adopt();
}

TerminalBox::~TerminalBox()
{
    // find() makes no view just to drop it, and the parent check spares a view that another box
    // has adopted.
    QuonTerminalView* view = m_session ? TerminalViews::find(*m_session) : nullptr;
    if (view && view->parentWidget() == this) {
        view->hide();
        view->setParent(nullptr);
    }
}

void TerminalBox::adopt()
{
    QuonTerminalView& view = TerminalViews::of(*m_session);
    if (view.parentWidget() == this)
        return;
    // Read first, because setParent() takes the focus away.
    const bool hadFocus = view.hasFocus();
    view.setParent(this);
    view.show();
    layOut();
    if (hadFocus)
        m_session->focus();
}

void TerminalBox::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_session)
        adopt();
    layOut();
}

void TerminalBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void TerminalBox::layOut()
{
    if (!m_session)
        return;
    // The margins take 12 off the width and 6 off the height, so a box needs at least 33 by 27.
    const QRect inner = rect().adjusted(marginX, marginY, -marginX, -marginY);
    QuonTerminalView& view = TerminalViews::of(*m_session);
    if (inner.width() <= smallest || inner.height() <= smallest || view.parentWidget() != this)
        return;
    view.setGeometry(inner);
    if (isVisible() && window() && !m_session->started()) {
        m_session->startIfNeeded();
        view.setFocus(Qt::OtherFocusReason);
    }
}

void TerminalBox::paintEvent(QPaintEvent*)
{
    if (!m_session)
        return;
    QPainter(this).fillRect(rect(), TerminalViews::of(*m_session).background());
}

} // namespace quon
