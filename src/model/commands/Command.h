#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyAction.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

class AppModel;
class PanelModel;

// One command, declared once: how the key map binds it, how each mode's palette
// and Commands menu word it, when it may run and what it does. The rule and the
// action take the panel they are for: the active one from the palette, the menus
// and keys outside a list; a list's own panel for its keys and context menu.
struct Command {
    using Rule = std::function<bool(AppModel& tab, PanelModel& panel)>;
    using Action = std::function<void(AppModel& tab, PanelModel& panel)>;

    // How one mode's palette lists the command. The texts are translation
    // sources of the mode's context; a detail names keys in braces, as
    // CommandDetail reads them.
    struct Offer {
        AppMode mode;
        int place; // the row in that mode's palette
        const char* title;
        const char* detail;
        // While `turned` holds, the other title (and detail, when there is one).
        Rule turned = nullptr;
        const char* turnedTitle = nullptr;
        const char* turnedDetail = nullptr;
    };

    QString id;
    std::optional<KeyAction> key; // none: no key of its own (an alias may reach it)
    QList<Offer> offers;
    Rule enabled; // none: whenever it has an action
    Action run; // none: the list runs it itself, or its part of the program is not there yet

    const Offer* offer(AppMode mode) const;
    // The command may run now: it has an action and its rule allows it.
    bool allows(AppModel& tab, PanelModel& panel) const;
};

} // namespace quon
