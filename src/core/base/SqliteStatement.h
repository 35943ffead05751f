#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
    SqliteStatement(sqlite3* db, const QByteArray& sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // False when the statement did not prepare (or there was no connection).
    bool ok() const { return m_statement != nullptr; }

    void bind(int index, const QByteArray& text);
    void bindPath(int index, const QString& path);
    void bind(int index, double value);
    void bind(int index, qint64 value);
    void bindNull(int index);

    // One step; true while a row is there.
    bool step();
    // The last step's result code: SQLITE_DONE once all rows went through.
    int lastResult() const { return m_lastResult; }
    void reset();

    int columnCount() const;
    QString columnName(int column) const;
    // A text or blob value's bytes, valid until the next step.
    QByteArrayView bytesAt(int column) const;

    bool isNull(int column) const;
    double doubleAt(int column) const;
    qint64 int64At(int column) const;
    std::optional<QString> pathAt(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_lastResult = 0;
};

} // namespace quon
