#include "core/sql/SQLiteBrowser.h"

#include "core/base/SqliteStatement.h"
#include "core/fs/FileStart.h"
#include "core/sql/SQLDialect.h"
#include "core/sql/SQLiteFile.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QUtf8StringView>
#include <sqlite3.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {

namespace {

constexpr char header[] = "SQLite format 3"; // with its NUL: 16 bytes
// Virtual machine steps between time checks: few, since one step may work on a value
// as long as the length limit allows.
constexpr int progressSteps = 100;
constexpr int busyMilliseconds = 500;
// What all of SQLite in this program may hold at once: a stranger's view that builds
// huge values runs out here, never into the swap.
constexpr sqlite3_int64 heapLimit = 1024ll * 1024 * 1024;

// SQLite's heap limit holds for the whole program; it is lowered here, never raised.
void limitHeap()
{
    static const bool limited = [] {
        const sqlite3_int64 current = sqlite3_hard_heap_limit64(-1);
        if (current == 0 || current > heapLimit)
            sqlite3_hard_heap_limit64(heapLimit);
        return true;
    }();
    Q_UNUSED(limited);
}

// The number of UTF-8 characters in `bytes`, as SQLite counts them.
qsizetype characterCount(QByteArrayView bytes)
{
    qsizetype count = 0;
    for (const char byte : bytes)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

// `bytes` up to the start of its character at `index`.
QByteArrayView firstCharacters(QByteArrayView bytes, qsizetype index)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        if ((static_cast<unsigned char>(bytes[at]) & 0xC0) != 0x80 && count++ == index)
            return bytes.first(at);
    }
    return bytes;
}

SQLiteBrowser::Value textValue(QByteArrayView bytes)
{
    SQLiteBrowser::Value value;
    value.kind = SQLiteBrowser::Value::Kind::Text;
    value.cut = characterCount(bytes) > SQLiteBrowser::shownTextLength;
    if (value.cut)
        bytes = firstCharacters(bytes, SQLiteBrowser::shownTextLength);
    value.repaired = !QUtf8StringView(bytes).isValidUtf8();
    value.text = QString::fromUtf8(bytes);
    return value;
}

// One cell from its pair of columns: the SQL type name, then the value (a
// blob's byte count, a text's first characters).
SQLiteBrowser::Value valueAt(const SqliteStatement& statement, int column)
{
    using Kind = SQLiteBrowser::Value::Kind;
    const QByteArrayView type = statement.bytesAt(column);
    SQLiteBrowser::Value value;
    if (type == "integer") {
        value.kind = Kind::Integer;
        value.integer = statement.int64At(column + 1);
    } else if (type == "real") {
        value.kind = Kind::Real;
        value.real = statement.doubleAt(column + 1);
    } else if (type == "text") {
        value = textValue(statement.bytesAt(column + 1));
    } else if (type == "blob") {
        value.kind = Kind::Blob;
        value.integer = statement.int64At(column + 1);
    }
    return value;
}

} // namespace

bool SQLiteBrowser::Table::editable() const
{
    static const QRegularExpression withoutRowid(
        QStringLiteral("WITHOUT\\s+ROWID"), QRegularExpression::CaseInsensitiveOption);
    return kind == u"table" && !sql.contains(withoutRowid);
}

QString SQLiteBrowser::Value::display() const
{
    switch (kind) {
    case Kind::Integer:
        return QString::number(integer);
    case Kind::Real:
        return QString::number(real, 'g', QLocale::FloatingPointShortest);
    case Kind::Text:
        return text;
    case Kind::Blob:
        //: A binary cell in a database table; %1 is its size, e.g. 1,234.
        return QCoreApplication::translate("SQLiteBrowser", "<BLOB %1 bytes>").arg(QLocale().toString(integer));
    case Kind::Null:
        break;
    }
    return QStringLiteral("NULL");
}

bool SQLiteBrowser::Value::writable() const
{
    return kind != Kind::Blob && !cut && !repaired;
}

bool SQLiteBrowser::isDatabase(const QString& path)
{
    const std::optional<QByteArray> start = readFileStart(path, sizeof header);
    return start && *start == QByteArrayView(header, sizeof header);
}

QString SQLiteBrowser::quoted(const QString& name)
{
    return SQLDialect(DatabaseDriver::sqlite).quote(name);
}

