#pragma once

#include "core/sql/SecretStore.h"

namespace quon {

// Passwords in the desktop's keyring through the Secret Service (libsecret):
// one item per profile, with the string attributes "service" (this store's
// service text) and "account" (the profile's UUID), labelled with the service
// text, made in the default collection. Items are found without unlocking,
// since their attributes stay readable; a locked one is unlocked only to read,
// change or delete it. Each call opens a service proxy and session of its own.
class KeychainSecrets final : public SecretStore {
public:
    explicit KeychainSecrets(QString service) : m_service(std::move(service)) { }

    const QString& service() const { return m_service; }

    std::optional<QString> get(const QUuid& id) override;
    void set(const QString& password, const QUuid& id) override;
    void remove(const QUuid& id) override;
    bool contains(const QUuid& id) override;

private:
    QString m_service;
};

} // namespace quon
