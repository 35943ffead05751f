#pragma once

#include "model/keys/KeyStroke.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// One entry of a context or pop-up menu, as a plain value: an item that runs
// something, a submenu, or a separator. Menus are made from lists of these by
// ContextMenus, never by hand, so every menu keeps the entry's enabled state.
struct ContextMenuEntry {
    enum class Kind { item, submenu, separator };

    Kind kind = Kind::separator;
    QString title; // already translated; data such as names is shown as written
    std::optional<KeyStroke> shortcut; // items only
    bool enabled = false; // items only; see isEnabled()
    std::function<void()> run; // items only
    QList<ContextMenuEntry> entries; // submenus only

    static ContextMenuEntry item(
        QString title, bool enabled, std::function<void()> run, std::optional<KeyStroke> shortcut = std::nullopt);
    static ContextMenuEntry submenu(QString title, QList<ContextMenuEntry> entries);
    static ContextMenuEntry separator();

    // An item's own state; a submenu is enabled when any entry inside it is,
    // at any depth; a separator never.
    bool isEnabled() const;
};

} // namespace quon
