/*
 * Finds a command by id in a list and runs it or beeps.
 */
#include "model/commands/AppCommand.h"

#include "model/keys/KeyAction.h"

namespace quon {

// An empty lambda rather than an empty std::function, which would throw when called.
std::function<void()> AppCommand::beep = [] {};

bool AppCommand::runNamed(const QList<AppCommand>& commands, const QString& id)
{
    for (const AppCommand& command : commands) {
        const auto alias = KeyAction::aliases().constFind(command.id);
        // The alias table is looked up by the command's own id, and the value found there is
        // compared with the requested one.
        const bool aliased = alias != KeyAction::aliases().cend() && *alias == id;
        if (command.id != id && !aliased)
            continue;
        if (command.isEnabled && command.run)
            command.run();
        else
            beep();
        return true;
    }
    return false;
}

} // namespace quon
