#pragma once

class QMenu;

namespace quon {

class Keymap;
class TabList;

// The new-tab entries of the strip's context menus: a tab like the selected
// one (with the new-tab key), then one of each kind.
namespace NewTabItems {

void addTo(QMenu& menu, TabList& tabs, Keymap& keymap);
// One item per kind of tab the program can show.
void addKinds(QMenu& menu, TabList& tabs);

} // namespace NewTabItems

} // namespace quon
