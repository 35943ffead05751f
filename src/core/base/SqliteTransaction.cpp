/*
 * Holds a write transaction from construction to commit() or destruction, whichever ends it first.
 * m_open tells whether there is still something to end, so a second commit() returns false and the
 * destructor then does nothing.
 */
#include "core/base/SqliteTransaction.h"

#include <sqlite3.h>

namespace quon {

SqliteTransaction::SqliteTransaction(sqlite3* db) : m_db(db)
{
    m_open = db && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteTransaction::~SqliteTransaction()
{
    rollBack();
}

bool SqliteTransaction::commit()
{
    if (!m_open)
        return false;
    if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // A COMMIT that found readers in the way leaves the transaction open.
        rollBack();
        return false;
    }
    m_open = false;
    return true;
}

void SqliteTransaction::rollBack()
{
    // Some errors make SQLite roll back by itself; autocommit is then on again and a ROLLBACK
    // would only fail.
    if (m_open && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    m_open = false;
}

} // namespace quon
