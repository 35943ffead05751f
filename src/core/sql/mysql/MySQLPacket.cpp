/*
 * Packs and unpacks the bytes of MySQL's client/server protocol. Outgoing data is encoded by
 * MySQLWriter and cut into numbered frames by packets(); incoming bytes go through splitPacket(),
 * and the payload it returns is read front to back by a MySQLReader. The reader keeps a single
 * position and checks what remains before it takes bytes, so a payload that is too short ends in a
 * thrown SQLError, not in a read past its end. The parsers for OK and ERR packets are short
 * sequences of such reads and depend on their order.
 */
#include "core/sql/mysql/MySQLPacket.h"

#include "core/sql/SQLError.h"

namespace quon {

namespace MySQLFraming {

QByteArray packets(QByteArrayView payload, quint8& sequence)
{
    QByteArray out;
    out.reserve(payload.size() + 4 * (payload.size() / maxChunk + 1));
    qsizetype at = 0;
    for (;;) {
        const qsizetype chunk = std::min(payload.size() - at, maxChunk);
        // Five payload bytes at sequence 1 get the header 05 00 00 01. The number wraps from 255
        // to 0 by its type.
        const char header[4]
            = {char(chunk & 0xFF), char((chunk >> 8) & 0xFF), char((chunk >> 16) & 0xFF), char(sequence++)};
        out.append(header, 4);
        out.append(payload.data() + at, chunk);
        at += chunk;
        // Only a chunk below maxChunk ends the payload. One of exactly 0xFFFFFF bytes is therefore
        // followed by a frame of length 0, and an empty payload still gives one bare header.
        if (chunk < maxChunk)
            return out;
    }
}

std::optional<Packet> splitPacket(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    const auto* header = reinterpret_cast<const quint8*>(bytes.data());
    const qsizetype length = header[0] | (header[1] << 8) | (header[2] << 16);
    if (bytes.size() - 4 < length)
        return std::nullopt;
    // The length on the wire leaves out the four header bytes, so `consumed` adds them back for a
    // caller stepping to the next packet.
    return Packet {bytes.sliced(4, length).toByteArray(), header[3], length + 4};
}

} // namespace MySQLFraming

void MySQLReader::endsEarly(const QString& what)
{
    throw SQLError::protocolViolation(u"packet ends early (reading " + what + u')');
}

std::optional<quint8> MySQLReader::peek() const
{
    if (atEnd())
        return std::nullopt;
    return quint8(m_bytes[m_position]);
}

quint8 MySQLReader::u8()
{
    if (remaining() < 1)
        endsEarly(QStringLiteral("u8"));
    return quint8(m_bytes[m_position++]);
}

quint64 MySQLReader::uint(int width)
{
    if (remaining() < width)
        endsEarly(u"int" + QString::number(8 * width));
    // Lowest byte first: 10 27 read with width 2 gives 0x2710, which is 10000. The position moves
    // only after the whole integer is read.
    quint64 value = 0;
    for (int i = 0; i < width; ++i)
        value |= quint64(quint8(m_bytes[m_position + i])) << (8 * i);
    m_position += width;
    return value;
}

void MySQLReader::skip(qsizetype count)
{
    if (count < 0 || remaining() < count)
        endsEarly(u"skip " + QString::number(count));
    m_position += count;
}

QByteArrayView MySQLReader::bytes(qsizetype count)
{
    if (count < 0 || remaining() < count)
        endsEarly(QString::number(count) + u" bytes");
    // A view into the payload, not a copy: it is valid only while the bytes given to the
    // constructor live.
    const QByteArrayView out = m_bytes.sliced(m_position, count);
    m_position += count;
    return out;
}

QByteArrayView MySQLReader::nulTerminated()
{
    // A reader may start beyond the end, as at position 1 of an empty payload; the clamp keeps
    // sliced() in range then.
    const QByteArrayView tail = m_bytes.sliced(std::min(m_position, m_bytes.size()));
    const qsizetype nul = tail.indexOf('\0');
    // Without a terminator the string runs to the end of the payload, and this is not an error.
    if (nul < 0) {
        m_position = m_bytes.size();
        return tail;
    }
    m_position += nul + 1;
    return tail.first(nul);
}

QByteArrayView MySQLReader::rest()
{
    const QByteArrayView tail = m_bytes.sliced(std::min(m_position, m_bytes.size()));
    m_position = m_bytes.size();
    return tail;
}

std::optional<quint64> MySQLReader::lenencOrNull()
{
    // Up to 0xFA the first byte is the value itself; above that it is NULL, an error or the width
    // of what follows. FC 2C 01 gives 300.
    const quint8 first = u8();
    switch (first) {
    case 0xFB:
        return std::nullopt;
    case 0xFC:
        return uint(2);
    case 0xFD:
        return uint(3);
    case 0xFE:
        return uint(8);
    case 0xFF:
        throw SQLError::protocolViolation(QStringLiteral("0xFF where a length was expected"));
    default:
        return first;
    }
}

quint64 MySQLReader::lenenc()
{
    const std::optional<quint64> value = lenencOrNull();
    if (!value)
        throw SQLError::protocolViolation(QStringLiteral("NULL where a length was expected"));
    return *value;
}

std::optional<QByteArrayView> MySQLReader::lenencBytesOrNull()
{
    const std::optional<quint64> length = lenencOrNull();
    if (!length)
        return std::nullopt;
    // Unsigned on both sides: 2^63 and above must not turn into a negative size.
    if (*length > quint64(std::max<qsizetype>(remaining(), 0)))
        endsEarly(u"string of " + QString::number(*length));
    return bytes(qsizetype(*length));
}

void MySQLWriter::uint(quint64 value, int width)
{
    for (int i = 0; i < width; ++i)
        m_bytes.append(char((value >> (8 * i)) & 0xFF));
}

void MySQLWriter::lenenc(quint64 value)
{
    // 251 (0xFB) would read as NULL, so one byte carries 250 at most.
    if (value <= 250) {
        uint(value, 1);
    } else if (value <= 0xFFFF) {
        // The smallest value to come here, 251, is written as FC FB 00.
        m_bytes.append(char(0xFC));
        uint(value, 2);
    } else if (value <= 0xFFFFFF) {
        m_bytes.append(char(0xFD));
        uint(value, 3);
    } else {
        m_bytes.append(char(0xFE));
        uint(value, 8);
    }
}

void MySQLWriter::nulTerminated(QByteArrayView bytes)
{
    m_bytes.append(bytes);
    m_bytes.append('\0');
}

QString mysqlText(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes);
}

