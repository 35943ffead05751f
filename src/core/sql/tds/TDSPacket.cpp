/*
 * Cuts outgoing messages into packets, and reads received bytes back as numbers and text. The
 * length in a packet header is big-endian, while the numbers and text in the payload are
 * little-endian. The reader checks the remaining bytes through need() before it moves its offset,
 * so whoever catches TDSNeedMore can extend the buffer and repeat the read from the same place.
 */
#include "core/sql/tds/TDSPacket.h"

#include "core/sql/SQLError.h"

#include <QtEndian>

namespace quon {

QByteArray TDSPacket::split(TDSPacketType type, QByteArrayView payload, int size)
{
    const qsizetype piece = std::max(size, 512) - headerSize;
    // Only an upper bound for the reservation: at size 4096 a piece is 4088 bytes, and a payload
    // of exactly 4088 counts as two here but goes out as one packet.
    const qsizetype packets = payload.size() / piece + 1;
    QByteArray out;
    out.reserve(payload.size() + packets * headerSize);
    // Wraps from 255 to 0 in long messages.
    quint8 id = 1;
    for (qsizetype at = 0;; at += piece, ++id) {
        const qsizetype count = std::min(piece, payload.size() - at);
        // An empty payload still makes one packet, a bare header marked as the last, and a payload
        // that fills its final packet exactly is not followed by an empty one.
        const bool last = at + piece >= payload.size();
        const qsizetype length = count + headerSize;
        const char header[headerSize]
            = {char(type), char(last ? endOfMessage : 0), char(length >> 8), char(length & 0xFF), 0, 0, char(id), 0};
        out.append(header, headerSize);
        out.append(payload.data() + at, count);
        if (last)
            return out;
    }
}

std::optional<int> TDSPacket::length(QByteArrayView bytes)
{
    if (bytes.size() < headerSize)
        return std::nullopt;
    // The value counts the header's own 8 bytes, and may be smaller than 8 in bad input, so
    // callers check it before subtracting.
    return qFromBigEndian<quint16>(bytes.data() + 2);
}

void TDSReader::need(qint64 count) const
{
    if (count < 0)
        throw SQLError::protocolViolation(u"negative length " + QString::number(count));
    // `upTo` is a position, not a shortage: 8 bytes wanted at offset 10 ask for a buffer of 18.
    if (left() < count)
        throw TDSNeedMore {offset + count};
}

void TDSReader::skip(qint64 count)
{
    need(count);
    offset += count;
}

QByteArrayView TDSReader::take(qint64 count)
{
    need(count);
    // The view points into the buffer and is good only as long as those bytes stay where they are.
    const QByteArrayView out = bytes.sliced(offset, count);
    offset += count;
    return out;
}

quint8 TDSReader::u8()
{
    need(1);
    return quint8(bytes[offset++]);
}

quint16 TDSReader::u16()
{
    need(2);
    const auto value = qFromLittleEndian<quint16>(at());
    offset += 2;
    return value;
}

quint32 TDSReader::u32()
{
    need(4);
    const auto value = qFromLittleEndian<quint32>(at());
    offset += 4;
    return value;
}

quint64 TDSReader::u64()
{
    need(8);
    const auto value = qFromLittleEndian<quint64>(at());
    offset += 8;
    return value;
}

QString TDSReader::ucs2(qint64 count)
{
    return TDSText::ucs2(take(2 * count));
}

QString TDSReader::bVarchar()
{
    // u8() has already moved past the count when the text turns out incomplete. Without going
    // back, the retry would take the first byte of the text for the count.
    const qint64 start = offset;
    const quint8 count = u8();
    try {
        return ucs2(count);
    } catch (const TDSNeedMore&) {
        offset = start;
        throw;
    }
}

QString TDSReader::usVarchar()
{
    const qint64 start = offset;
    const quint16 count = u16();
    try {
        return ucs2(count);
    } catch (const TDSNeedMore&) {
        offset = start;
        throw;
    }
}

QByteArray TDSText::ucs2Bytes(QStringView text)
{
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    auto* to = reinterpret_cast<uchar*>(out.data());
    for (const QChar c : text) {
        *to++ = uchar(c.unicode() & 0xFF);
        *to++ = uchar(c.unicode() >> 8);
    }
    return out;
}

QString TDSText::ucs2(QByteArrayView bytes)
{
    const qsizetype units = bytes.size() / 2;
    QString out(units, Qt::Uninitialized);
    QChar* to = out.data();
    const auto* from = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i)
        to[i] = QChar(char16_t(from[2 * i] | (from[2 * i + 1] << 8)));
    // Unpaired surrogates become U+FFFD, as a UTF-16 decoder with repair does.
    for (qsizetype i = 0; i < units; ++i) {
        // A valid pair is skipped whole, so its low half is not seen as unpaired. A high surrogate
        // in the last unit has no partner and is replaced.
        if (to[i].isHighSurrogate() && i + 1 < units && to[i + 1].isLowSurrogate())
            ++i;
        else if (to[i].isSurrogate())
            to[i] = QChar::ReplacementCharacter;
    }
    return out;
}

} // namespace quon
