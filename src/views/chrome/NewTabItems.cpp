/*
 * Fills a menu with actions that open tabs through the tab list. The list is also the context
 * object of each action, so none of them runs after it is gone.
 */
#include "views/chrome/NewTabItems.h"

#include "model/chrome/ModeSymbol.h"
#include "model/chrome/ShortcutFor.h"
#include "model/chrome/TabList.h"

#include <QMenu>

namespace quon::NewTabItems {

void addTo(QMenu& menu, TabList& tabs, Keymap& keymap)
{
    const AppMode current = tabs.selected() ? tabs.selected()->mode : AppMode::files;
    // Passing no mode asks for a tab like the selected one; the title is fixed when the menu is
    // built.
    QAction* like = menu.addAction(newTabTitle(current), &tabs, [&tabs] { tabs.newTab(std::nullopt); });
    ShortcutFor::attach(*like, keymap, QStringLiteral("tab.new"), false, current);
    menu.addSeparator();
    addKinds(menu, tabs);
}

void addKinds(QMenu& menu, TabList& tabs)
{
    // The icons are drawn in the menu's text colour at this moment, so set the menu's palette
    // before calling.
    const QColor ink = menu.palette().color(QPalette::WindowText);
    for (AppMode mode : availableAppModes)
        menu.addAction(
            Symbols::icon(modeSymbol(mode), ink), newTabTitle(mode), &tabs, [&tabs, mode] { tabs.newTab(mode); });
}

} // namespace quon::NewTabItems