MySQLOK MySQLOK::parse(QByteArrayView payload)
{
    // Position 1 skips the marker byte, which is not checked here; the caller must already know
    // the packet's kind.
    MySQLReader reader(payload, 1);
    MySQLOK ok;
    ok.affectedRows = reader.lenenc();
    ok.lastInsertID = reader.lenenc();
    // Status and warnings may be missing from the end and then stay 0, but a single leftover byte
    // throws.
    if (!reader.atEnd())
        ok.status = quint16(reader.uint(2));
    if (!reader.atEnd())
        ok.warnings = quint16(reader.uint(2));
    ok.info = mysqlText(reader.rest());
    return ok;
}

MySQLServerError MySQLServerError::parse(QByteArrayView payload)
{
    MySQLReader reader(payload, 1);
    MySQLServerError error;
    error.code = quint16(reader.uint(2));
    // The state needs "#" and five characters, hence more than 5 bytes left. FF 15 04 "#28000"
    // gives code 1045 and state 28000; without the "#" the text all belongs to the message.
    if (reader.peek() == quint8('#') && reader.remaining() > 5) {
        reader.skip(1);
        error.sqlState = mysqlText(reader.bytes(5));
    }
    error.message = mysqlText(reader.rest());
    return error;
}

SQLError MySQLServerError::asSQLError() const
{
    if (code == 1317)
        return SQLError::cancelled();
    QString codeText = QString::number(code);
    if (sqlState)
        codeText += u'/' + *sqlState;
    return SQLError::server(message, codeText);
}

} // namespace quon
