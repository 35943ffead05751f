#pragma once

#include "model/base/AppMode.h"

#include <QObject>
#include <QString>

class QAction;

namespace quon {

class Keymap;

// Gives a menu item the key of a bindable command, as the user bound it, and
// follows every rebinding at once. The key is a real shortcut of the action.
// Items of the "Commands" menu show no key for commands that have an item of
// their own elsewhere in the menus: only that item carries the key.
class ShortcutFor final : public QObject {
    Q_OBJECT

public:
    // Lives as long as the action.
    static ShortcutFor* attach(
        QAction& action, Keymap& keymap, const QString& command, bool inCommandsMenu, AppMode mode = AppMode::files);

    const QString& command() const { return m_command; }
    // The keys that stand for ⌘ differ in terminal tabs.
    void setMode(AppMode mode);

private:
    ShortcutFor(QAction& action, Keymap& keymap, QString command, bool inCommandsMenu, AppMode mode);
    void apply();

    QAction& m_action;
    Keymap& m_keymap;
    QString m_command;
    bool m_inCommandsMenu;
    AppMode m_mode;
};

} // namespace quon
