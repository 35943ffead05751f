/*
 * Decides whether a login may go on over a transport that lacks encryption or a verified peer.
 * Both checks take the same steps: the transport or TLS mode may settle it, then this computer,
 * then the user's consent, and otherwise the transport is closed and an error thrown. An encrypted
 * but unverified transport passes the first check and can still fail the second.
 */
#include "core/sql/ConnectRequest.h"

#include "core/base/Blanks.h"
#include "core/sql/LoginTransport.h"
#include "core/sql/SQLError.h"

#include <arpa/inet.h>

namespace quon {

ConnectRequest::ConnectRequest(QString host, int port, QString user, QString password, std::optional<QString> database,
    TLSMode tls, double timeout)
    : host(std::move(host)), port(port), user(std::move(user)), password(std::move(password)),
      database(std::move(database)), tls(tls), timeout(timeout)
{
}

bool ConnectRequest::refuseUnaskedPlaintext(LoginTransport& transport) const
{
    // "Required" and stricter fail in the transport already when TLS is missing.
    if (transport.isEncrypted() || tls != TLSMode::prefer)
        return false;
    if (exemptsThisMac && isThisComputer(host))
        return false;
    if (allowsUnencrypted) {
        transport.markReliedOnConsent();
        return true;
    }
    transport.close();
    throw SQLError::notEncrypted(host);
}

bool ConnectRequest::refuseUnprotectedPassword(LoginTransport& transport) const
{
    if (transport.isVerified() || tls == TLSMode::disable)
        return false;
    if (exemptsThisMac && isThisComputer(host))
        return false;
    if (allowsUnencrypted) {
        transport.markReliedOnConsent();
        return true;
    }
    // Read before close(), so the error describes the transport as it was in use.
    const bool unverified = transport.isEncrypted();
    transport.close();
    throw SQLError::notEncrypted(host, unverified);
}

bool ConnectRequest::isThisComputer(const QString& host)
{
    const QString text = trimmingSpacesAndTabs(host).toString().toLower();
    if (text == u"localhost" || text == u"::1" || text == u"[::1]")
        return true;
    // inet_pton reads exactly four ASCII numbers from 0 to 255; a C string
    // would end at an inner NUL, which the text keeps.
    if (text.contains(QChar(0)))
        return false;
    in_addr address {};
    if (::inet_pton(AF_INET, text.toUtf8().constData(), &address) != 1)
        return false;
    return reinterpret_cast<const unsigned char*>(&address.s_addr)[0] == 127;
}

} // namespace quon
