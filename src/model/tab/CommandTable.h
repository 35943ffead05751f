#pragma once

#include "model/commands/AppCommand.h"
#include "model/commands/Command.h"

#include <QList>

namespace quon {

// Every command of a tab, each declared once: the key map's bindable commands,
// the palette and Commands menu of each mode, the list keys and the context
// menus all read this table. A command whose operation the program does not
// have yet keeps its key, but no palette or menu offers it.
class CommandTable {
public:
    CommandTable() = delete;

    // In the key map's order.
    static const QList<Command>& all();
    // Nothing for an unknown identifier; aliases are not followed.
    static const Command* named(const QString& id);

    // The commands `mode`'s palette lists, in its order, each enabled for the
    // state of the moment. The actions look up the active panel when they run,
    // and do nothing once the tab is gone.
    static QList<AppCommand> offered(AppModel& tab, AppMode mode);
    // Whether command `id` may run for `panel` now; false for an unknown one.
    static bool allows(const QString& id, AppModel& tab, PanelModel& panel);
    // Runs command `id` for `panel` when it may run; otherwise beeps.
    static void run(const QString& id, AppModel& tab, PanelModel& panel);
};

} // namespace quon
