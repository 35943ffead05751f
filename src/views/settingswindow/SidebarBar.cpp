/*
 * Makes the fixed-size pieces of a button bar; each is returned without a parent, so the caller
 * has to place it in a layout or otherwise own it.
 */
#include "views/settingswindow/SidebarBar.h"

#include <QFrame>
#include <QIcon>
#include <QToolButton>

namespace quon::SidebarBar {

QToolButton* button(const QIcon& icon, const QString& help)
{
    auto* button = new QToolButton;
    button->setIcon(icon);
    button->setToolTip(help);
    button->setAutoRaise(true);
    button->setFixedSize(24, 20);
    return button;
}

QFrame* divider()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(16);
    return line;
}

} // namespace quon::SidebarBar
