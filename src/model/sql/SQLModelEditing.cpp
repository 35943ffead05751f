#include "core/base/Deliver.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/SecretStoreError.h"
#include "model/sql/SQLModel.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quon {

namespace {

// Why Save stored nothing: the keyring refused the password.
QString keyringRefusal(const SecretStoreError& error)
{
    switch (error.kind()) {
    case SecretStoreError::Kind::locked:
        //: Connection sheet: Save met a locked keyring whose unlock was refused
        return SQLModel::tr("The keyring is locked, so the password could not be kept. Nothing was saved.");
    case SecretStoreError::Kind::unavailable:
    case SecretStoreError::Kind::unreadable:
        break;
    }
    //: Connection sheet: Save found no keyring (Secret Service) on this computer
    return SQLModel::tr("No keyring answered on this computer, so the password could not be kept. "
                        "Nothing was saved.");
}

} // namespace

void SQLModel::newConnection()
{
    m_editing = ConnectionEditRequest::fresh();
    publish(editingChanged);
}

void SQLModel::editSelectedConnection()
{
    std::optional<ConnectionProfile> profile = currentProfile();
    if (const Item* item = selectedItem())
        if (const auto* row = std::get_if<ConnectionProfile>(item))
            profile = *row;
    if (!profile) {
        newConnection();
        return;
    }
    // The keyring may wait for an unlock prompt: never on this thread.
    deliver(QtConcurrent::run([store = &m_store, id = profile->id] {
        try {
            return store->hasPassword(id);
        } catch (const SecretStoreError&) {
            return false; // the sheet then offers no kept password; Test and Save say what is wrong
        }
    }),
        this, [this, profile = *profile](const QFuture<bool>& has) {
            m_editing = ConnectionEditRequest {QUuid::createUuid(), profile, false, has.result()};
            publish(editingChanged);
        });
}

void SQLModel::closeEditing()
{
    if (!m_editing)
        return;
    m_editing.reset();
    publish(editingChanged);
}

void SQLModel::save(
    ConnectionProfile profile, std::optional<QString> password, std::function<void(std::optional<QString>)> done)
{
    // The consent and the trusted certificate belong to the server they were
    // given for; the sheet's copies count for nothing.
    const std::optional<ConnectionProfile> stored = profileWithId(profile.id);
    const bool sameServer = stored && stored->sameServer(profile);
    profile.acceptsUnencrypted = sameServer ? stored->acceptsUnencrypted : std::nullopt;
    profile.trustedCertificate = sameServer ? stored->trustedCertificate : std::nullopt;
    auto write = QtConcurrent::run([store = &m_store, profile, password]() -> std::optional<QString> {
        try {
            store->save(profile, password);
            return std::nullopt;
        } catch (const SecretStoreError& error) {
            return keyringRefusal(error);
        }
    });
    deliver(write, this, [this, profile, done = std::move(done)](const QFuture<std::optional<QString>>& written) {
        if (const std::optional<QString> failure = written.result()) {
            done(failure);
            return;
        }
        // Even a new name closes the session: the next use connects afresh.
        disconnect(profile);
        m_profiles = m_store.profiles();
        publish(profilesChanged);
        if (m_unencryptedQuestion && m_unencryptedQuestion->profile.id == profile.id)
            dismissUnencryptedQuestion();
        if (m_level.kind == Level::Kind::connections)
            showConnections(profile.id);
        done(std::nullopt);
    });
}

} // namespace quon
