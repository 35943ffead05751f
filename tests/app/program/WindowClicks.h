#pragma once

#include "support/CoreApplication.h"

#include <QApplication>
#include <QMenu>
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

} // namespace quon::test
