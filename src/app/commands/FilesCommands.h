#pragma once

#include "app/commands/AppCommand.h"

#include <QList>

namespace quon {

class AppModel;

// The commands of a files tab that keys reach by identifier beyond a file
// list's own: one row per command whose part of the program exists. Each
// entry looks up the active panel when it runs.
class FilesCommands {
public:
    FilesCommands() = delete;

    static QList<AppCommand> list(AppModel& tab);
};

} // namespace quon
