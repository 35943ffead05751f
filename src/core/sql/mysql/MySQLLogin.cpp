/*
 * Carries a login from the handshake response to the server's OK or error. run() opens with an
 * answer for an assumed method and then reacts to each packet: answerSwitch() takes up another
 * method, moreData() continues caching_sha2_password. They share m_plugin and m_nonce, the method
 * in force and its challenge, and m_keyAwaited, which marks the next data packet as the server's
 * public key.
 */
#include "core/sql/mysql/MySQLLogin.h"

#include "core/sql/SQLError.h"
#include "core/sql/WireTransport.h"
#include "core/sql/mysql/MySQLChannel.h"
#include "core/sql/mysql/MySQLPacket.h"
#include "core/sql/mysql/MySQLPreamble.h"

namespace quon {

namespace {

[[noreturn]] void unexpectedLoginPacket()
{
    throw SQLError::protocolViolation(QStringLiteral("unexpected packet during login"));
}

} // namespace

MySQLLogin::MySQLLogin(MySQLChannel& channel, WireTransport& transport, const MySQLGreeting& greeting,
    quint32 capabilities, const ConnectRequest& request)
    : m_channel(channel), m_transport(transport), m_greeting(greeting), m_capabilities(capabilities),
      m_request(request), m_password(request.password.toUtf8())
{
}

QByteArray MySQLLogin::handshakeResponse(
    quint32 capabilities, const ConnectRequest& request, QByteArrayView answer, const QString& method)
{
    MySQLWriter writer;
    writer.append(MySQLPreamble::clientHeader(capabilities));
    writer.nulTerminated(request.user.toUtf8());
    // The capability allows an answer of any length. Without it a single byte holds the length,
    // which caps the answer at 255 bytes.
    if (capabilities & MySQLCapability::pluginAuthLenencData) {
        writer.lenenc(quint64(answer.size()));
        writer.append(answer);
    } else {
        const qsizetype kept = std::min<qsizetype>(answer.size(), 255);
        writer.uint(quint64(kept), 1);
        writer.append(answer.first(kept));
    }
    // The server tells from the capability bits which fields are present, so each has to be
    // written exactly when its bit is set, and in this order.
    if (capabilities & MySQLCapability::connectWithDB)
        writer.nulTerminated(request.database.value_or(QString()).toUtf8());
    if (capabilities & MySQLCapability::pluginAuth)
        writer.nulTerminated(method.toUtf8());
    return writer.bytes();
}

quint16 MySQLLogin::run()
{
    // Any method but caching_sha2_password starts as the native one; the server asks to switch.
    m_plugin = m_greeting.authPlugin == MySQLAuth::name(MySQLAuthPlugin::cachingSHA2) ? MySQLAuthPlugin::cachingSHA2
                                                                                      : MySQLAuthPlugin::nativePassword;
    m_nonce = m_greeting.scramble;
    const QByteArray first = MySQLAuth::response(m_plugin, m_password, m_nonce, m_transport.isEncrypted());
    m_channel.send(handshakeResponse(m_capabilities, m_request, first, MySQLAuth::name(m_plugin)));
    // The server leads from here: each round handles one packet, and the loop ends with an OK or
    // an exception.
    for (;;) {
        const QByteArray packet = m_channel.receive();
        if (packet.isEmpty())
            unexpectedLoginPacket();
        switch (quint8(packet[0])) {
        case 0x00: {
            // Only the status matters here; a short OK still ends the login.
            MySQLReader reader(packet, 1);
            try {
                reader.lenenc();
                reader.lenenc();
                return reader.atEnd() ? 0 : quint16(reader.uint(2));
            } catch (const SQLError&) {
                return 0;
            }
        }
        case 0xFF:
            throw SQLError::authentication(MySQLServerError::parse(packet).message);
        case 0xFE:
            answerSwitch(packet);
            break;
        case 0x01:
            moreData(QByteArrayView(packet).sliced(1));
            break;
        default:
            unexpectedLoginPacket();
        }
    }
}

void MySQLLogin::answerSwitch(QByteArrayView payload)
{
    // A lone 0xFE names no method; it is the old form of the request and stands for
    // mysql_old_password.
    if (payload.size() == 1)
        throw SQLError::unsupported(QStringLiteral("mysql_old_password"));
    MySQLReader reader(payload, 1);
    const QString name = mysqlText(reader.nulTerminated());
    const std::optional<MySQLAuthPlugin> plugin = MySQLAuth::plugin(name);
    if (!plugin)
        throw SQLError::unsupported(name);
    QByteArrayView data = reader.rest();
    // The closing NUL is not part of the scramble and would change the hash. For ed25519 the data
    // stays whole, as a zero at its end counts as part of the message to be signed.
    if (*plugin != MySQLAuthPlugin::ed25519 && data.endsWith('\0'))
        data.chop(1);
    if (*plugin == MySQLAuthPlugin::clearPassword && m_transport.isEncrypted())
        m_request.refuseUnprotectedPassword(m_transport);
    m_channel.send(MySQLAuth::response(*plugin, m_password, data, m_transport.isEncrypted()));
    // Later data packets are judged by the new method, and a key still awaited for the previous
    // one no longer applies.
    m_plugin = *plugin;
    m_nonce = data.toByteArray();
    m_keyAwaited = false;
}

void MySQLLogin::moreData(QByteArrayView data)
{
    if (m_plugin != MySQLAuthPlugin::cachingSHA2)
        throw SQLError::protocolViolation(u"unexpected auth data for " + MySQLAuth::name(m_plugin));
    // Has to come before the state test: this packet is the key itself, and its first byte is not
    // a state.
    if (m_keyAwaited) {
        m_channel.send(MySQLAuth::rsaEncryptedPassword(m_password, m_nonce, data));
        m_keyAwaited = false;
        return;
    }
    // Empty data yields no state, matches neither value below and so ends as a protocol violation.
    const std::optional<quint8> state = data.isEmpty() ? std::nullopt : std::optional<quint8>(quint8(data[0]));
    if (state == 0x03) // the fast path: the OK follows
        return;
    if (state != 0x04)
        throw SQLError::protocolViolation(QStringLiteral("unexpected caching_sha2_password state"));
    // Full authentication hands over the password itself, readable by whoever holds the key.
    m_request.refuseUnprotectedPassword(m_transport);
    // On an encrypted transport the password goes out as it is, closed by a NUL. Otherwise 0x02
    // asks for the server's public key, and the next call encrypts the password with it.
    if (m_transport.isEncrypted()) {
        m_channel.send(QByteArray(m_password).append('\0'));
    } else {
        m_channel.send(QByteArray(1, '\x02'));
        m_keyAwaited = true;
    }
}

} // namespace quon
