#pragma once

#include "app/commands/AppCommand.h"
#include "app/tab/AppMode.h"

#include <QList>
#include <functional>

namespace quon {

class AppModel;

// One row of a command table: the texts are translation sources of the
// table's context. A detail names keys in braces, by a stroke's stored form
// ("{⇧⌘#51}") or as "{⌘}" for the command key alone, and shows them as the
// menus of the mode write them. A row without an action is disabled.
struct CommandRow {
    const char* id;
    const char* title;
    const char* detail;
    bool enabled;
    std::function<void(AppModel& tab)> run;

    // The commands of the rows, in order; each action finds the tab through a
    // guarded pointer and does nothing once the tab is gone.
    static QList<AppCommand> commands(const QList<CommandRow>& rows, AppModel& tab, const char* context, AppMode mode);
    // `text` with each key in braces written in the keys of `mode`.
    static QString withKeys(QString text, AppMode mode);
};

} // namespace quon
