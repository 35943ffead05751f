#pragma once

#include <QByteArray>
#include <openssl/evp.h>

namespace quon::test {

// OpenSSL's own PBKDF2 with HMAC-SHA-256, 32 bytes: what the SCRAM derivation must equal.
inline QByteArray referencePBKDF2(const QByteArray& password, const QByteArray& salt, int iterations)
{
    QByteArray out(32, '\0');
    PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()),
        reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), iterations, EVP_sha256(), 32,
        reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

} // namespace quon::test
