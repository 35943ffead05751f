#pragma once

#include "core/sql/ConnectionProfile.h"

#include <QUuid>

namespace quon {

// One opening of the connection sheet. Every opening gets its own id, so the
// sheet starts from fresh state even for the same profile.
struct ConnectionEditRequest {
    QUuid id = QUuid::createUuid();
    ConnectionProfile profile; // as stored; for a new connection the defaults
    bool isNew = false;
    bool hasPassword = false; // the keyring held one for profile.id when the sheet opened

    // A new profile: a fresh id and the profile's defaults, nothing stored yet.
    static ConnectionEditRequest fresh()
    {
        ConnectionProfile profile;
        profile.id = QUuid::createUuid();
        return {QUuid::createUuid(), profile, true, false};
    }
    bool operator==(const ConnectionEditRequest&) const = default;
};

} // namespace quon
