/*
 * Keeps folder totals in one SQLite table keyed by scope and path, so a later run can show them
 * before walking again. Opening goes through setUp, which readies the file and checks it; a
 * damaged file is renamed away and setUp runs once more, then expired rows of the scope are
 * pruned. After that, each operation takes the store's lock, prepares its own statement and gives
 * up quietly if that fails. Reading and deleting a whole subtree share one path range, built by
 * bindSubtree.
 */
#include "core/fs/DirectorySizeStore.h"

#include "core/base/FileName.h"
#include "core/base/SqliteStatement.h"
#include "core/fs/StateFolder.h"

#include <QFile>
#include <atomic>
#include <sqlite3.h>

namespace quon {

namespace {

// Off until useAppDatabase(true) runs; before that ofTheApp returns null and touches no file.
std::atomic<bool> appDatabase {false};

// Keeps the milliseconds as a fraction, so 1500 ms becomes 1.5. Row stamps and the pruning cutoff
// both come from here and must stay in the same unit as `lifetime`.
double seconds(const QDateTime& time)
{
    return double(time.toMSecsSinceEpoch()) / 1000.0;
}

// SQLite's extended codes carry the primary code in their low byte: 267, a corrupt virtual table,
// masks to 11, which is SQLITE_CORRUPT.
bool isDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

enum class Outcome { ready, damaged, unavailable };

// Opens the file and readies it. WAL with synchronous NORMAL: a crash may lose
// the last rows, never corrupt the file.
Outcome setUp(SqliteDatabase& db, const QString& path)
{
    db = SqliteDatabase::open(path);
    // Failing to open is not taken for damage, so the caller leaves the file where it is.
    if (!db.isOpen())
        return Outcome::unavailable;
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db.handle(), 2000);
    // Logs any error but answers true only for damage. A journal mode refused for another reason,
    // such as a lock, therefore does not stop the setup.
    const auto damaged = [&db, &path](int code) {
        if (code == SQLITE_OK)
            return false;
        qWarning("sizes database %s: %s", qPrintable(path), qPrintable(db.errorMessage()));
        return isDamage(code) || isDamage(db.errorCode());
    };
    if (damaged(db.exec("PRAGMA journal_mode = WAL")))
        return Outcome::damaged;
    db.exec("PRAGMA synchronous = NORMAL");
    // An existing table is left as it is, so a column added to this text would not reach older
    // files. That is why `partial` comes from the ALTER below; once the column exists that
    // statement fails, and its result is ignored.
    const int created = db.exec("CREATE TABLE IF NOT EXISTS directory_sizes (\n"
                                "    scope TEXT NOT NULL,\n"
                                "    path TEXT NOT NULL,\n"
                                "    bytes INTEGER NOT NULL,\n"
                                "    updated REAL NOT NULL,\n"
                                "    PRIMARY KEY (scope, path)\n"
                                ") WITHOUT ROWID");
    if (created != SQLITE_OK)
        return damaged(created) ? Outcome::damaged : Outcome::unavailable;
    // Totals under an unreadable folder are lower bounds; older files gain the flag.
    db.exec("ALTER TABLE directory_sizes ADD COLUMN partial INTEGER NOT NULL DEFAULT 0");
    // A sound file answers with the single row "ok"; otherwise the rows describe the problems.
    SqliteStatement check(db.handle(), "PRAGMA quick_check");
    if (!check.ok() || !check.step() || check.pathAt(0) != QStringLiteral("ok")) {
        qWarning("sizes database %s fails its check", qPrintable(path));
        return Outcome::damaged;
    }
    return Outcome::ready;
}

// Keeps a damaged file for inspection instead of deleting it.
void setAside(const QString& path)
{
    const QString aside = path + QStringLiteral(".broken");
    // QFile::rename does not overwrite, so an earlier ".broken" file has to go first. Only the
    // latest damaged file is kept.
    QFile::remove(aside);
    QFile::rename(path, aside);
    // These side files belong to the database just moved away and must not lie beside a new one of
    // the same name.
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

// The subtree of P: P itself, or a path in [B + "/", B + "0"), B being P without
// one trailing "/". "0" follows "/" in byte order.
void bindSubtree(SqliteStatement& statement, const QByteArray& scope, const QString& path)
{
    // Expects the placeholders in the order scope, path, lower bound, upper bound. For "/a/b" the
    // range is ["/a/b/", "/a/b0"), which takes in "/a/b/c" but neither "/a/bc" nor "/a/b-x". For
    // "/" the base becomes empty and the range ["/", "0") covers every absolute path.
    QByteArray base = FileName::encode(path);
    statement.bind(1, scope);
    statement.bind(2, base);
    if (base.endsWith('/'))
        base.chop(1);
    statement.bind(3, base + '/');
    statement.bind(4, base + '0');
}

} // namespace

void DirectorySizeStore::useAppDatabase(bool enabled)
{
    appDatabase = enabled;
}

std::unique_ptr<DirectorySizeStore> DirectorySizeStore::ofTheApp(const QString& scope)
{
    if (!appDatabase)
        return nullptr;
    return open(StateFolder::path() + QStringLiteral("/sizes.sqlite"), scope, QDateTime::currentDateTimeUtc());
}

std::unique_ptr<DirectorySizeStore> DirectorySizeStore::open(
    const QString& path, const QString& scope, const QDateTime& now)
{
    // Two scopes may open the one file at once; only one may set it aside.
    static std::mutex opening;
    std::lock_guard guard(opening);
    SqliteDatabase db;
    Outcome outcome = setUp(db, path);
    if (outcome == Outcome::damaged) {
        // Lets go of the connection before its file is renamed. The second setUp is the last try:
        // if it fails too, the caller gets null.
        db = {};
        setAside(path);
        outcome = setUp(db, path);
    }
    if (outcome != Outcome::ready)
        return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<DirectorySizeStore> store(new DirectorySizeStore(std::move(db), scope));
    store->prune(now);
    return store;
}

void DirectorySizeStore::prune(const QDateTime& now)
{
    std::lock_guard guard(m_lock);
    // The comparison is strict. With now at 20,000,000 s the cutoff is 4,448,000, and a row
    // stamped exactly that stays.
    SqliteStatement statement(m_db.handle(), "DELETE FROM directory_sizes WHERE scope = ? AND updated < ?");
    if (!statement.ok())
        return;
    statement.bind(1, m_scope.toUtf8());
    statement.bind(2, seconds(now) - double(lifetime));
    statement.step();
}

// Nothing means either no row for this exact path or a failed statement; the caller cannot tell
// which.
std::optional<DirectoryTotal> DirectorySizeStore::bytes(const QString& path)
{
    std::lock_guard guard(m_lock);
    SqliteStatement statement(m_db.handle(), "SELECT bytes, partial FROM directory_sizes WHERE scope = ? AND path = ?");
    if (!statement.ok())
        return std::nullopt;
    statement.bind(1, m_scope.toUtf8());
    statement.bindPath(2, path);
    if (!statement.step())
        return std::nullopt;
    return DirectoryTotal {statement.int64At(0), statement.int64At(1) != 0};
}

QHash<QString, DirectoryTotal> DirectorySizeStore::subtree(const QString& path)
{
    QHash<QString, DirectoryTotal> rows;
    std::lock_guard guard(m_lock);
    SqliteStatement statement(m_db.handle(),
        "SELECT path, bytes, partial FROM directory_sizes\n"
        "WHERE scope = ? AND (path = ? OR (path >= ? AND path < ?))");
    if (!statement.ok())
        return rows;
    bindSubtree(statement, m_scope.toUtf8(), path);
    while (statement.step()) {
        // A row whose path cannot be read back is left out and the rest are still returned.
        if (const auto row = statement.pathAt(0))
            rows.insert(*row, DirectoryTotal {statement.int64At(1), statement.int64At(2) != 0});
    }
    return rows;
}

void DirectorySizeStore::put(const std::vector<Item>& items, const QDateTime& now)
{
    if (items.empty())
        return;
    std::lock_guard guard(m_lock);
    SqliteStatement statement(m_db.handle(),
        "INSERT INTO directory_sizes (scope, path, bytes, updated, partial) VALUES (?, ?, ?, ?, ?)\n"
        "ON CONFLICT(scope, path) DO UPDATE SET bytes = excluded.bytes, updated = excluded.updated,\n"
        "                                       partial = excluded.partial");
    // Checked before BEGIN, so this early return leaves no transaction open.
    if (!statement.ok())
        return;
    const QByteArray scope = m_scope.toUtf8();
    const double stamp = seconds(now);
    m_db.exec("BEGIN");
    for (const auto& [path, total] : items) {
        statement.bind(1, scope);
        statement.bindPath(2, path);
        statement.bind(3, total.bytes);
        statement.bind(4, stamp);
        statement.bind(5, qint64(total.partial));
        statement.step();
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        statement.reset();
    }
    m_db.exec("COMMIT");
}

// Drops this one row; totals stored for folders below it stay.
void DirectorySizeStore::remove(const QString& path)
{
    std::lock_guard guard(m_lock);
    SqliteStatement statement(m_db.handle(), "DELETE FROM directory_sizes WHERE scope = ? AND path = ?");
    if (!statement.ok())
        return;
    statement.bind(1, m_scope.toUtf8());
    statement.bindPath(2, path);
    statement.step();
}

// Deletes the row of `path` itself as well as those below it.
void DirectorySizeStore::removeUnder(const QString& path)
{
    std::lock_guard guard(m_lock);
    SqliteStatement statement(
        m_db.handle(), "DELETE FROM directory_sizes WHERE scope = ? AND (path = ? OR (path >= ? AND path < ?))");
    if (!statement.ok())
        return;
    bindSubtree(statement, m_scope.toUtf8(), path);
    statement.step();
}

void DirectorySizeStore::removeAll()
{
    std::lock_guard guard(m_lock);
    SqliteStatement statement(m_db.handle(), "DELETE FROM directory_sizes WHERE scope = ?");
    if (!statement.ok())
        return;
    statement.bind(1, m_scope.toUtf8());
    statement.step();
}

} // namespace quon
