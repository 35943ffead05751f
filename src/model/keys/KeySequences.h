#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyStroke.h"

#include <QKeySequence>

class QAction;

namespace quon {

class Keymap;

// Strokes as Qt key sequences: what menus and actions show on Linux.
namespace KeySequences {

// The keys a stroke is pressed with in a tab of the given mode; empty when the
// stroke's key has no Qt key.
QKeySequence forStroke(const KeyStroke& stroke, AppMode mode);
// The same for a menu item, only for strokes that can be a menu key equivalent.
QKeySequence forMenu(const KeyStroke& stroke, AppMode mode);
// The keys of a stroke in the desktop's words ("Ctrl+Alt+R") for a tab of
// that mode; the stroke's own text when Qt has no name for its key.
QString keyText(const KeyStroke& stroke, AppMode mode);
// The first key bound to a command, as `keyText` words it; empty when none is bound.
QString firstKeyText(const Keymap& keymap, const QString& id, AppMode mode);
// Gives a menu action its command's current key; the action's object name is
// the stroke's stored form, so a changed binding gives a differently named item.
void applyMenuShortcut(QAction& action, const Keymap& keymap, const QString& id, AppMode mode);

} // namespace KeySequences

} // namespace quon
