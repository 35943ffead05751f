/*
 * Exchanges whole MySQL payloads over the transport, which travel as packets with a 4-byte header.
 * sendCommand() restarts m_sequence for a new exchange, and receive() checks each packet against
 * it. Incoming bytes gather in m_inbox, where receive() parses from m_start and fill() fetches
 * what is lacking.
 */
#include "core/sql/mysql/MySQLChannel.h"

#include "core/sql/SQLError.h"
#include "core/sql/WireTransport.h"
#include "core/sql/mysql/MySQLPacket.h"

#include <cstring>

namespace quon {

void MySQLChannel::sendCommand(quint8 command, QByteArrayView payload)
{
    m_sequence = 0;
    QByteArray body;
    body.reserve(payload.size() + 1);
    body.append(char(command));
    body.append(payload);
    send(body);
}

void MySQLChannel::send(QByteArrayView payload)
{
    m_transport.write(MySQLFraming::packets(payload, m_sequence));
}

QByteArray MySQLChannel::receive()
{
    QByteArray payload;
    for (;;) {
        fill(4);
        const auto* header = reinterpret_cast<const quint8*>(m_inbox.constData() + m_start);
        // The length is stored lowest byte first: 05 01 00 is 5 + 256 = 261.
        const qsizetype length = header[0] | (header[1] << 8) | (header[2] << 16);
        const quint8 got = header[3];
        if (got != m_sequence)
            throw SQLError::protocolViolation(
                QStringLiteral("packet out of order (got %1, expected %2)").arg(got).arg(m_sequence));
        ++m_sequence;
        // Checked before the body is fetched, so an oversized payload is refused without buffering
        // that packet.
        if (payload.size() + length > maxPayload)
            throw SQLError::protocolViolation(QStringLiteral("packet larger than 1 GiB"));
        // The count includes the header, as m_start still points at it. This call may move the
        // inbox, so `header` must not be used afterwards.
        fill(length + 4);
        if (payload.isEmpty() && length < MySQLFraming::maxChunk) {
            payload = m_inbox.sliced(m_start + 4, length);
            m_start += length + 4;
            return payload;
        }
        payload.append(m_inbox.constData() + m_start + 4, length);
        m_start += length + 4;
        // A full chunk means that more follows, so a payload of exactly maxChunk bytes ends with
        // an empty packet.
        if (length < MySQLFraming::maxChunk)
            return payload;
    }
}

void MySQLChannel::fill(qsizetype count)
{
    if (unconsumed() >= count)
        return;
    // Consumed bytes go only when more must come, so a burst of small packets is parsed in place.
    if (m_start > 0) {
        const qsizetype left = unconsumed();
        std::memmove(m_inbox.data(), m_inbox.constData() + m_start, size_t(left));
        m_inbox.truncate(left);
        m_start = 0;
    }
    // Room for the whole packet up front: grown read by read, a 16 MiB body was moved again at each growth.
    if (m_inbox.capacity() < count)
        m_inbox.reserve(count);
    // May bring in more than `count`; the surplus stays for the next packet.
    while (m_inbox.size() < count)
        m_inbox.append(m_transport.readAvailable());
}

} // namespace quon
