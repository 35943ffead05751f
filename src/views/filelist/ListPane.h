#pragma once

#include "model/filelist/FileTableActions.h"

#include <functional>

class QAbstractItemView;
class QAbstractScrollArea;
class QEvent;
class QKeyEvent;
class QMenu;
class QWheelEvent;
class QWidget;

namespace quon {

class Keymap;

// What the file table and the thumbnail grid do alike with keys, focus, the
// context menu and wheel zoom, so a panel behaves the same in both.
class ListPane {
public:
    // The preview's zoom keys, then the key map's commands; whether the key was used.
    static bool dispatchCommand(const QKeyEvent& event, const FileTableActions& actions, const Keymap& keymap,
        const std::function<void()>& markAndAdvance, const std::function<void()>& beginRename);
    // A Tab or Shift+Tab press: in a list a command of the key map, not a move
    // between widgets. Null for any other event.
    static QKeyEvent* tabPress(QEvent* event);
    // Type-ahead: a printable key without Ctrl or Meta (and not +, - or * of the
    // keypad) goes to `typed`; whether it was taken.
    static bool handleTyping(const QKeyEvent& event, const FileTableActions& actions);
    // Whether the user types in a text field of the list's window; an inline
    // rename in a list does not count.
    static bool isTyping(const QWidget* list);
    // Gives `list` the keyboard when its panel is active, shown and the preview
    // does not hold the keyboard, unless the user types elsewhere in the window.
    static void takeFocus(QWidget* list, bool isActive, bool previewFocused, bool hidden);
    // Gives the keyboard to the active panel's list in the active window, if one shows.
    static void focusActiveList();
    // The context menu over `row` (-1: empty space): the owner's entries and the
    // pane's background colour; none when there is nothing to show.
    static QMenu* contextMenu(
        QWidget* list, const FileTableActions& actions, int row, const std::function<void()>& rename);
    // The Menu key or Shift+F10: the keyboard's way to the context menu.
    static bool isMenuKey(const QKeyEvent& event);
    // The keyboard's context menu is the cursor row's (-1: the empty space's),
    // shown just below that row's start, wherever the pointer or the view's
    // middle happens to be.
    static void popUpAtCursor(QAbstractItemView* list, int cursor, const std::function<QMenu*(int row)>& menuFor);
    // Fills a list's viewport with the pane's background colour, else the theme's.
    static void paintBackground(QAbstractScrollArea* list);
    // Ctrl + wheel zooms by `zoom` (never scrolls); true when the event was taken.
    static bool wheelZoom(const QWheelEvent& event, double& travel, const std::function<void(int steps)>& zoom);
};

} // namespace quon
