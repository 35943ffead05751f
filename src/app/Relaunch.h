#pragma once

#include "core/tools/Subprocess.h"

#include <QString>
#include <memory>
#include <optional>
#include <sys/types.h>

namespace quon {

// Restarting the program after the user picked another interface language: it
// quits through the ordinary quit path, and a small shell script started as it
// ends waits for its process to be gone and starts the program file again.
// Main thread only.
namespace Relaunch {

// Takes the program's file now: after a package upgrade the running file's name
// reads "… (deleted)", while the name it was started from holds the new one.
void rememberProgram();

// Quits and, once the program has ended, starts it again. A refused quit drops the
// restart at once; a question about unsaved edits drops it when the answer keeps
// the program open, so a later ordinary quit does not reopen the program.
void relaunch();
// A restart was asked for and not dropped yet.
bool relaunching();

// Starts the script that waits until process `ended` is gone and then runs
// `program`, in `environment` (this process's by default); its process becomes
// the program's. Throws SpawnError.
std::unique_ptr<Subprocess> startAfter(
    pid_t ended, const QString& program, const std::optional<Environment>& environment = std::nullopt);

} // namespace Relaunch

} // namespace quon
