#pragma once

#include "core/base/SqliteDatabase.h"

#include <QString>

namespace quon {

// Opens a user's SQLite file, as the preview and the SQLite driver both do:
// from the bytes of its absolute path as a "file:" URI, so no name is read as
// options, and never creating a file.
struct SQLiteFile {
    // Serialized: SQLite locks the handle on every call, so any thread may use
    // it at any time. Unlocked: the caller lets one thread at a time use it
    // (only `sqlite3_interrupt` may come from another), and reading a value
    // costs no lock per column.
    enum class Locking { serialized, byCaller };

    enum class Problem {
        none,
        missing, // nothing at the path
        notRegular, // a folder, a FIFO, a device: a FIFO would block the opening thread
        refused, // SQLite would not open it
    };

    SqliteDatabase db; // open when `problem` is none
    Problem problem = Problem::none;
    QString message; // what went wrong, for the user: "no such file: /x", SQLite's text

    // A read-only opening of a file in write-ahead-log mode without its log is
    // immutable: reading would otherwise create the log and its index beside it.
    static SQLiteFile open(const QString& path, bool writable, Locking locking = Locking::serialized);
};

} // namespace quon
