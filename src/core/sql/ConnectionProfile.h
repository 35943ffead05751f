#pragma once

#include "core/fs/RemoteHost.h"
#include "core/sql/DatabaseDriver.h"
#include "core/sql/TLSMode.h"

#include <QJsonObject>
#include <QString>
#include <QUuid>
#include <optional>

namespace quon {

// One saved database connection. The password is never part of it.
struct ConnectionProfile {
    QUuid id;
    QString name; // the user's label
    DatabaseDriver driver = DatabaseDriver::mariadb;
    QString host; // not used for SQLite
    std::optional<int> port; // none: the driver's default
    QString user;
    QString database; // empty for the server's default; the file's path for SQLite
    // A new profile checks the certificate: "When offered" takes any, and a
    // man in the middle would get the login's answer to crack offline.
    TLSMode tls = TLSMode::verify;
    // The user agreed, after the plaintext refusal, to log in to this server
    // without encryption; an edit that reaches another server resets it.
    std::optional<bool> acceptsUnencrypted;
    std::optional<QString> sshTunnel; // "[user@]host[:port]" to tunnel through
    // The SHA-256 fingerprint ("AB:CD:…") of the server certificate the user
    // trusted when the check refused it; like the consent, it is for one server.
    std::optional<QString> trustedCertificate;

    ConnectionProfile() = default;
    ConnectionProfile(QUuid id, QString name, DatabaseDriver driver, QString host, std::optional<int> port,
        QString user, QString database, TLSMode tls);

    // The tunnel destination without surrounding spaces and tabs; none for
    // SQLite, without a tunnel, or when nothing is left.
    std::optional<QString> tunnelText() const;
    // The tunnel destination as a host, none when it does not parse.
    std::optional<RemoteHost> tunnelHost() const;
    // The port, else the driver's default, else 0.
    int effectivePort() const;
    // The line beside the connection: "ann@db.example:5433/shop ⇢ ssh gate", or
    // the file's path for SQLite.
    QString summary() const;
    // Whether both reach the same server: host as stored, port as stored (none
    // differs from the default written out), driver and tunnel text.
    bool sameServer(const ConnectionProfile& other) const;

    // Stored form: the seven required keys, and "port", "acceptsUnencrypted",
    // "sshTunnel" and "trustedCertificate" only when set; the id in upper case.
    QJsonObject toJson() const;
    // None on a missing required key, a wrong type, an id that is no UUID, a
    // port beyond an int, or a driver or TLS text that is not a stored name.
    static std::optional<ConnectionProfile> fromJson(const QJsonValue& value);
    // The stored text, compact JSON of `toJson`, and back: none for a text that
    // is not JSON or not an object that `fromJson` reads.
    QByteArray toJsonText() const;
    static std::optional<ConnectionProfile> fromJsonText(const QByteArray& text);

    friend bool operator==(const ConnectionProfile&, const ConnectionProfile&) = default;
};

size_t qHash(const ConnectionProfile& profile, size_t seed = 0) noexcept;

} // namespace quon
