#pragma once

#include <QString>

struct sqlite3;

namespace quon {

// One SQLite connection, closed when it goes out of scope.
class SqliteDatabase {
public:
    SqliteDatabase() = default;
    ~SqliteDatabase();
    SqliteDatabase(SqliteDatabase&& other) noexcept;
    SqliteDatabase& operator=(SqliteDatabase&& other) noexcept;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating when missing) the file at `path`; an invalid object when
    // that fails.
    static SqliteDatabase open(const QString& path);
    // Opens `filename` (the bytes SQLite gets: a path, or a "file:" URI with
    // SQLITE_OPEN_URI) with `flags`; on failure an invalid object and SQLite's
    // text in `failure`.
    static SqliteDatabase open(const QByteArray& filename, int flags, QString& failure);

    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    // Runs statements without results; the SQLite result code.
    int exec(const char* sql);
    // The last error's extended result code and message.
    int errorCode() const;
    QString errorMessage() const;

private:
    explicit SqliteDatabase(sqlite3* db) : m_db(db) { }
    sqlite3* m_db = nullptr;
};

} // namespace quon
