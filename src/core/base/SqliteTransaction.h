#pragma once

struct sqlite3;

namespace quon {

// One write transaction on a handle. BEGIN IMMEDIATE takes the write lock at
// the start, so a database another handle holds fails here and not halfway;
// whatever does not reach a successful COMMIT is rolled back, and the handle
// is never left inside a transaction.
class SqliteTransaction {
public:
    explicit SqliteTransaction(sqlite3* db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // False when BEGIN failed (or there was no handle): nothing may be written.
    bool began() const { return m_open; }
    // True once the changes are stored; false when they were rolled back.
    bool commit();

private:
    void rollBack();

    sqlite3* m_db;
    bool m_open = false;
};

} // namespace quon
