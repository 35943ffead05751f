#pragma once

#include "support/ScriptedPeer.h"

#include <QString>

namespace quon::test {

// Certificates made by `openssl` once per test program, in a folder of its
// own: a test CA and server certificates for the scripted peer. Nothing of
// the system's store is touched; point SSL_CERT_FILE at `caFile` to trust the CA.
struct TestCertificates {
    QString caFile;
    PeerTLS localhost; // by the CA, for DNS:localhost and IP:127.0.0.1
    PeerTLS dbExample; // by the CA, for DNS:db.example only
    PeerTLS expired; // by the CA, for localhost, valid one day in 2020
    PeerTLS selfSigned; // for localhost, signed by itself

    // Made on first use; a failing `openssl` fails the program.
    static const TestCertificates& shared();
    // What `openssl x509 -fingerprint -sha256` says of a certificate file, after the "=".
    static QString fingerprint(const QString& certificateFile);
};

} // namespace quon::test
