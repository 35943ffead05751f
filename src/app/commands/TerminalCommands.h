#pragma once

#include "app/commands/AppCommand.h"

#include <QList>

namespace quon {

class AppModel;
class AppSettings;

// The command list of a terminal tab. The font commands change the terminal
// size of every terminal tab; the pane commands wait for terminal panes.
class TerminalCommands {
public:
    TerminalCommands() = delete;

    static QList<AppCommand> list(AppModel& tab);
    // One point larger or smaller than the size in use, within 8 to 48; written
    // only when it differs, and from then on the terminal keeps its own size.
    static void stepFont(AppSettings& settings, int points);
};

} // namespace quon
