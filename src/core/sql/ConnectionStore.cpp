/*
 * Keeps the profile rows in SQLite and their passwords in a SecretStore, with an in-memory
 * password cache in between. Saving and removing go through the same steps: the secret store
 * first, then the cache, then the row, so a throw from the secret store ends the call with the
 * table untouched. The database and the cache each have their own mutex, and no method takes one
 * while it holds the other.
 */
#include "core/sql/ConnectionStore.h"

#include "core/base/JsonFields.h"
#include "core/base/SqliteStatement.h"
#include "core/base/SqliteTransaction.h"
#include "core/fs/StateDatabase.h"
#include "core/fs/StateFolder.h"
#include "core/sql/KeychainSecrets.h"
#include "core/sql/TableHistory.h"

#include <sqlite3.h>

namespace quon {

ConnectionStore& ConnectionStore::shared()
{
    static ConnectionStore store(
        StateFolder::database(), std::make_shared<KeychainSecrets>(QString::fromLatin1(keyringService)));
    return store;
}

ConnectionStore::ConnectionStore(const QString& path, std::shared_ptr<SecretStore> secrets)
    : m_db(StateDatabase::open(path)), m_secrets(std::move(secrets))
{
    m_db.exec("CREATE TABLE IF NOT EXISTS sql_connections (\n"
              "    id TEXT PRIMARY KEY,\n"
              "    position INTEGER NOT NULL,\n"
              "    profile TEXT NOT NULL\n"
              ")");
}

QList<ConnectionProfile> ConnectionStore::profiles() const
{
    std::lock_guard guard(m_lock);
    QList<ConnectionProfile> profiles;
    // The rowid breaks ties between equal positions, so the order does not vary from call to call.
    SqliteStatement select(m_db.handle(), "SELECT profile FROM sql_connections ORDER BY position, rowid");
    if (!select.ok())
        return profiles;
    while (select.step()) {
        if (select.isNull(0))
            continue;
        if (const auto profile = ConnectionProfile::fromJsonText(select.bytesAt(0).toByteArray()))
            profiles.append(*profile);
    }
    return profiles;
}

bool ConnectionStore::save(const ConnectionProfile& profile, const std::optional<QString>& password)
{
    if (password) {
        if (password->isEmpty())
            m_secrets->remove(profile.id);
        else
            m_secrets->set(*password, profile.id);
        // An empty text is cached as none, so the next password() answers from the cache without
        // asking the store.
        remember(profile.id, password->isEmpty() ? std::nullopt : password);
    }
    const QByteArray json = profile.toJsonText();
    std::lock_guard guard(m_lock);
    // The subquery puts a new row one past the highest position: 1 in an empty table, 8 when the
    // highest is 7. On a known id only the profile column changes, so the row keeps its place.
    SqliteStatement upsert(m_db.handle(),
        "INSERT INTO sql_connections (id, position, profile)\n"
        "VALUES (?1, (SELECT COALESCE(MAX(position), 0) + 1 FROM sql_connections), ?2)\n"
        "ON CONFLICT(id) DO UPDATE SET profile = excluded.profile");
    if (!upsert.ok())
        return false;
    upsert.bind(1, JsonFields::uuidText(profile.id).toUtf8());
    upsert.bind(2, json);
    upsert.step();
    return upsert.lastResult() == SQLITE_DONE;
}

bool ConnectionStore::remove(const QUuid& id)
{
    m_secrets->remove(id);
    remember(id, std::nullopt);
    std::lock_guard guard(m_lock);
    SqliteTransaction transaction(m_db.handle());
    if (!transaction.began())
        return false;
    SqliteStatement remove(m_db.handle(), "DELETE FROM sql_connections WHERE id = ?");
    if (!remove.ok())
        return false;
    remove.bind(1, JsonFields::uuidText(id).toUtf8());
    remove.step();
    // The commit is reached only when both deletes worked. Deleting an id that has no row still
    // ends in SQLITE_DONE, so it does not count as a failure.
    return remove.lastResult() == SQLITE_DONE && TableHistory::forget(m_db.handle(), id) && transaction.commit();
}

std::optional<QString> ConnectionStore::password(const QUuid& id)
{
    {
        std::lock_guard guard(m_cacheLock);
        if (const auto cached = m_passwords.constFind(id); cached != m_passwords.cend())
            return *cached;
    }
    // Throws past the cache: only an answer the store gave is kept.
    const std::optional<QString> stored = m_secrets->get(id);
    remember(id, stored);
    return stored;
}

bool ConnectionStore::hasPassword(const QUuid& id)
{
    {
        std::lock_guard guard(m_cacheLock);
        if (const auto cached = m_passwords.constFind(id); cached != m_passwords.cend())
            return cached->has_value();
    }
    // The answer is not cached, because it tells only that a password exists and not which.
    return m_secrets->contains(id);
}

void ConnectionStore::remember(const QUuid& id, const std::optional<QString>& password)
{
    std::lock_guard guard(m_cacheLock);
    m_passwords.insert(id, password);
}

} // namespace quon
