#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyStroke.h"

#include <Qt>

// How the four stroke modifiers sit on a Linux keyboard. In files and SQL tabs
// ⌘ is Ctrl and ⌃ is Super (Meta); in terminal tabs, where Ctrl keys belong to
// the program in the terminal, ⌘ is Ctrl+Shift and ⌃ is Ctrl, as Linux terminals
// do, and ⇧⌘ is Ctrl+Alt+Shift, which ⌥⌘ shares there. ⌥ is Alt everywhere.
namespace quon::CommandKey {

KeyStroke::Modifiers fromQt(Qt::KeyboardModifiers modifiers, AppMode mode);
// Whether the modifiers hold a shift that went into ⌘ (Ctrl+Shift in a terminal tab,
// with Alt: ⇧⌘).
bool swallowsShift(Qt::KeyboardModifiers modifiers, AppMode mode);
Qt::KeyboardModifiers toQt(KeyStroke::Modifiers modifiers, AppMode mode);
// The keys that stand for ⌘ in a mode, as the user is told: "Ctrl" or "Ctrl+Shift".
QString commandKeyName(AppMode mode);

} // namespace quon::CommandKey
