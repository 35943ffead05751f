/*
 * Decodes the fields of one SFTP payload by moving a cursor over bytes it does not own. Each read
 * ends in take(), the one place that checks bounds and moves forward. The compound readers call
 * the simple ones in wire order, so a cut payload surfaces as the exception of the first field
 * that runs short.
 */
#include "core/sftp/SFTPReader.h"

#include "core/base/FileName.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPPacket.h"

#include <QtEndian>

namespace quon::sftp {

namespace {

// A count the host announces is not trusted for the size of a reservation.
constexpr qsizetype maxReservedNames = 4096;

} // namespace

QByteArrayView Reader::take(qsizetype count)
{
    // Compares with the bytes left instead of adding count to the position, which a huge count
    // could overflow.
    if (count < 0 || count > m_bytes.size() - m_position)
        throw SFTPError::protocolError(QStringLiteral("Truncated packet."));
    const QByteArrayView bytes = m_bytes.sliced(m_position, count);
    m_position += count;
    return bytes;
}

uint32_t Reader::uint32()
{
    return qFromBigEndian<uint32_t>(take(4).data());
}

uint64_t Reader::uint64()
{
    return qFromBigEndian<uint64_t>(take(8).data());
}

QByteArrayView Reader::data()
{
    const qsizetype start = m_position;
    const uint32_t count = uint32();
    try {
        // A length of 10 with 6 bytes left throws, and the cursor goes back before the four length
        // bytes.
        return take(qsizetype(count));
    } catch (const SFTPError&) {
        m_position = start;
        throw;
    }
}

QString Reader::string()
{
    return QString::fromUtf8(data());
}

QString Reader::name()
{
    const QByteArrayView bytes = data();
    return FileName::decode(bytes.data(), bytes.size());
}

SFTPAttributes Reader::attributes()
{
    SFTPAttributes result;
    const uint32_t flags = uint32();
    if (flags & AttributeFlags::size)
        result.size = uint64();
    if (flags & AttributeFlags::uidGid) {
        result.uid = uint32();
        result.gid = uint32();
    }
    if (flags & AttributeFlags::permissions)
        result.permissions = uint32();
    if (flags & AttributeFlags::times) {
        result.accessTime = uint32();
        result.modifyTime = uint32();
    }
    if (flags & AttributeFlags::extended) {
        const uint32_t pairs = uint32();
        for (uint32_t i = 0; i < pairs; ++i) {
            // The pairs are dropped but must be read: in names() the next entry starts right
            // behind them.
            data();
            data();
        }
    }
    return result;
}

QList<SFTPName> Reader::names()
{
    const uint32_t count = uint32();
    QList<SFTPName> result;
    result.reserve(std::min(qsizetype(count), maxReservedNames));
    for (uint32_t i = 0; i < count; ++i) {
        SFTPName entry;
        entry.name = name();
        entry.longName = string();
        entry.attributes = attributes();
        result.append(std::move(entry));
    }
    return result;
}

Status Reader::status()
{
    Status result;
    // Outside the try: a payload too short for the code still throws.
    result.code = uint32();
    try {
        result.message = string();
    } catch (const SFTPError&) {
    }
    return result;
}

} // namespace quon::sftp
