#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quon {

// The login methods this client answers.
enum class MySQLAuthPlugin { nativePassword, cachingSHA2, ed25519, clearPassword };

namespace MySQLAuth {

std::optional<MySQLAuthPlugin> plugin(QStringView name);
QString name(MySQLAuthPlugin plugin);

// SHA1(password) XOR SHA1(nonce + SHA1(SHA1(password))); empty for an empty password.
QByteArray nativePassword(QByteArrayView password, QByteArrayView scramble);
// SHA256(password) XOR SHA256(SHA256(SHA256(password)) + nonce); empty for an empty password.
QByteArray cachingSHA2(QByteArrayView password, QByteArrayView scramble);
// The password and a NUL, XORed with the nonce and encrypted with the server's PEM key.
QByteArray rsaEncryptedPassword(QByteArrayView password, QByteArrayView nonce, QByteArrayView pem);

// The answer of `plugin` to `scramble`. The clear password goes only over
// TLS: without, it throws SQLError::unsupported.
QByteArray response(MySQLAuthPlugin plugin, QByteArrayView password, QByteArrayView scramble, bool encrypted);

} // namespace MySQLAuth

} // namespace quon
