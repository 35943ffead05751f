#pragma once

#include <QString>
#include <QStringList>

namespace quon {

// The server certificate a TLS check refused, as the user is asked to trust it.
struct PeerCertificate {
    QString fingerprint; // SHA-256 of the DER form, upper-case hex pairs joined by ":"
    QStringList names; // its subject alternative names (DNS names and addresses), else its common name

    friend bool operator==(const PeerCertificate&, const PeerCertificate&) = default;
};

} // namespace quon
