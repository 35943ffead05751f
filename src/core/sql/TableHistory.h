#pragma once

#include "core/base/SqliteDatabase.h"
#include "core/sql/TableRef.h"

#include <QStringList>
#include <QUuid>
#include <mutex>

struct sqlite3;

namespace quon {

// The statements the user ran while a table was shown, per table of each
// saved connection, newest first, in the table sql_table_history of
// "state.sqlite" so that they outlive the run. Best effort: a database that
// cannot be used gives an empty history and keeps nothing. Every call may wait
// for another handle's lock on the file (about two seconds per statement).
class TableHistory {
public:
    static constexpr int limit = 100; // statements kept per table
    static constexpr qsizetype sqlLimit = 100000; // longest statement kept, in UTF-16 code units

    // The program's history, on the state folder's database.
    static TableHistory& shared();

    explicit TableHistory(const QString& path);

    // The profile's UUID, the database, the schema (empty without one) and the
    // name, joined by U+001F.
    static QString key(const QUuid& connection, const TableRef& table);
    // What every key of the connection starts with.
    static QString keyPrefix(const QUuid& connection);

    // Whether a statement may set or grant a password in its text ("PASSWORD"
    // or "IDENTIFIED" in any case): such statements are never kept.
    static bool mayHoldPassword(const QString& statement);

    QStringList recent(const QString& key, qint64 count) const;
    // Records the statements in the order they ran: trimmed, blank and
    // over-long ones left out, and so is any that may hold a password. A
    // statement already there moves to the top. All or nothing: false when the
    // batch was rolled back.
    bool add(const QStringList& statements, const QString& key);
    // Forgets one statement, compared exactly as given.
    void remove(const QString& statement, const QString& key);

    // Deletes the connection's rows through another store's handle, inside the
    // caller's transaction; a database without the table has nothing to
    // delete. False when a statement failed.
    static bool forget(sqlite3* db, const QUuid& connection);

private:
    SqliteDatabase m_db;
    mutable std::mutex m_lock; // every use of the handle
};

} // namespace quon
