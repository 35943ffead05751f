#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace quon {

// One prepared statement, finalised when it goes out of scope. Texts are bound
// as copies (the library takes its own); paths go in and out as their raw bytes
// so that names which are not UTF-8 keep their identity.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the statement did not prepare (or there was no connection).
    bool ok() const { return m_statement != nullptr; }

    void bind(int index, const QByteArray& text);
    void bindPath(int index, const QString& path);
    void bind(int index, double value);
    void bind(int index, qint64 value);

    // One step; true while a row is there.
    bool step();
    void reset();

    bool isNull(int column) const;
    double doubleAt(int column) const;
    qint64 int64At(int column) const;
    std::optional<QString> pathAt(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace quon
