#pragma once

#include "core/sql/ConnectionProfile.h"

#include <QCoreApplication>
#include <QString>
#include <QUuid>
#include <functional>

namespace quon {

// The pending question whether to log in to a server that offers no
// encryption. Nothing was sent yet: the driver refused before the password.
struct UnencryptedQuestion {
    Q_DECLARE_TR_FUNCTIONS(UnencryptedQuestion)

public:
    QUuid id;
    ConnectionProfile profile; // as it was when the server refused
    QString host;
    // Starts the refused load again with the profile that now holds the consent.
    std::function<void(const ConnectionProfile&)> again;
    // TLS ran, but its certificate was not checked: the password could still
    // reach someone in between.
    bool unverified = false;

    // The alert's title, naming the host, and its message, naming the profile.
    QString title() const;
    QString message() const;
};

} // namespace quon
