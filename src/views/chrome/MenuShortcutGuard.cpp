/*
 * Watches the application's events for the override Qt sends before it tries a key as a shortcut,
 * and claims it when the target sits in a file list and the key is one the list keeps. Other
 * events pass through.
 */
#include "views/chrome/MenuShortcutGuard.h"

#include "views/filelist/FileListTableView.h"
#include "views/filelist/ThumbnailGridView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quon {

MenuShortcutGuard::MenuShortcutGuard(QObject* parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

bool MenuShortcutGuard::ownsKeys(const QWidget* widget)
{
    // The type test precedes the window test, so a list that is itself a window counts, while a
    // dialog's widgets never reach the list in its owner.
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const FileListTableView*>(widget) || qobject_cast<const ThumbnailGridView*>(widget))
            return true;
        if (widget->isWindow())
            break;
    }
    return false;
}

bool MenuShortcutGuard::isListKey(const QKeyEvent& event)
{
    const int key = event.key();
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35)
        return true;
    // Shift and the keypad flag do not count: Shift+A leaves nothing held and is kept, Ctrl+A
    // leaves Ctrl and is not.
    const Qt::KeyboardModifiers held = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return held == Qt::NoModifier && !event.text().isEmpty() && event.text().front().isPrint();
}

bool MenuShortcutGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ownsKeys(static_cast<QWidget*>(watched)) && isListKey(*key)) {
            // Accepting the override hands the key to the list as a key press.
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quon
