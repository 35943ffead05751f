#pragma once

#include "model/base/AppMode.h"
#include "model/commands/ContextMenuEntry.h"

#include <QKeySequence>

class QMenu;
class QWidget;

namespace quon {

// The one builder of menus from entry lists. Every item keeps exactly the
// enabled state of its entry, and a disabled entry never runs, however the
// choice arrives. Titles are literal: an "&" shows as itself, not as a mnemonic.
namespace ContextMenus {

// A new menu of the entries; the caller shows it and owns it (through `parent`).
QMenu* build(const QList<ContextMenuEntry>& entries, AppMode mode, QWidget* parent = nullptr);
// Appends the entries to a menu that already holds others.
void fill(QMenu& menu, const QList<ContextMenuEntry>& entries, AppMode mode);
// What an item shows for its stroke in a tab of `mode`: a character key as it
// is, a key code only when it has a menu character; none when Qt has no key for it.
QKeySequence shortcut(const KeyStroke& stroke, AppMode mode);

} // namespace ContextMenus

} // namespace quon
