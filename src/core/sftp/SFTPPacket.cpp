/*
 * Encodes outgoing SFTP messages and checks the length of incoming frames. A Packet sets four
 * bytes aside for the length, then appends fields in call order through chainable writers; frame()
 * fills in the length last, when the size is known.
 */
#include "core/sftp/SFTPPacket.h"

#include "core/base/FileName.h"
#include "core/sftp/SFTPAttributes.h"
#include "core/sftp/SFTPError.h"

#include <QtEndian>

namespace quon::sftp {

uint32_t frameLength(const char header[4])
{
    const uint32_t length = qFromBigEndian<uint32_t>(header);
    if (length == 0 || length > maxFrameLength)
        throw SFTPError::protocolError(QStringLiteral("Packet of %1 bytes.").arg(length));
    return length;
}

Packet::Packet(PacketType type, uint32_t id, qsizetype capacity)
{
    // Nine bytes precede the fields: four of length, one of type, four of id.
    m_bytes.reserve(capacity + 9);
    m_bytes.append(4, '\0');
    m_bytes.append(char(type));
    uint32(id);
}

Packet Packet::init()
{
    Packet packet;
    packet.m_bytes.append(4, '\0');
    packet.m_bytes.append(char(PacketType::init));
    packet.uint32(3);
    return packet;
}

Packet& Packet::uint32(uint32_t value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    m_bytes.append(bytes, 4);
    return *this;
}

Packet& Packet::uint64(uint64_t value)
{
    char bytes[8];
    qToBigEndian(value, bytes);
    m_bytes.append(bytes, 8);
    return *this;
}

Packet& Packet::string(const QString& text)
{
    return data(FileName::encode(text));
}

Packet& Packet::data(QByteArrayView bytes)
{
    uint32(uint32_t(bytes.size()));
    m_bytes.append(bytes.data(), bytes.size());
    return *this;
}

Packet& Packet::attributes(const SFTPAttributes& attributes)
{
    // Owners go out only as a pair, since one flag covers both ids.
    const bool owners = attributes.uid && attributes.gid;
    uint32_t flags = 0;
    if (attributes.size)
        flags |= AttributeFlags::size;
    if (owners)
        flags |= AttributeFlags::uidGid;
    if (attributes.permissions)
        flags |= AttributeFlags::permissions;
    if (attributes.modifyTime)
        flags |= AttributeFlags::times;
    // The receiver parses by these flags, so the values must follow in this order: size, owners,
    // permissions, times.
    uint32(flags);
    if (attributes.size)
        uint64(*attributes.size);
    if (owners)
        uint32(*attributes.uid).uint32(*attributes.gid);
    if (attributes.permissions)
        uint32(*attributes.permissions);
    // The times are a pair too: a missing access time takes the modify time.
    if (attributes.modifyTime)
        uint32(attributes.accessTime.value_or(*attributes.modifyTime)).uint32(*attributes.modifyTime);
    return *this;
}

QByteArrayView Packet::payload() const
{
    return QByteArrayView(m_bytes).sliced(4);
}

const QByteArray& Packet::frame(qsizetype trailing)
{
    // The length leaves out its own four bytes: a 9-byte buffer with 100 trailing bytes gets 5 +
    // 100 = 105.
    qToBigEndian(uint32_t(m_bytes.size() - 4 + trailing), m_bytes.data());
    return m_bytes;
}

} // namespace quon::sftp
