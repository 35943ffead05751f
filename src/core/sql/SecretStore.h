#pragma once

#include "core/sql/SecretStoreError.h"

#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// Where the passwords of saved connections live, one per profile id. An answer
// is always a definite one: whatever the store could not settle throws
// SecretStoreError. A call may wait for the user (an unlock prompt), so none is
// made on the main thread.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored password, or none when the store holds none for the id.
    virtual std::optional<QString> get(const QUuid& id) = 0;
    // Stores the password, replacing an earlier one.
    virtual void set(const QString& password, const QUuid& id) = 0;
    // Nothing happens when there is none.
    virtual void remove(const QUuid& id) = 0;
    virtual bool contains(const QUuid& id) { return get(id).has_value(); }
};

} // namespace quon
