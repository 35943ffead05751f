/*
 * Owns a single SQLite connection and closes it on destruction or when another is moved in. Both
 * open() forms end in sqlite3_open_v2, and a null handle marks the object that failed to open or
 * was moved from.
 */
#include "core/base/SqliteDatabase.h"

#include "core/base/FileName.h"

#include <sqlite3.h>
#include <utility>

namespace quon {

SqliteDatabase::~SqliteDatabase()
{
    // Closing a null handle does nothing, so moved-from and unopened objects need no check.
    sqlite3_close(m_db);
}

SqliteDatabase::SqliteDatabase(SqliteDatabase&& other) noexcept : m_db(std::exchange(other.m_db, nullptr)) { }

SqliteDatabase& SqliteDatabase::operator=(SqliteDatabase&& other) noexcept
{
    if (this != &other) {
        sqlite3_close(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

SqliteDatabase SqliteDatabase::open(const QString& path)
{
    QString failure;
    // The failure text is dropped here; the caller learns of the failure from isOpen().
    return open(FileName::encode(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, failure);
}

SqliteDatabase SqliteDatabase::open(const QByteArray& filename, int flags, QString& failure)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(filename.constData(), &db, flags, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, so it is copied out before the close. SQLite may
        // leave a handle even after a failed open, and that one must be closed too.
        failure = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("cannot open");
        sqlite3_close(db);
        return {};
    }
    return SqliteDatabase(db);
}

int SqliteDatabase::exec(const char* sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
}

int SqliteDatabase::errorCode() const
{
    return m_db ? sqlite3_extended_errcode(m_db) : SQLITE_CANTOPEN;
}

QString SqliteDatabase::errorMessage() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("cannot open");
}

} // namespace quon
