#pragma once

#include "core/sql/ConnectionProfile.h"

#include <QString>
#include <QUuid>
#include <functional>

namespace quon {

// The pending question whether to log in to a server that offers no
// encryption. Nothing was sent yet: the driver refused before the password.
struct UnencryptedQuestion {
    QUuid id;
    ConnectionProfile profile; // as it was when the server refused
    QString host;
    // Starts the refused load again with the profile that now holds the consent.
    std::function<void(const ConnectionProfile&)> again;
};

} // namespace quon