SQLiteBrowser::SQLiteBrowser(
    const QString& path, Mode mode, std::chrono::milliseconds timeLimit, std::function<bool()> stale)
    : m_mode(mode), m_timeLimit(timeLimit), m_stale(std::move(stale))
{
    SQLiteFile file = SQLiteFile::open(path, mode == Mode::Writable);
    if (file.problem != SQLiteFile::Problem::none)
        throw Failure(file.message);
    m_db = std::move(file.db);
    sqlite3* db = m_db.handle();
    // The file's own views and triggers must not reach functions with side effects.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    sqlite3_busy_timeout(db, busyMilliseconds);
    sqlite3_progress_handler(db, progressSteps, &SQLiteBrowser::onProgress, this);
    // One string or blob, read or made, is bounded: a function making a huge value
    // runs inside one step, where no time check reaches it.
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, int(valueLimit));
    limitHeap();
}

int SQLiteBrowser::onProgress(void* browser)
{
    const auto* self = static_cast<const SQLiteBrowser*>(browser);
    const bool late = std::chrono::steady_clock::now() > self->m_deadline;
    return late || (self->m_stale && self->m_stale()) ? 1 : 0;
}

void SQLiteBrowser::startClock()
{
    m_deadline = std::chrono::steady_clock::now() + m_timeLimit;
}

void SQLiteBrowser::fail() const
{
    switch (m_db.errorCode() & 0xff) {
    case SQLITE_INTERRUPT:
        //: A database query ran past its time limit.
        throw Failure(QCoreApplication::translate("SQLiteBrowser", "The query took too long and was stopped."));
    case SQLITE_TOOBIG:
        //: A database value over the preview's size limit; %1 is the limit, as 64 MiB.
        throw Failure(QCoreApplication::translate("SQLiteBrowser", "A value is larger than the %1 a preview reads.")
                          .arg(QLocale().formattedDataSize(valueLimit, 0, QLocale::DataSizeIecFormat)));
    case SQLITE_NOMEM:
        //: A database query needed more memory than a preview may use.
        throw Failure(
            QCoreApplication::translate("SQLiteBrowser", "The query needed too much memory and was stopped."));
    default:
        throw Failure(m_db.errorMessage());
    }
}

void SQLiteBrowser::checkPrepared(const SqliteStatement& statement) const
{
    if (!statement.ok())
        fail();
}

void SQLiteBrowser::checkDone(const SqliteStatement& statement) const
{
    if (statement.lastResult() != SQLITE_DONE)
        fail();
}

QList<SQLiteBrowser::Table> SQLiteBrowser::tables()
{
    const std::lock_guard guard(m_lock);
    startClock();
    SqliteStatement statement(m_db.handle(),
        "SELECT name, type, coalesce(sql, '') FROM sqlite_master\n"
        "WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'\n"
        "ORDER BY type = 'view', name COLLATE NOCASE");
    checkPrepared(statement);
    QList<Table> found;
    while (statement.step()) {
        found.append({QString::fromUtf8(statement.bytesAt(0)), QString::fromUtf8(statement.bytesAt(1)),
            QString::fromUtf8(statement.bytesAt(2))});
    }
    checkDone(statement);
    return found;
}

QStringList SQLiteBrowser::columnsLocked(const Table& table)
{
    startClock();
    SqliteStatement statement(m_db.handle(), QString(u"SELECT * FROM " + quoted(table.name) + u" LIMIT 0").toUtf8());
    checkPrepared(statement);
    QStringList names;
    for (int column = 0; column < statement.columnCount(); ++column)
        names.append(statement.columnName(column));
    return names;
}

QStringList SQLiteBrowser::columns(const Table& table)
{
    const std::lock_guard guard(m_lock);
    return columnsLocked(table);
}

std::optional<QString> SQLiteBrowser::rowidNameAmong(const Table& table, const QStringList& columns)
{
    if (!table.editable())
        return std::nullopt;
    for (const QString& name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (!columns.contains(name, Qt::CaseInsensitive))
            return name;
    }
    return std::nullopt;
}

std::optional<QString> SQLiteBrowser::rowidNameLocked(const Table& table)
{
    return table.editable() ? rowidNameAmong(table, columnsLocked(table)) : std::nullopt;
}

