#pragma once

#include "app/commands/AppCommand.h"

#include <QList>

namespace quon {

class AppModel;

// The command list of a files tab: every command in its fixed order, each
// enabled for the state of the moment. The actions look up the active panel
// when they run. A command whose operation the program does not have yet
// keeps its place, disabled.
class FilesCommands {
public:
    FilesCommands() = delete;

    static QList<AppCommand> list(AppModel& tab);
};

} // namespace quon
