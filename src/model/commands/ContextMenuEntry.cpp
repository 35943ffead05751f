/*
 * Builds menu entries as plain values and works out whether each can be used, descending into
 * submenus.
 */
#include "model/commands/ContextMenuEntry.h"

#include <algorithm>

namespace quon {

ContextMenuEntry ContextMenuEntry::item(
    QString title, bool enabled, std::function<void()> run, std::optional<KeyStroke> shortcut)
{
    ContextMenuEntry entry;
    entry.kind = Kind::item;
    entry.title = std::move(title);
    entry.shortcut = std::move(shortcut);
    entry.enabled = enabled;
    entry.run = std::move(run);
    return entry;
}

ContextMenuEntry ContextMenuEntry::submenu(QString title, QList<ContextMenuEntry> entries)
{
    // The enabled field stays false in a submenu, so its state must be asked through isEnabled()
    // and not read from the field.
    ContextMenuEntry entry;
    entry.kind = Kind::submenu;
    entry.title = std::move(title);
    entry.entries = std::move(entries);
    return entry;
}

ContextMenuEntry ContextMenuEntry::separator()
{
    // The default kind is already separator, so a default entry is enough.
    return {};
}

bool ContextMenuEntry::isEnabled() const
{
    switch (kind) {
    case Kind::item:
        return enabled;
    case Kind::submenu:
        // Recurses through nested submenus; an empty one, or one with only separators and disabled
        // items, counts as disabled.
        return std::any_of(entries.begin(), entries.end(), [](const ContextMenuEntry& e) { return e.isEnabled(); });
    case Kind::separator:
        return false;
    }
    return false;
}

} // namespace quon
