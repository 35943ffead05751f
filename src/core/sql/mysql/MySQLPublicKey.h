#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace quon::MySQLPublicKey {

struct KeyFree {
    void operator()(EVP_PKEY* key) const;
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;

// The server's RSA key from its PEM text: a SubjectPublicKeyInfo block
// ("PUBLIC KEY") or a PKCS#1 one ("RSA PUBLIC KEY"), any line ends. Throws
// SQLError::protocolViolation for text that is not such a key.
Key fromPEM(QByteArrayView pem);
// The PKCS#1 RSA key inside a SubjectPublicKeyInfo's DER.
QByteArray unwrapSPKI(QByteArrayView der);
// RSA-OAEP with SHA-1 of `plain`; throws SQLError::authentication when the key refuses.
QByteArray encrypt(EVP_PKEY* key, QByteArrayView plain);

} // namespace quon::MySQLPublicKey