std::optional<QString> SQLiteBrowser::rowidName(const Table& table)
{
    const std::lock_guard guard(m_lock);
    return rowidNameLocked(table);
}

qint64 SQLiteBrowser::rowCount(const Table& table)
{
    const std::lock_guard guard(m_lock);
    startClock();
    SqliteStatement statement(m_db.handle(), QString(u"SELECT count(*) FROM " + quoted(table.name)).toUtf8());
    checkPrepared(statement);
    const qint64 count = statement.step() ? statement.int64At(0) : 0;
    if (statement.lastResult() != SQLITE_ROW)
        checkDone(statement);
    return count;
}

QList<SQLiteBrowser::Row> SQLiteBrowser::rows(
    const Table& table, qint64 offset, qint64 limit, const std::optional<QString>& orderBy, bool ascending)
{
    const std::lock_guard guard(m_lock);
    const QStringList columns = columnsLocked(table);
    const std::optional<QString> rowid = rowidNameAmong(table, columns);
    // Each column as its type and a bounded value: blobs are never read, and of
    // a text only what is shown.
    QStringList selected;
    if (rowid)
        selected.append(*rowid);
    for (const QString& column : columns) {
        const QString name = quoted(column);
        selected.append(QStringLiteral("typeof(%1), CASE typeof(%1) WHEN 'blob' THEN length(%1) WHEN 'text' THEN "
                                       "substr(%1, 1, %2) ELSE %1 END")
                            .arg(name)
                            .arg(shownTextLength + 1));
    }
    QString sql = u"SELECT " + selected.join(u", ") + u" FROM " + quoted(table.name);
    if (orderBy)
        sql += u" ORDER BY " + quoted(*orderBy) + (ascending ? u" ASC"_s : u" DESC"_s);
    sql += QStringLiteral(" LIMIT %1 OFFSET %2").arg(limit).arg(offset);

    startClock();
    SqliteStatement statement(m_db.handle(), sql.toUtf8());
    checkPrepared(statement);
    const int first = rowid ? 1 : 0;
    QList<Row> found;
    while (statement.step()) {
        Row row;
        if (rowid)
            row.rowid = statement.int64At(0);
        for (int column = first; column < statement.columnCount(); column += 2)
            row.values.append(valueAt(statement, column));
        found.append(std::move(row));
    }
    checkDone(statement);
    return found;
}

QString SQLiteBrowser::text(const Table& table, qint64 rowid, const QString& column)
{
    const std::lock_guard guard(m_lock);
    const std::optional<QString> rowidColumn = rowidNameLocked(table);
    if (!rowidColumn)
        //: %1 is a database table's name.
        throw Failure(QCoreApplication::translate("SQLiteBrowser", "%1 has no rowid to write by.").arg(table.name));
    startClock();
    const QString sql
        = u"SELECT " + quoted(column) + u" FROM " + quoted(table.name) + u" WHERE " + *rowidColumn + u" = ?";
    SqliteStatement statement(m_db.handle(), sql.toUtf8());
    checkPrepared(statement);
    statement.bind(1, rowid);
    const QString value = statement.step() ? QString::fromUtf8(statement.bytesAt(0)) : QString();
    if (statement.lastResult() != SQLITE_ROW)
        checkDone(statement);
    return value;
}

void SQLiteBrowser::update(const Table& table, qint64 rowid, const QString& column, const std::optional<QString>& value)
{
    if (!writable())
        //: Shown when a cell edit reaches a database opened only for reading.
        throw Failure(QCoreApplication::translate("SQLiteBrowser", "The database is open read-only."));
    const std::lock_guard guard(m_lock);
    const std::optional<QString> rowidColumn = rowidNameLocked(table);
    if (!rowidColumn)
        //: %1 is a database table's name.
        throw Failure(QCoreApplication::translate("SQLiteBrowser", "%1 has no rowid to write by.").arg(table.name));
    startClock();
    const QString sql
        = u"UPDATE " + quoted(table.name) + u" SET " + quoted(column) + u" = ? WHERE " + *rowidColumn + u" = ?";
    SqliteStatement statement(m_db.handle(), sql.toUtf8());
    checkPrepared(statement);
    if (value)
        statement.bind(1, value->toUtf8());
    else
        statement.bindNull(1);
    statement.bind(2, rowid);
    statement.step();
    checkDone(statement);
}

} // namespace quon
