#pragma once

#include "app/commands/AppCommand.h"

#include <QList>

namespace quon {

class AppModel;
class AppSettings;

// The commands of a terminal tab that keys and menus reach by identifier:
// splitting, moving between and closing panes, and the terminal font.
class TerminalCommands {
public:
    TerminalCommands() = delete;

    static QList<AppCommand> list(AppModel& tab);
    // The terminal font one point larger or smaller, within 8 to 48 points.
    static void stepFont(AppSettings& settings, int points);
};

} // namespace quon
