/*
 * Builds commands bound to one tab from table rows, and runs a command from a list by its id or
 * that id's alias.
 */
#include "app/commands/AppCommand.h"

#include "app/keys/KeyAction.h"
#include "app/tab/AppModel.h"

#include <QApplication>
#include <QPointer>

namespace quon {

bool AppCommand::runNamed(const QList<AppCommand>& commands, const QString& id)
{
    for (const AppCommand& command : commands) {
        if (command.id != id && KeyAction::aliases().value(command.id) != id)
            continue;
        // A match that cannot run beeps and still returns true; false means that no command
        // matched.
        if (command.isEnabled && command.run)
            command.run();
        else
            QApplication::beep();
        return true;
    }
    return false;
}

QList<AppCommand> AppCommand::forTab(AppModel& model, std::initializer_list<TabRow> rows)
{
    // Commands may outlive the tab; the guarded pointer then makes running them do nothing.
    const QPointer<AppModel> tab(&model);
    QList<AppCommand> commands;
    for (const TabRow& row : rows) {
        const QString id = QString::fromLatin1(row.id);
        const KeyAction* action = KeyAction::named(id);
        commands.append({id, action ? action->title() : QString(), {}, row.enabled, [tab, run = row.run] {
                             if (tab)
                                 run(*tab);
                         }});
    }
    return commands;
}

} // namespace quon
