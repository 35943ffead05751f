#include "app/commands/AppCommand.h"

#include "app/keys/KeyAction.h"

#include <QApplication>

namespace quon {

bool AppCommand::runNamed(const QList<AppCommand>& commands, const QString& id)
{
    for (const AppCommand& command : commands) {
        if (command.id != id && KeyAction::aliases().value(command.id) != id)
            continue;
        if (command.isEnabled && command.run)
            command.run();
        else
            QApplication::beep();
        return true;
    }
    return false;
}

} // namespace quon
