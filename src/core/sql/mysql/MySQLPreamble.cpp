/*
 * Handles the server's first packet and settles how the connection goes on. received() asks for
 * more bytes until a whole packet is there, turns an ERR packet into a failed step, and otherwise
 * keeps the greeting, the shared capabilities and the next sequence number for the login.
 */
#include "core/sql/mysql/MySQLPreamble.h"

#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLPacket.h"

namespace quon {

namespace {

constexpr quint32 largestPacket = 16777216;
constexpr quint8 utf8mb4GeneralCI = 45;

PreambleStep refusal(const QByteArray& payload)
{
    try {
        return PreambleStep::fail(SQLError::connection(MySQLServerError::parse(payload).message));
    } catch (const SQLError&) {
        // An ERR packet too short to parse still has to end as a failed step, not as an exception.
        return PreambleStep::fail(SQLError::connection(QStringLiteral("refused")));
    }
}

} // namespace

QByteArray MySQLPreamble::clientHeader(quint32 capabilities)
{
    MySQLWriter writer;
    writer.uint(capabilities, 4);
    writer.uint(largestPacket, 4);
    writer.uint(utf8mb4GeneralCI, 1);
    writer.append(QByteArray(23, '\0'));
    return writer.bytes();
}

PreambleStep MySQLPreamble::received(const QByteArray& bytes, TLSMode tls)
{
    const std::optional<MySQLFraming::Packet> packet = MySQLFraming::splitPacket(bytes);
    if (!packet)
        return PreambleStep::needMore();
    if (packet->payload.startsWith('\xFF'))
        return refusal(packet->payload);
    try {
        m_greeting = MySQLGreeting::parse(packet->payload);
    } catch (const SQLError& error) {
        return PreambleStep::fail(error);
    }
    quint32 wanted = MySQLCapability::asked;
    if (m_database && !m_database->isEmpty())
        wanted |= MySQLCapability::connectWithDB;
    // The mask drops what the server does not offer; the last two bits are set regardless of its
    // greeting.
    m_capabilities
        = (wanted & m_greeting->capabilities) | MySQLCapability::protocol41 | MySQLCapability::secureConnection;
    m_nextSequence = quint8(packet->sequence + 1);
    if (tls == TLSMode::disable || !(m_greeting->capabilities & MySQLCapability::ssl))
        return PreambleStep::plain();
    m_capabilities |= MySQLCapability::ssl;
    // packets() advances m_nextSequence: after a greeting numbered 0 the SSL request goes out as 1
    // and the login follows as 2.
    return PreambleStep::tls(MySQLFraming::packets(clientHeader(m_capabilities), m_nextSequence));
}

} // namespace quon
