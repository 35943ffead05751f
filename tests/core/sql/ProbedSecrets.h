#pragma once

#include "core/sql/MemorySecrets.h"

#include <atomic>

namespace quon::test {

// Passwords in memory that count how often they were asked, and that fail
// every call while `failing` is set, as a locked or missing keyring does.
class ProbedSecrets final : public SecretStore {
public:
    MemorySecrets kept;
    std::atomic<int> asked {0}; // calls of get and contains
    std::optional<SecretStoreError::Kind> failing;

    std::optional<QString> get(const QUuid& id) override
    {
        ++asked;
        check();
        return kept.get(id);
    }
    void set(const QString& password, const QUuid& id) override
    {
        check();
        kept.set(password, id);
    }
    void remove(const QUuid& id) override
    {
        check();
        kept.remove(id);
    }
    bool contains(const QUuid& id) override
    {
        ++asked;
        check();
        return kept.contains(id);
    }

private:
    void check() const
    {
        if (failing)
            throw SecretStoreError(*failing, QStringLiteral("probe"));
    }
};

} // namespace quon::test
