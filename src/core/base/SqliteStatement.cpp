/*
 * Wraps one prepared statement from compiling through binding and stepping to reading columns.
 * Parameters are bound first, step() then moves to a row, and the column readers apply to that
 * row. To run it again with other values, call reset() before binding.
 */
#include "core/base/SqliteStatement.h"

#include "core/base/FileName.h"

#include <sqlite3.h>

namespace quon {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : SqliteStatement(db, QByteArray(sql)) { }

SqliteStatement::SqliteStatement(sqlite3* db, const QByteArray& sql)
{
    // A null connection skips the prepare and leaves m_statement null, which ok() reports just
    // like a failed prepare.
    if (db && sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &m_statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

void SqliteStatement::bind(int index, const QByteArray& text)
{
    // Parameter indexes count from 1, while column indexes count from 0. SQLITE_TRANSIENT makes
    // SQLite copy the bytes at once, which bindPath() relies on: its encoded temporary is gone
    // when it returns.
    sqlite3_bind_text(m_statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bindPath(int index, const QString& path)
{
    bind(index, FileName::encode(path));
}

void SqliteStatement::bind(int index, double value)
{
    sqlite3_bind_double(m_statement, index, value);
}

void SqliteStatement::bind(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bindNull(int index)
{
    sqlite3_bind_null(m_statement, index);
}

bool SqliteStatement::step()
{
    // Without a statement the result is SQLITE_MISUSE, so a loop over step() ends at once and
    // lastResult() differs from SQLITE_DONE.
    m_lastResult = m_statement ? sqlite3_step(m_statement) : SQLITE_MISUSE;
    return m_lastResult == SQLITE_ROW;
}

void SqliteStatement::reset()
{
    // Bound values survive a reset; a parameter not bound again keeps its old value.
    sqlite3_reset(m_statement);
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, column));
}

QByteArrayView SqliteStatement::bytesAt(int column) const
{
    // The blob call gives text bytes too, without a conversion.
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    // The length is asked for after the pointer, as it refers to the form the value was last
    // fetched in.
    return QByteArrayView(data, sqlite3_column_bytes(m_statement, column));
}

bool SqliteStatement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

double SqliteStatement::doubleAt(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

qint64 SqliteStatement::int64At(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

std::optional<QString> SqliteStatement::pathAt(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    // An SQL NULL gives no path, which stays distinct from an empty text.
    if (!text)
        return std::nullopt;
    return FileName::decode(text, sqlite3_column_bytes(m_statement, column));
}

} // namespace quon
