#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

namespace quon {

// Keeps the keys a file list handles itself away from menu shortcuts: while
// such a list has the focus, function keys and plain typing keys go to the
// list, which maps them through the key map, and not to a menu item that
// happens to carry the same key. Installed once on the application.
class MenuShortcutGuard final : public QObject {
    Q_OBJECT

public:
    explicit MenuShortcutGuard(QObject* parent = nullptr);

    // Whether the widget, or the widget holding it, is a file table or a
    // thumbnail grid.
    static bool ownsKeys(const QWidget* widget);
    // The keys such a widget keeps: F1 to F35 with any modifiers, and keys that
    // type text with no modifier but Shift.
    static bool isListKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace quon
