#include "model/sql/CertificateQuestion.h"

namespace quon {

QString CertificateQuestion::title() const
{
    //: Title of the question whether to trust a server certificate the check refused; %1 is the host
    return tr("The certificate of %1 could not be verified").arg(profile.host);
}

QString CertificateQuestion::message() const
{
    //: The names of a server certificate when it carries none
    const QString none = tr("none");
    const QString names = certificate.names.isEmpty() ? none : certificate.names.join(u", ");
    //: Message of the question whether to trust a server certificate; %1 its SHA-256 fingerprint, %2 the names it
    //: is valid for, %3 the saved connection's name
    return tr("Fingerprint (SHA-256):\n%1\n\nNames: %2\n\nTrust it only when you know it is the server's own "
              "certificate, for example when its administrator gave you the same fingerprint. \u201C%3\u201D then "
              "accepts this certificate and no other; nothing has been sent yet.")
        .arg(certificate.fingerprint, names, profile.name);
}

} // namespace quon
