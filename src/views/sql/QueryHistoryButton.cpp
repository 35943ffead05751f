/*
 * Makes a tool button switch a popup on and off: a click goes to toggle, which closes the open
 * popup or creates and places a new one. The popup deletes itself when closed, and the QPointer
 * then turns null, so m_popup is also the record of whether one is open.
 */
#include "views/sql/QueryHistoryButton.h"

#include "model/base/Symbol.h"
#include "views/sql/QueryHistoryPopup.h"

#include <QEvent>
#include <QScreen>

namespace quon {

QueryHistoryButton::QueryHistoryButton(QueryHistory& history, QWidget* parent) : QToolButton(parent), m_history(history)
{
    //: Button of the SQL workspace that opens the query history.
    setText(tr("History"));
    //: Tooltip of the SQL workspace's History button.
    setToolTip(tr("Every query sent: filters, edits and the SQL editor's"));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    showSymbol();
    connect(this, &QToolButton::clicked, this, &QueryHistoryButton::toggle);
}

void QueryHistoryButton::toggle()
{
    if (m_popup) {
        m_popup->close();
        return;
    }
    m_popup = new QueryHistoryPopup(m_history, this);
    // Below the button, kept on its screen.
    QPoint at = mapToGlobal(QPoint(width() / 2 - QueryHistoryPopup::fixedSize.width() / 2, height()));
    if (const QScreen* shown = screen()) {
        const QRect room = shown->availableGeometry();
        // std::clamp needs an upper bound no lower than the lower one; on a screen narrower than
        // the popup the inner max makes both the left edge.
        at.setX(std::clamp(
            at.x(), room.left(), std::max(room.left(), room.right() - QueryHistoryPopup::fixedSize.width())));
    }
    m_popup->move(at);
    m_popup->show();
}

void QueryHistoryButton::showSymbol()
{
    // The icon is made in one fixed colour, hence the new one on each palette change.
    setIcon(Symbols::icon(Symbol::clockArrow, palette().color(QPalette::ButtonText)));
}

void QueryHistoryButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        showSymbol();
    QToolButton::changeEvent(event);
}

} // namespace quon
