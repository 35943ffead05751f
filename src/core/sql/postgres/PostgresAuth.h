#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>

namespace quon {

// Called every few thousand rounds of a long computation; throws to stop it
// (the login's time-out, the caller's stop).
using PostgresCheckpoint = std::function<void()>;

// The client's side of one SCRAM-SHA-256 exchange without channel binding
// (RFC 5802, RFC 7677).
class PostgresSCRAM {
public:
    // Counts above this are refused at once: 2^32 - 1 rounds would run for hours.
    static constexpr quint32 maximumIterations = 10000000;

    // The exchange of a PostgreSQL login: a fresh nonce and an empty user
    // name, as the server takes the user from the start-up message.
    static PostgresSCRAM start(const QString& password);
    // `password` unprepared; `clientFirstBare` must end in ",r=" + `clientNonce`.
    PostgresSCRAM(const QString& password, QString clientNonce, QString clientFirstBare);

    // The client-first message: no channel binding, no authorization identity.
    QByteArray clientFirst() const { return "n,," + m_clientFirstBare.toUtf8(); }
    // The client-final message for the server-first; keeps the signature the server must show.
    QByteArray respond(const QByteArray& serverFirst, const PostgresCheckpoint& checkpoint = {});
    // Succeeds only when the server-final proves the server knows the password.
    void finish(const QByteArray& serverFinal) const;

    // The password as SASLprep's subset leaves it: mapped, spaces unified, NFKC.
    static QString saslPrep(const QString& password);
    // PBKDF2 with HMAC-SHA-256, 32 bytes, calling `checkpoint` every 4,096 rounds.
    static QByteArray pbkdf2(const QByteArray& password, const QByteArray& salt, quint32 iterations,
        const PostgresCheckpoint& checkpoint = {});
    // 18 random bytes in base64: 24 characters, never a comma.
    static QString makeNonce();
    // The attributes of a SCRAM message; the first of a repeated key wins.
    static QHash<QChar, QString> attributes(const QString& message);

private:
    QString m_password;
    QString m_clientNonce;
    QString m_clientFirstBare;
    std::optional<QByteArray> m_serverSignature;
};

namespace PostgresMD5 {

// PostgreSQL's answer to an MD5 request: "md5" + hex(md5(hex(md5(password + user)) + salt)).
QByteArray response(const QString& user, const QString& password, const QByteArray& salt);

} // namespace PostgresMD5

} // namespace quon
