/*
 * Keeps a menu action's shortcut in step with the keymap: construction, a keymap change and a
 * change of mode all end in apply(), which either clears the key or hands the action to
 * KeySequences.
 */
#include "model/chrome/ShortcutFor.h"

#include "model/keys/KeyAction.h"
#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"

#include <QAction>

namespace quon {

ShortcutFor* ShortcutFor::attach(
    QAction& action, Keymap& keymap, const QString& command, bool inCommandsMenu, AppMode mode)
{
    // The constructor makes the action this object's QObject parent, so the action deletes it and
    // the caller must not.
    return new ShortcutFor(action, keymap, command, inCommandsMenu, mode);
}

ShortcutFor::ShortcutFor(QAction& action, Keymap& keymap, QString command, bool inCommandsMenu, AppMode mode)
    : QObject(&action), m_action(action), m_keymap(keymap), m_command(std::move(command)),
      m_inCommandsMenu(inCommandsMenu), m_mode(mode)
{
    connect(&keymap, &Keymap::changesChanged, this, &ShortcutFor::apply);
    apply();
}

void ShortcutFor::setMode(AppMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    apply();
}

void ShortcutFor::apply()
{
    const KeyAction* action = KeyAction::named(m_command);
    // An id that KeyAction::named does not find takes the ordinary path below, even in the
    // Commands menu.
    if (m_inCommandsMenu && action && action->ownMenuItem) {
        m_action.setShortcut({});
        m_action.setObjectName(m_command);
        return;
    }
    KeySequences::applyMenuShortcut(m_action, m_keymap, m_command, m_mode);
}

} // namespace quon
