#pragma once

#include "core/sql/ConnectionProfile.h"
#include "core/sql/PeerCertificate.h"

#include <QCoreApplication>
#include <QString>
#include <QUuid>
#include <functional>

namespace quon {

// The pending question whether to trust a server certificate that the check
// refused. Nothing was sent yet: TLS failed before the login.
struct CertificateQuestion {
    Q_DECLARE_TR_FUNCTIONS(CertificateQuestion)

public:
    QUuid id;
    ConnectionProfile profile; // as it was when the check refused
    PeerCertificate certificate;
    // Starts the refused load again with the profile that now pins the certificate.
    std::function<void(const ConnectionProfile&)> again;

    // The alert's title, naming the host, and its message: the fingerprint,
    // the certificate's names and what trusting it means.
    QString title() const;
    QString message() const;
};

} // namespace quon
