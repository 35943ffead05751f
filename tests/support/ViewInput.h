#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

namespace quon::test {

// The button of an alert that reads `text`; null when it has none.
inline QPushButton* buttonTitled(QMessageBox& box, const QString& text)
{
    for (QAbstractButton* each : box.buttons())
        if (each->text() == text)
            return qobject_cast<QPushButton*>(each);
    return nullptr;
}

// Notches of a mouse wheel turned over a scrolling view's viewport with `modifiers`
// held; each notch is 120 units, positive away from the person.
inline void turnWheel(QWidget* viewport, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPoint at(20, 20);
    QWheelEvent wheel(
        at, viewport->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

// The entries of the context menu a right click at `at` opens, the menu closed
// again: submenus by their title, the other entries by their object name. Empty
// when no menu opens.
inline QStringList contextMenuEntries(QWidget* viewport, QPoint at = {5, 5})
{
    QContextMenuEvent click(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QCoreApplication::sendEvent(viewport, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    QStringList entries;
    for (QAction* action : menu->actions())
        entries << (action->menu() ? action->text() : action->objectName());
    menu->close();
    return entries;
}

} // namespace quon::test
