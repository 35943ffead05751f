#pragma once

#include "core/sql/SecretStore.h"

#include <QHash>
#include <mutex>

namespace quon {

// Passwords in memory only, for a run that must not touch the user's keyring.
class MemorySecrets final : public SecretStore {
public:
    std::optional<QString> get(const QUuid& id) override;
    void set(const QString& password, const QUuid& id) override;
    void remove(const QUuid& id) override;

private:
    std::mutex m_lock;
    QHash<QUuid, QString> m_secrets;
};

} // namespace quon
