#pragma once

#include "core/base/Error.h"
#include "core/sql/PeerCertificate.h"

#include <QString>
#include <optional>

namespace quon {

// The failure of an SQL connection or statement, whatever the driver. Unlike
// other components' errors, its description is already the user's text
// ("Connection failed: …", "Login refused: …"): views show it as it stands.
class SQLError : public Error {
public:
    enum class Kind {
        connection, // unreachable server, a file that did not open, a connection that broke
        authentication, // the server refused the login
        server, // the server rejected a statement; `code` is its own error number or state
        protocolViolation, // the peer sent what the protocol does not allow
        unsupported, // a feature or method this client does not do
        notEncrypted, // the plaintext refusal stopped a login before the password went out
        cancelled, // the statement in flight was interrupted through `cancel()`
        timeout, // connecting and logging in did not end within the request's time-out
    };

    static SQLError connection(const QString& message);
    // A TLS check that refused `certificate`, which the failure carries for the trust question.
    static SQLError connection(const QString& message, PeerCertificate certificate);
    static SQLError authentication(const QString& message);
    static SQLError server(const QString& message, const std::optional<QString>& code = std::nullopt);
    static SQLError protocolViolation(const QString& message);
    static SQLError unsupported(const QString& message);
    // `host` is the request's host, unchanged. `unverified`: TLS ran, but its
    // certificate was not checked, so the password could still reach someone in between.
    static SQLError notEncrypted(const QString& host, bool unverified = false);
    static SQLError cancelled();
    static SQLError timeout();

    Kind kind() const { return m_kind; }
    // The payload: the message, or the host of `notEncrypted`; empty for the last two kinds.
    const QString& message() const { return m_message; }
    const std::optional<QString>& code() const { return m_code; }
    const std::optional<PeerCertificate>& certificate() const { return m_certificate; }
    bool unverified() const { return m_unverified; }

    friend bool operator==(const SQLError& a, const SQLError& b)
    {
        return a.m_kind == b.m_kind && a.m_message == b.m_message && a.m_code == b.m_code
            && a.m_certificate == b.m_certificate && a.m_unverified == b.m_unverified;
    }

private:
    SQLError(Kind kind, QString message, std::optional<QString> code = std::nullopt, bool unverified = false);

    Kind m_kind;
    QString m_message;
    std::optional<QString> m_code;
    std::optional<PeerCertificate> m_certificate;
    bool m_unverified = false;
};

} // namespace quon
