#pragma once

#include "core/sql/TLSMode.h"

#include <QString>
#include <optional>

namespace quon {

class LoginTransport;

// Everything a driver needs to connect.
struct ConnectRequest {
    QString host; // the server's name, also when `socketPath` is set: the plaintext rule judges it
    int port = 0;
    QString user;
    QString password; // may be empty
    std::optional<QString> database; // none for the server's default; the file's path for SQLite
    TLSMode tls = TLSMode::prefer;
    double timeout = 0; // seconds for connecting, TLS set-up and login
    bool allowsUnencrypted = false; // lets a "When offered" login go ahead without TLS
    std::optional<QString> socketPath; // a tunnel's local socket, used in place of host and port
    bool exemptsThisMac = true; // a server on this computer needs no TLS for the password

    ConnectRequest(QString host, int port, QString user, QString password, std::optional<QString> database, TLSMode tls,
        double timeout);

    // Stops a "When offered" login that found no TLS before any password
    // goes out, unless the user agreed or the server is on this computer: it
    // closes the transport and throws SQLError::notEncrypted(host). Every
    // network driver calls it once its transport is up.
    void refuseUnaskedPlaintext(LoginTransport& transport) const;

    // Whether `host` names this computer in a form the transport connects to
    // without asking a resolver: "localhost", "::1", "[::1]" or a 127.0.0.0/8
    // address of four decimal numbers, ignoring case and surrounding spaces
    // and tabs. A resolver's answer could be any server.
    static bool isThisComputer(const QString& host);
};

} // namespace quon
