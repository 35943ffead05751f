#include "core/sql/SQLiteConnection.h"

#include "core/base/Background.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLPool.h"
#include "core/sql/SQLiteFile.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <sqlite3.h>

namespace quon {

namespace {

constexpr int lockWaitMilliseconds = 2000;

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using PreparedStatement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

[[noreturn]] void throwStatementError(sqlite3* db, int answer)
{
    const int code = sqlite3_extended_errcode(db);
    if (answer == SQLITE_INTERRUPT || code == SQLITE_INTERRUPT)
        throw SQLError::cancelled();
    throw SQLError::server(QString::fromUtf8(sqlite3_errmsg(db)), QString::number(code));
}

void addCell(SQLRows& rows, sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        rows.addInteger(sqlite3_column_int64(statement, column));
        break;
    case SQLITE_FLOAT:
        rows.addReal(sqlite3_column_double(statement, column));
        break;
    case SQLITE_TEXT: {
        // By its byte count: a text may hold NUL characters.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        rows.addUtf8(text ? QByteArrayView(text, sqlite3_column_bytes(statement, column)) : QByteArrayView());
        break;
    }
    case SQLITE_BLOB: {
        const void* blob = sqlite3_column_blob(statement, column);
        const int size = sqlite3_column_bytes(statement, column);
        rows.addBytes(blob && size > 0 ? QByteArrayView(static_cast<const char*>(blob), size) : QByteArrayView());
        break;
    }
    default:
        rows.addNull();
        break;
    }
}

// Runs one prepared statement to its end, keeping at most `rowLimit` rows.
SQLResult stepThrough(sqlite3* db, sqlite3_stmt* statement, int rowLimit)
{
    SQLResult result;
    const int columnCount = sqlite3_column_count(statement);
    for (int column = 0; column < columnCount; ++column) {
        const char* declared = sqlite3_column_decltype(statement, column);
        result.columns.append({QString::fromUtf8(sqlite3_column_name(statement, column)),
            declared ? QString::fromUtf8(declared) : QString()});
    }
    result.rows = SQLRows(columnCount);
    const sqlite3_int64 changesBefore = sqlite3_total_changes64(db);
    int answer;
    while ((answer = sqlite3_step(statement)) == SQLITE_ROW) {
        if (result.rows.size() >= rowLimit) {
            result.truncated = true;
            continue;
        }
        for (int column = 0; column < columnCount; ++column)
            addCell(result.rows, statement, column);
    }
    if (answer != SQLITE_DONE)
        throwStatementError(db, answer);
    if (columnCount == 0 && !sqlite3_stmt_readonly(statement)) {
        // The change count is the last INSERT, UPDATE or DELETE's: a statement
        // that changed no row (a CREATE, a DROP) must not report an earlier count.
        result.affectedRows = sqlite3_total_changes64(db) == changesBefore ? 0 : sqlite3_changes64(db);
    }
    return result;
}

} // namespace

// The open file. `runLock` is held for the whole run of a text and by
// `close`; `handleLock` only while `cancel` interrupts and `close` releases,
// so an interrupt reaches a running text yet never a released handle.
class SQLiteConnection::Handle {
public:
    explicit Handle(SqliteDatabase db) : m_db(std::move(db))
    {
        sqlite3_progress_handler(m_db.handle(), progressSteps, &Handle::isClosing, this);
    }

    QList<SQLResult> run(const QString& sql, int rowLimit)
    {
        const std::lock_guard running(m_runLock);
        sqlite3* db = m_db.handle();
        if (!db)
            throw SQLError::connection(QStringLiteral("closed"));
        const QByteArray text = sql.toUtf8();
        const char* at = text.constData();
        const char* const end = at + text.size();
        QList<SQLResult> results;
        while (at < end) {
            sqlite3_stmt* prepared = nullptr;
            const char* tail = nullptr;
            // The length with the closing NUL, so SQLite does not copy the rest of the text for each statement.
            const int answer = sqlite3_prepare_v2(db, at, int(end - at) + 1, &prepared, &tail);
            PreparedStatement statement(prepared);
            if (answer != SQLITE_OK)
                throwStatementError(db, answer);
            if (statement)
                results.append(stepThrough(db, statement.get(), rowLimit));
            if (!tail || tail >= end)
                break;
            if (tail == at) {
                // SQLite's parser ends a text at a NUL; whatever follows would silently never run.
                throw SQLError::server(
                    u"the SQL text holds a NUL character at byte " + QString::number(at - text.constData()));
            }
            at = tail;
        }
        return results;
    }

    void interrupt()
    {
        const std::lock_guard handle(m_handleLock);
        if (m_db.isOpen())
            sqlite3_interrupt(m_db.handle());
    }

    // Ends a running text first: a close at the program's end or on leaving a
    // file must not wait for a statement that may never end. The flag also
    // stops a text that starts stepping only after the interrupt.
    void close()
    {
        m_closing = true;
        interrupt();
        const std::lock_guard running(m_runLock);
        SqliteDatabase closing;
        {
            const std::lock_guard handle(m_handleLock);
            closing = std::move(m_db);
        }
    }

private:
    // How many steps of SQLite's machine run between two looks at `m_closing`.
    static constexpr int progressSteps = 1000;

    static int isClosing(void* handle) { return static_cast<Handle*>(handle)->m_closing ? 1 : 0; }

    std::atomic<bool> m_closing = false;
    std::mutex m_runLock;
    std::mutex m_handleLock;
    SqliteDatabase m_db;
};

SQLiteConnection::SQLiteConnection(const QString& path, bool writable) : m_path(path)
{
    // The handle's locks let one thread at a time run on it: SQLite's own lock
    // would be taken and released for every cell read.
    SQLiteFile file = SQLiteFile::open(path, writable, SQLiteFile::Locking::byCaller);
    if (file.problem != SQLiteFile::Problem::none)
        throw SQLError::connection(file.message);
    sqlite3_busy_timeout(file.db.handle(), lockWaitMilliseconds);
    m_handle = std::make_shared<Handle>(std::move(file.db));
}

SQLiteConnection::~SQLiteConnection() = default;

QFuture<QList<SQLResult>> SQLiteConnection::execute(const QString& sql, int rowLimit)
{
    return inBackground([handle = m_handle, sql, rowLimit] { return handle->run(sql, rowLimit); }, &sqlPool());
}

QFuture<void> SQLiteConnection::use(const QString& database)
{
    if (database == u"main")
        return QtFuture::makeReadyFuture();
    return QtFuture::makeExceptionalFuture(
        std::make_exception_ptr(SQLError::unsupported(QStringLiteral("a SQLite file holds one database"))));
}

QList<SQLResult> SQLiteConnection::run(const QString& sql, int rowLimit)
{
    return m_handle->run(sql, rowLimit);
}

void SQLiteConnection::cancel()
{
    m_handle->interrupt();
}

QFuture<void> SQLiteConnection::close()
{
    return inBackground([handle = m_handle] { handle->close(); }, &sqlPool());
}

} // namespace quon
