#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace quon::MySQLEd25519 {

// MariaDB's client_ed25519 answer: the RFC 8032 Ed25519 signature of
// `message`, with the expanded secret taken from SHA-512 of the password
// bytes, of any length, in place of a 32-byte private key. 64 bytes.
QByteArray sign(QByteArrayView message, QByteArrayView password);

// The public key A that `password` signs with, 32 bytes.
QByteArray publicKey(QByteArrayView password);

} // namespace quon::MySQLEd25519
