#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace quon {

// The packet types this client writes, and the one it takes as a reply.
enum class TDSPacketType : quint8 {
    sqlBatch = 0x01,
    tabularResult = 0x04,
    attention = 0x06,
    login7 = 0x10,
    prelogin = 0x12,
};

namespace TDSPacket {

constexpr qsizetype headerSize = 8;
constexpr quint8 endOfMessage = 0x01;

// The message cut into packets of at most `size` bytes (at least 512), back to back.
QByteArray split(TDSPacketType type, QByteArrayView payload, int size);
// The Length field of a header at the start of `bytes`; none when shorter than a header.
std::optional<int> length(QByteArrayView bytes);

} // namespace TDSPacket

// Thrown by a read that ran past the buffer: the buffer must reach `upTo`
// bytes (from its first byte) before the read can succeed. Never reaches the
// user: the response stream catches it and fetches more packets.
struct TDSNeedMore {
    qint64 upTo;
};

// A cursor over a received buffer: little-endian reads that throw TDSNeedMore
// and leave the offset alone when the buffer ends early.
struct TDSReader {
    QByteArrayView bytes;
    qint64 offset = 0;

    // Throws TDSNeedMore unless `count` bytes remain; a negative count is a protocol violation.
    void need(qint64 count) const;
    void skip(qint64 count);
    // The next `count` bytes, in place.
    QByteArrayView take(qint64 count);
    quint8 u8();
    quint16 u16();
    quint32 u32();
    quint64 u64();
    qint32 i32() { return qint32(u32()); }
    // `count` UTF-16 code units.
    QString ucs2(qint64 count);
    // A 1-byte unit count, then the units.
    QString bVarchar();
    // A 2-byte unit count, then the units.
    QString usVarchar();

    qint64 left() const { return bytes.size() - offset; }
    const uchar* at() const { return reinterpret_cast<const uchar*>(bytes.data()) + offset; }
};

// UTF-16 little-endian, the text of every TDS string.
namespace TDSText {

QByteArray ucs2Bytes(QStringView text);
// An odd last byte is dropped; an unpaired surrogate reads as U+FFFD.
QString ucs2(QByteArrayView bytes);

} // namespace TDSText

} // namespace quon
