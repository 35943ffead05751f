#pragma once

#include "core/base/SqliteDatabase.h"
#include "core/sql/ConnectionProfile.h"
#include "core/sql/SecretStore.h"

#include <QHash>
#include <QList>
#include <memory>
#include <mutex>

namespace quon {

// The saved database connections: each profile as JSON in the table
// sql_connections of "state.sqlite", in the order they were first saved, and
// its password apart, in a SecretStore; a password never enters the table.
// Usable from any thread, though the password calls may wait for an unlock
// prompt and so never run on the main thread.
//
// Passwords are cached for the run, but only answers the secret store gave:
// a password, or a definite "none stored". A store that could not answer
// throws SecretStoreError and leaves the cache as it was.
class ConnectionStore {
public:
    // The program's store: the state folder's database, passwords in the keyring.
    static ConnectionStore& shared();
    static constexpr char keyringService[] = "Quondeck SQL connection";

    // A database that cannot be opened leaves the store empty, and its saves
    // write nothing; passwords still reach the secret store.
    ConnectionStore(const QString& path, std::shared_ptr<SecretStore> secrets);
    ConnectionStore(const ConnectionStore&) = delete;
    ConnectionStore& operator=(const ConnectionStore&) = delete;

    SecretStore& secrets() const { return *m_secrets; }

    // Every profile in list order; rows that do not decode are skipped.
    QList<ConnectionProfile> profiles() const;
    // Stores the profile: a new one at the end of the list, a known one in its
    // place. A password of none keeps the stored one, the empty text removes
    // it, another text replaces it; when that fails the SecretStoreError comes
    // before anything is written. False when the row was not written.
    bool save(const ConnectionProfile& profile, const std::optional<QString>& password);
    // Deletes the profile's password, then its row and its table history. A
    // SecretStoreError comes before any row goes; false when the rows stay.
    bool remove(const QUuid& id);
    // The stored password, none when the secret store holds none.
    std::optional<QString> password(const QUuid& id);
    // Whether one is stored; asks the secret store each time until the
    // password was read or saved.
    bool hasPassword(const QUuid& id);

private:
    void remember(const QUuid& id, const std::optional<QString>& password);

    SqliteDatabase m_db;
    mutable std::mutex m_lock; // every use of m_db
    const std::shared_ptr<SecretStore> m_secrets;
    QHash<QUuid, std::optional<QString>> m_passwords; // none: known to have no password
    std::mutex m_cacheLock; // m_passwords; never held with m_lock, nor across a secret store call
};

} // namespace quon
