#pragma once

#include "core/sql/ConnectRequest.h"
#include "core/sql/postgres/PostgresAuth.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace quon {

class PostgresChannel;

// What the login leaves for the connection.
struct PostgresLogin {
    std::optional<qint32> processID;
    std::optional<QByteArray> secretKey;
    std::optional<QString> serverVersion;
};

// Answers the server's authentication requests until ReadyForQuery, after the
// start-up message went out. A cleartext request passes the request's
// password rule first. `checkpoint` runs during long key derivations.
PostgresLogin postgresLogIn(
    PostgresChannel& channel, const ConnectRequest& request, const PostgresCheckpoint& checkpoint);

} // namespace quon
