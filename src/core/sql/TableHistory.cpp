/*
 * Keeps a list of recent SQL statements per table key in SQLite. A row's id gives its place: add()
 * deletes an earlier copy and inserts a new one, so repeated statements move up, and then prunes
 * the key's oldest rows in the same transaction. The instance methods share one handle under one
 * mutex. forget() is static and works on the caller's handle, so it takes no lock here.
 */
#include "core/sql/TableHistory.h"

#include "core/base/JsonFields.h"
#include "core/base/SqliteStatement.h"
#include "core/base/SqliteTransaction.h"
#include "core/fs/StateDatabase.h"
#include "core/fs/StateFolder.h"

#include <QDateTime>
#include <sqlite3.h>

namespace quon {

namespace {

constexpr QChar separator = QChar(0x1F);

// Filters first and cuts afterwards, so skipped statements take no places. Of 130 that pass,
// mid(30) leaves the latest 100; with fewer than the limit, qMax keeps the start at 0.
QStringList kept(const QStringList& statements)
{
    QStringList result;
    for (const QString& statement : statements) {
        const QString trimmed = statement.trimmed();
        if (!trimmed.isEmpty() && trimmed.size() <= TableHistory::sqlLimit && !TableHistory::mayHoldPassword(trimmed))
            result.append(trimmed);
    }
    return result.mid(qMax<qsizetype>(0, result.size() - TableHistory::limit));
}

// One statement with text parameters and an optional real after them; true
// when it ran to its end.
bool run(sqlite3* db, const char* sql, const QStringList& texts, std::optional<double> real = std::nullopt)
{
    SqliteStatement statement(db, sql);
    if (!statement.ok())
        return false;
    // SQLite numbers parameters from 1, hence the increment before each bind.
    int index = 0;
    for (const QString& text : texts)
        statement.bind(++index, text.toUtf8());
    if (real)
        statement.bind(++index, *real);
    statement.step();
    return statement.lastResult() == SQLITE_DONE;
}

} // namespace

// As the mysql client leaves such lines out of its history: they may set or
// grant a password in the statement's own text.
bool TableHistory::mayHoldPassword(const QString& statement)
{
    // A plain substring test, so it also drops harmless statements, such as one that reads a
    // column named password_hash.
    return statement.contains(u"PASSWORD", Qt::CaseInsensitive)
        || statement.contains(u"IDENTIFIED", Qt::CaseInsensitive);
}

TableHistory& TableHistory::shared()
{
    // Opened on first use; C++ runs this initialisation once even when several threads arrive
    // together.
    static TableHistory history(StateFolder::database());
    return history;
}

TableHistory::TableHistory(const QString& path) : m_db(StateDatabase::open(path))
{
    // AUTOINCREMENT gives each new row a higher id than any before it, so ordering by id is
    // ordering by insertion. The index serves both the lookup by key and that order.
    m_db.exec("CREATE TABLE IF NOT EXISTS sql_table_history (\n"
              "    id INTEGER PRIMARY KEY AUTOINCREMENT,\n"
              "    key TEXT NOT NULL,\n"
              "    sql TEXT NOT NULL,\n"
              "    ran REAL NOT NULL\n"
              ");\n"
              "CREATE INDEX IF NOT EXISTS sql_table_history_key ON sql_table_history (key, id);");
}

QString TableHistory::keyPrefix(const QUuid& connection)
{
    return JsonFields::uuidText(connection) + separator;
}

QString TableHistory::key(const QUuid& connection, const TableRef& table)
{
    // A missing schema leaves its field empty rather than out, so the name is still the fourth
    // field. A missing and an empty schema therefore share a key.
    return keyPrefix(connection) + table.database + separator + table.schema.value_or(QString()) + separator
        + table.name;
}

QStringList TableHistory::recent(const QString& key, qint64 count) const
{
    std::lock_guard guard(m_lock);
    SqliteStatement select(m_db.handle(), "SELECT sql FROM sql_table_history WHERE key = ? ORDER BY id DESC LIMIT ?");
    QStringList statements;
    if (!select.ok())
        return statements;
    select.bind(1, key.toUtf8());
    // SQLite reads a negative LIMIT as no limit at all.
    select.bind(2, count);
    while (select.step()) {
        if (!select.isNull(0))
            statements.append(QString::fromUtf8(select.bytesAt(0)));
    }
    return statements;
}

bool TableHistory::add(const QStringList& statements, const QString& key)
{
    const QStringList recorded = kept(statements);
    // Nothing worth keeping counts as success, and the database is not touched.
    if (recorded.isEmpty())
        return true;
    std::lock_guard guard(m_lock);
    SqliteTransaction transaction(m_db.handle());
    if (!transaction.began())
        return false;
    for (const QString& statement : recorded) {
        const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        // Deleting first gives a repeated statement a fresh id. Running A, B, A leaves B and A,
        // which recent() returns as A, B.
        if (!run(m_db.handle(), "DELETE FROM sql_table_history WHERE key = ? AND sql = ?", {key, statement})
            || !run(
                m_db.handle(), "INSERT INTO sql_table_history (key, sql, ran) VALUES (?, ?, ?)", {key, statement}, now))
            return false;
    }
    // Runs once after the whole batch. The key is bound twice because the inner query must look at
    // the same table's rows.
    const QByteArray prune = "DELETE FROM sql_table_history WHERE key = ? AND id NOT IN\n"
                             "  (SELECT id FROM sql_table_history WHERE key = ? ORDER BY id DESC LIMIT "
        + QByteArray::number(limit) + ")";
    return run(m_db.handle(), prune.constData(), {key, key}) && transaction.commit();
}

void TableHistory::remove(const QString& statement, const QString& key)
{
    std::lock_guard guard(m_lock);
    // Stored text was trimmed by add(), so a statement passed with outer blanks matches nothing. A
    // failure is not reported.
    run(m_db.handle(), "DELETE FROM sql_table_history WHERE key = ? AND sql = ?", {key, statement});
}

bool TableHistory::forget(sqlite3* db, const QUuid& connection)
{
    SqliteStatement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'sql_table_history'");
    if (!exists.ok())
        return false;
    // No row has two causes: DONE means the table does not exist, which is success, and any other
    // result is an error.
    if (!exists.step())
        return exists.lastResult() == SQLITE_DONE;
    // substr, not LIKE: a key is compared exactly, and "_" is no wildcard here.
    SqliteStatement remove(db, "DELETE FROM sql_table_history WHERE substr(key, 1, ?) = ?");
    if (!remove.ok())
        return false;
    const QString prefix = keyPrefix(connection);
    // substr counts characters while size() counts UTF-16 units; the two agree as long as the
    // prefix holds no surrogate pairs.
    remove.bind(1, qint64(prefix.size()));
    remove.bind(2, prefix.toUtf8());
    remove.step();
    return remove.lastResult() == SQLITE_DONE;
}

} // namespace quon
