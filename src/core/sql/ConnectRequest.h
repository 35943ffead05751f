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
    // The SHA-256 fingerprint ("AB:CD:…") of the one server certificate the
    // user trusts: under `verify` it passes unchecked, and any other fails.
    std::optional<QString> pinnedFingerprint;

    ConnectRequest(QString host, int port, QString user, QString password, std::optional<QString> database, TLSMode tls,
        double timeout);

    // Stops a "When offered" login that found no TLS before any password
    // goes out, unless the user agreed or the server is on this computer: it
    // closes the transport and throws SQLError::notEncrypted(host). Every
    // network driver calls it once its transport is up. True when it let the
    // login go on only through the user's consent.
    bool refuseUnaskedPlaintext(LoginTransport& transport) const;

    // Stops the password itself (a cleartext answer, mysql_clear_password,
    // caching_sha2_password's full authentication) from going to a peer
    // whose certificate was not checked: anyone in between could read it.
    // It goes under `verify`, with TLS off by choice, to this computer, or
    // with the user's consent; otherwise the transport is closed and
    // SQLError::notEncrypted(host) is thrown, marked unverified when TLS ran.
    // Drivers call it right before sending the password. True when only the
    // user's consent let it go.
    bool refuseUnprotectedPassword(LoginTransport& transport) const;

    // Whether `host` names this computer in a form the transport connects to
    // without asking a resolver: "localhost", "::1", "[::1]" or a 127.0.0.0/8
    // address of four decimal numbers, ignoring case and surrounding spaces
    // and tabs. A resolver's answer could be any server.
    static bool isThisComputer(const QString& host);
};

} // namespace quon
