#pragma once

#include "support/CoreApplication.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quon::test {

// A click as the window system delivers it, to the window under `widget`.
inline void clickThroughWindow(QWidget* widget, Qt::MouseButton button, const QPoint& pos)
{
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, button, {}, window->mapFromGlobal(widget->mapToGlobal(pos)));
}

// The menu that popped up last; null when none shows.
inline QMenu* openedMenu()
{
    QMenu* menu = nullptr;
    turnedUntil([&] {
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible();
    });
    return menu;
}

// Opens the menu titled `title` of `bar` by a click and clicks its item `item`;
// whether both were there to click.
inline bool chooseFromMenuBar(QMenuBar& bar, const QString& title, const QString& item)
{
    QAction* titleAction = nullptr;
    for (QAction* each : bar.actions())
        if (each->text() == title && each->isVisible())
            titleAction = each;
    if (!titleAction)
        return false;
    clickThroughWindow(&bar, Qt::LeftButton, bar.actionGeometry(titleAction).center());
    QMenu* menu = openedMenu();
    if (!menu)
        return false;
    for (QAction* each : menu->actions())
        if (each->text() == item && each->isVisible() && each->isEnabled()) {
            clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(each).center());
            return true;
        }
    return false;
}

} // namespace quon::test
