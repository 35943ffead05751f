/*
 * Builds the failures of SQL connections and statements, together with the text that views show
 * for them. Each factory passes a kind and a payload to the private constructor, which has
 * describe() word them once and gives the result to the Error base. Payload, code and flag are
 * also kept apart from that text, so a caller can read them without parsing it. A certificate is
 * attached after construction and does not change the text.
 */
#include "core/sql/SQLError.h"

#include <QCoreApplication>

namespace quon {

namespace {

// Only the plaintext refusal is worded for the user in their language; the
// others join a fixed English prefix to what the driver or server said.
QString describe(SQLError::Kind kind, const QString& message, const std::optional<QString>& code, bool unverified)
{
    switch (kind) {
    case SQLError::Kind::connection:
        return u"Connection failed: " + message;
    case SQLError::Kind::authentication:
        return u"Login refused: " + message;
    case SQLError::Kind::server:
        // With a code the text becomes "syntax error (42601)"; without one the message stands
        // alone. The QString around the joined text gives both arms of the conditional the same
        // type.
        return code ? QString(message + u" (" + *code + u')') : message;
    case SQLError::Kind::protocolViolation:
        return u"Protocol error: " + message;
    case SQLError::Kind::unsupported:
        return u"Not supported: " + message;
    case SQLError::Kind::notEncrypted:
        if (unverified)
            //: A login stopped before the password went out; %1 is the database server's host.
            return QCoreApplication::translate("SQLError",
                "%1 asks for the password itself, but its certificate was not checked: the password could reach "
                "someone in between. Nothing was sent. Connect from the list to decide, or set TLS to "
                "\u201cRequired, certificate verified\u201d.")
                .arg(message);
        //: A login stopped before the password went out; %1 is the database server's host.
        return QCoreApplication::translate("SQLError",
            "%1 does not offer encryption, so the password would travel unprotected. Nothing was sent. "
            "Connect from the list to decide, or set TLS to Off for this connection.")
            .arg(message);
    case SQLError::Kind::cancelled:
        return QStringLiteral("Cancelled.");
    case SQLError::Kind::timeout:
        return QStringLiteral("Timed out.");
    }
    // Reached only when kind holds a value outside the enum, since every enumerator returns above.
    return message;
}

} // namespace

// The base is initialised before the members, so describe() reads message and code while they are
// still whole; they are moved into the members only afterwards.
SQLError::SQLError(Kind kind, QString message, std::optional<QString> code, bool unverified)
    : Error(describe(kind, message, code, unverified)), m_kind(kind), m_message(std::move(message)),
      m_code(std::move(code)), m_unverified(unverified)
{
}

SQLError SQLError::connection(const QString& message)
{
    return SQLError(Kind::connection, message);
}

SQLError SQLError::connection(const QString& message, PeerCertificate certificate)
{
    SQLError error(Kind::connection, message);
    // The constructor takes no certificate, so it is filled in here. It counts in operator==: two
    // refusals with the same message but different certificates are not equal.
    error.m_certificate = std::move(certificate);
    return error;
}

SQLError SQLError::authentication(const QString& message)
{
    return SQLError(Kind::authentication, message);
}

SQLError SQLError::server(const QString& message, const std::optional<QString>& code)
{
    return SQLError(Kind::server, message, code);
}

SQLError SQLError::protocolViolation(const QString& message)
{
    return SQLError(Kind::protocolViolation, message);
}

SQLError SQLError::unsupported(const QString& message)
{
    return SQLError(Kind::unsupported, message);
}

SQLError SQLError::notEncrypted(const QString& host, bool unverified)
{
    // The host travels as the message, so message() returns it bare while the description wraps it
    // in a sentence.
    return SQLError(Kind::notEncrypted, host, std::nullopt, unverified);
}

SQLError SQLError::cancelled()
{
    return SQLError(Kind::cancelled, {});
}

SQLError SQLError::timeout()
{
    return SQLError(Kind::timeout, {});
}

} // namespace quon
