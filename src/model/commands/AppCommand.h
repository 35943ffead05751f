#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace quon {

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
    // The sound of a disabled command, or of one whose work could not be done
    // (a copy to the clipboard of files that cannot be read): silent until the
    // application installs the desktop's beep; a test may count it instead.
    static std::function<void()> beep;
};

} // namespace quon
