#pragma once

#include "core/base/SqliteDatabase.h"

#include <QString>
#include <chrono>

namespace quon {

// The one way the stores on "state.sqlite" open it, each with a handle of its
// own. The file holds host names, user names and the statements users ran, so
// it is made readable by its owner alone, and a wider file of ours from an
// earlier run is narrowed; SQLite gives a journal or WAL it makes the database
// file's mode. Statements wait for another handle's lock instead of failing at
// once: a save that met another store's write used to vanish.
class StateDatabase {
public:
    StateDatabase() = delete;

    static constexpr std::chrono::milliseconds busyWait {2000};

    // An invalid object when the file cannot be opened.
    static SqliteDatabase open(const QString& path, std::chrono::milliseconds wait = busyWait);
};

} // namespace quon
