#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quon {

// The server's protocol-10 greeting.
struct MySQLGreeting {
    QString serverVersion;
    quint32 connectionID = 0; // the target of KILL QUERY
    QByteArray scramble; // the authentication nonce
    quint32 capabilities = 0;
    quint16 status = 0; // the server's status flags; 0 when the greeting ends early
    QString authPlugin; // the server's default method, empty when it names none

    // Throws SQLError::protocolViolation on anything but a protocol-10 greeting.
    static MySQLGreeting parse(QByteArrayView payload);
    friend bool operator==(const MySQLGreeting&, const MySQLGreeting&) = default;
};

} // namespace quon
