#pragma once

#include "core/sql/ConnectRequest.h"
#include "core/sql/mysql/MySQLAuth.h"
#include "core/sql/mysql/MySQLGreeting.h"

namespace quon {

class MySQLChannel;
class WireTransport;

// The login exchange after the greeting: the HandshakeResponse41, method
// switches, caching_sha2_password's fast and full authentication.
class MySQLLogin {
public:
    MySQLLogin(MySQLChannel& channel, WireTransport& transport, const MySQLGreeting& greeting, quint32 capabilities,
        const ConnectRequest& request);

    // Returns the status flags of the server's final OK; throws SQLError.
    quint16 run();

    // The login's first packet with `answer` to the greeting's method.
    static QByteArray handshakeResponse(
        quint32 capabilities, const ConnectRequest& request, QByteArrayView answer, const QString& method);

private:
    // A switch request's method and data answered; the new method and nonce kept.
    void answerSwitch(QByteArrayView payload);
    // A "more data" packet: caching_sha2_password's state or its server's key.
    void moreData(QByteArrayView data);

    MySQLChannel& m_channel;
    WireTransport& m_transport;
    const MySQLGreeting& m_greeting;
    const quint32 m_capabilities;
    const ConnectRequest& m_request;
    const QByteArray m_password;
    MySQLAuthPlugin m_plugin = MySQLAuthPlugin::nativePassword;
    QByteArray m_nonce;
    bool m_keyAwaited = false;
};

} // namespace quon
