#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace quon {

class AppModel;

// One command as the palette and the menus offer it.
struct AppCommand {
    QString id;
    QString title;
    QString detail; // one line
    bool isEnabled = true;
    std::function<void()> run;

    // Runs the first command of `commands` that `id` names, directly or through
    // an old identifier; a disabled one beeps instead. Whether one was found.
    static bool runNamed(const QList<AppCommand>& commands, const QString& id);

    // A tab's command by identifier: whether it is enabled and what it does with the tab.
    struct TabRow {
        const char* id;
        bool enabled;
        std::function<void(AppModel&)> run;
    };
    // Commands titled from the command table whose actions hold the tab weakly.
    static QList<AppCommand> forTab(AppModel& tab, std::initializer_list<TabRow> rows);
};

} // namespace quon
