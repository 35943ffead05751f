#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyPress.h"

#include <QList>
#include <optional>

class QKeyEvent;

namespace quon {

class Keymap;

namespace KeyEvents {

// The code given to a key the key table does not know.
inline constexpr quint16 unknownKeyCode = 0xFFFF;

// A key-down event as the keymap matches it in a tab of the given mode, in the
// order to try; empty for a press of a modifier key alone. In a terminal tab
// Ctrl+Shift is ⌘, then ⇧⌘ (tried second, so shifted signs such as ⌘+ stay
// reachable), and Ctrl+Alt+Shift is ⇧⌘, then ⌥⌘.
QList<KeyPress> presses(const QKeyEvent& event, AppMode mode);
// The command the event means in a tab of that mode.
std::optional<QString> action(const QKeyEvent& event, AppMode mode, const Keymap& keymap);

} // namespace KeyEvents

} // namespace quon
