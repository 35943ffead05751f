#pragma once

#include "core/base/Error.h"

namespace quon {

// The password store gave no definite answer. Never read as "no password": a
// connect that meets it stops instead of logging in without one.
class SecretStoreError : public Error {
public:
    enum class Kind {
        unavailable, // no Secret Service on the session bus, or a D-Bus call failed
        locked, // the keyring is locked and its unlock was refused, dismissed or could not be asked
        unreadable, // the stored secret is not UTF-8 text
    };

    SecretStoreError(Kind kind, QString detail);

    Kind kind() const { return m_kind; }
    // The service's own words, for the log; not user text.
    const QString& detail() const { return m_detail; }

private:
    Kind m_kind;
    QString m_detail;
};

} // namespace quon
