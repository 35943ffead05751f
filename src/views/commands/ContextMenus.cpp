/*
 * Turns lists of entries into Qt menus. build makes an empty menu and hands it to fill, which
 * calls itself for each submenu and converts titles and strokes on the way. Entries are read while
 * filling, so later changes to them don't reach the menu.
 */
#include "views/commands/ContextMenus.h"

#include "model/keys/KeyCode.h"
#include "model/keys/KeySequences.h"

#include <QMenu>

namespace quon::ContextMenus {

namespace {

QString literal(QString title)
{
    // "Cut & Paste" becomes "Cut && Paste", which Qt draws with a single ampersand.
    return title.replace(u'&', QStringLiteral("&&"));
}

} // namespace

QKeySequence shortcut(const KeyStroke& stroke, AppMode mode)
{
    if (const quint16* code = stroke.keyCode()) {
        const KeyCode::Named* named = KeyCode::named(*code);
        if (!named || !named->equivalent)
            return {};
    }
    return KeySequences::forStroke(stroke, mode);
}

QMenu* build(const QList<ContextMenuEntry>& entries, AppMode mode, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    fill(*menu, entries, mode);
    return menu;
}

void fill(QMenu& menu, const QList<ContextMenuEntry>& entries, AppMode mode)
{
    for (const ContextMenuEntry& entry : entries) {
        switch (entry.kind) {
        case ContextMenuEntry::Kind::separator:
            menu.addSeparator();
            break;
        case ContextMenuEntry::Kind::submenu: {
            QMenu* submenu = menu.addMenu(literal(entry.title));
            fill(*submenu, entry.entries, mode);
            submenu->menuAction()->setEnabled(entry.isEnabled());
            break;
        }
        case ContextMenuEntry::Kind::item: {
            QAction* action = menu.addAction(literal(entry.title));
            action->setEnabled(entry.enabled);
            if (entry.shortcut)
                action->setShortcut(shortcut(*entry.shortcut, mode));
            // The flag and the function are captured by value, so the item doesn't depend on the
            // entry list living on. The captured flag keeps a disabled entry from running even if
            // its action is enabled later.
            QObject::connect(action, &QAction::triggered, action, [action, enabled = entry.enabled, run = entry.run] {
                if (enabled && action->isEnabled() && run)
                    run();
            });
            break;
        }
        }
    }
}

} // namespace quon::ContextMenus
