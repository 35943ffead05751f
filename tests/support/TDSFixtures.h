/*
 * Builds TDS server replies as byte strings and takes logged packets apart. Small helpers write
 * little-endian integers and counted UTF-16 text, and token builders join these into errors,
 * environment changes, column descriptions and rows. packet and packets wrap such a stream in
 * headers; takePayloads and messages undo that. Token builders return bare tokens, which need
 * packets before they go on the wire, while preloginAnswer and loginReply return whole packets.
 */
#pragma once

#include "core/sql/SQLValue.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>

// Bytes of the TDS protocol as a SQL Server sends them, laid out after
// MS-TDS here and not through the client's own code, for the scripted peer
// and the driver's tests.
namespace quon::test::tds {

constexpr qsizetype headerSize = 8;
constexpr quint8 reply = 0x04;
constexpr quint8 prelogin = 0x12;

// The argument is swapped in place and its two bytes are copied, so the result is the same on any
// host: le16(0x0102) gives 02 01.
inline QByteArray le16(quint16 v)
{
    return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 2);
}
inline QByteArray le32(quint32 v)
{
    return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 4);
}
inline QByteArray le64(quint64 v)
{
    return QByteArray(reinterpret_cast<const char*>(&(v = qToLittleEndian(v))), 8);
}
inline QByteArray ucs2(const QString& s)
{
    QByteArray out;
    for (const QChar c : s)
        out += le16(c.unicode());
    return out;
}
// The one-byte count is in UTF-16 code units, not bytes: "hi" gives 02 68 00 69 00. It can count
// at most 255 units.
inline QByteArray bVarchar(const QString& s)
{
    return char(s.size()) + ucs2(s);
}
inline QByteArray usVarchar(const QString& s)
{
    return le16(quint16(s.size())) + ucs2(s);
}

// One packet; `last` sets the end-of-message bit.
inline QByteArray packet(quint8 type, const QByteArray& payload, bool last = true)
{
    // The length includes the header and is sent high byte first, unlike the integers within
    // tokens: a payload of 13 bytes gives 00 15. It has 16 bits, so a payload may have at most
    // 65527 bytes.
    const auto length = quint16(payload.size() + headerSize);
    const char header[headerSize]
        = {char(type), char(last ? 1 : 0), char(length >> 8), char(length & 0xFF), 0, 0, 1, 0};
    return QByteArray(header, headerSize) + payload;
}

// A message in packets of at most `size` bytes.
inline QByteArray packets(quint8 type, const QByteArray& payload, qsizetype size = 4096)
{
    // Room for payload in each packet: 5000 bytes at the default size go out as 4088 and 912. size
    // must exceed headerSize, or the loop would not advance.
    const qsizetype piece = size - headerSize;
    QByteArray out;
    qsizetype at = 0;
    // Runs at least once, so an empty payload still makes one packet.
    do {
        out += packet(type, payload.mid(at, piece), at + piece >= payload.size());
        at += piece;
    } while (at < payload.size());
    return out;
}

// The payloads of the whole packets at the front of `bytes`, taken out of it.
inline QByteArray takePayloads(QByteArray& bytes)
{
    QByteArray out;
    qsizetype at = 0;
    while (bytes.size() - at >= headerSize) {
        const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        // A packet not yet whole stays in bytes for a later call, as does one whose length is too
        // small to cover its header.
        if (length < headerSize || bytes.size() - at < length)
            break;
        out += bytes.mid(at + headerSize, length - headerSize);
        at += length;
    }
    bytes.remove(0, at);
    return out;
}

// The messages of a client's log, each its packets' payloads joined, with its type.
struct Message {
    quint8 type;
    QByteArray payload;
};
inline QList<Message> messages(const QByteArray& log)
{
    QList<Message> out;
    // True while the last message still waits for a packet with the end-of-message bit; the next
    // packet then adds to it instead of starting a new one.
    bool open = false;
    for (qsizetype at = 0; log.size() - at >= headerSize;) {
        const qsizetype length = qFromBigEndian<quint16>(log.constData() + at + 2);
        if (!open)
            out.append(Message {quint8(log[at]), {}});
        out.last().payload += log.mid(at + headerSize, length - headerSize);
        open = !(log[at + 1] & 1);
        at += std::max(length, headerSize);
    }
    return out;
}

// A PRELOGIN answer: VERSION 16.0.2000 then ENCRYPTION.
inline QByteArray preloginAnswer(quint8 encryption)
{
    // Each option entry holds a type, a big-endian offset and a length. The table takes 5 + 5 + 1
    // = 11 bytes, so VERSION starts at 000b with 6 bytes, and ENCRYPTION at 0011, which is 17,
    // with the one byte appended below.
    const QByteArray payload = QByteArray::fromHex("00000b0006"
                                                   "0100110001"
                                                   "ff"
                                                   "100007d00000")
        + char(encryption);
    return packet(reply, payload);
}

// A client may rely on count only if status has the 0x10 bit, as in everyTypeRows.
inline QByteArray done(quint16 status = 0, quint64 count = 0, quint8 token = 0xFD)
{
    return char(token) + le16(status) + le16(0xC1) + le64(count);
}

inline QByteArray message(
    quint8 token, qint32 number, const QString& text, quint8 state = 1, quint8 severity = 16, qint32 line = 1)
{
    // The length sent in front covers this body alone. With the text "x" it is 4 + 1 + 1 + 4 + 9 +
    // 1 + 4 = 24, where 9 is "peer" with its count.
    const QByteArray body = le32(quint32(number)) + char(state) + char(severity) + usVarchar(text)
        + bVarchar(QStringLiteral("peer")) + bVarchar(QString()) + le32(quint32(line));
    return char(token) + le16(quint16(body.size())) + body;
}
inline QByteArray error(qint32 number, const QString& text, quint8 severity = 16)
{
    return message(0xAA, number, text, 1, severity);
}
inline QByteArray info(const QString& text)
{
    return message(0xAB, 5701, text, 2, 0);
}

// Both values must bring their own length in front; the default old value is a lone zero length.
inline QByteArray envChange(quint8 type, const QByteArray& newValue, const QByteArray& oldValue = QByteArray(1, 0))
{
    const QByteArray body = char(type) + newValue + oldValue;
    return char(0xE3) + le16(quint16(body.size())) + body;
}
inline QByteArray databaseChange(const QString& name)
{
    return envChange(1, bVarchar(name), bVarchar(QStringLiteral("master")));
}
inline QByteArray packetSizeChange(const QString& text)
{
    return envChange(4, bVarchar(text), bVarchar(QStringLiteral("4096")));
}
inline QByteArray beginTransaction(quint64 descriptor)
{
    return envChange(8, char(8) + le64(descriptor));
}
// The descriptor is the old value here and the new value is empty, the reverse of
// beginTransaction.
inline QByteArray commitTransaction(quint64 descriptor)
{
    return envChange(9, QByteArray(1, 0), char(8) + le64(descriptor));
}

inline QByteArray loginAck(quint32 version = 0x74000004)
{
    QByteArray body = QByteArray(1, 1);
    // The version goes out high byte first, 74 00 00 04 by default, where the other integers in
    // tokens are little-endian.
    body.append(char(version >> 24)).append(char(version >> 16)).append(char(version >> 8)).append(char(version));
    body += bVarchar(QStringLiteral("Microsoft SQL Server")) + QByteArray::fromHex("10000000");
    return char(0xAD) + le16(quint16(body.size())) + body;
}

// The reply to a good login: database, packet size, acknowledgement.
inline QByteArray loginReply(const QString& packetSize = QStringLiteral("4096"))
{
    return packets(
        reply, databaseChange(QStringLiteral("master")) + packetSizeChange(packetSize) + loginAck() + done());
}

// One COLMETADATA column: its TYPE_INFO (type byte first) and its name.
inline QByteArray column(const QByteArray& typeInfo, const QString& name, quint32 userType = 0)
{
    return le32(userType) + le16(0x0009) + typeInfo + bVarchar(name);
}
inline QByteArray columns(const QList<QByteArray>& each)
{
    QByteArray out = char(0x81) + le16(quint16(each.size()));
    for (const QByteArray& c : each)
        out += c;
    return out;
}
inline QByteArray row(const QList<QByteArray>& values)
{
    QByteArray out(1, char(0xD1));
    for (const QByteArray& v : values)
        out += v;
    return out;
}

// Common TYPE_INFOs, and a Latin collation.
inline QByteArray latin1General()
{
    return QByteArray::fromHex("0904d00034");
}
inline QByteArray intN(quint8 size = 4)
{
    // Starts from a QByteArray so that + joins bytes; two chars would be added as numbers.
    return QByteArray(1, 0x26) + char(size);
}
// maxLength is in bytes, two for each code unit; 0xFFFF marks a column whose values are framed by
// plp.
inline QByteArray nvarchar(quint16 maxLength)
{
    return char(0xE7) + le16(maxLength) + latin1General();
}
inline QByteArray varbinaryMax()
{
    return char(0xA5) + le16(0xFFFF);
}
// A PLP value in chunks of the given sizes.
inline QByteArray plp(const QByteArray& data, qsizetype chunk)
{
    // The total length, then chunks with their own lengths, then a zero length. Four bytes in
    // chunks of 2 give the lengths 4, 2, 2, 0, and empty data gives 0, 0. chunk must be above
    // zero.
    QByteArray out = le64(quint64(data.size()));
    for (qsizetype at = 0; at < data.size(); at += chunk)
        out += le32(quint32(std::min(chunk, data.size() - at))) + data.mid(at, chunk);
    return out + le32(0);
}

// A column of each way of framing a value, with a value, its type's name and the value it reads as.
struct TypedValue {
    QByteArray typeInfo;
    // Includes the length prefix where the type has one: intN has it, the fixed int (38) does not.
    QByteArray value;
    QString typeName;
    SQLValue expected;
};
inline QList<TypedValue> everyType()
{
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    const auto text = [](const char* s) { return SQLValue::text(QString::fromUtf8(s)); };
    // How some values come out: money sends its high half first, and 0x2710 is 10000
    // ten-thousandths, 1.0000. The days 81460b are 738945 after 0001-01-01, which is 2024-03-01.
    // datetimeoffset holds UTC: 10000000 units of 100 ns make 00:00:01, shown an hour later for
    // its offset of 60 minutes. One datetime tick is 1/300 second, cut to .003. The first three
    // groups of a uniqueidentifier are little-endian. The text value has a 16-byte pointer and 8
    // more bytes before its length.
    return {
        {intN(8), hex("080100000000000000"), QStringLiteral("bigint"), SQLValue::integer(1)},
        {hex("38"), hex("07000000"), QStringLiteral("int"), SQLValue::integer(7)},
        {hex("6801"), hex("0100"), QStringLiteral("bit"), SQLValue::boolean(false)},
        {hex("6d08"), hex("08000000000000f03f"), QStringLiteral("float"), SQLValue::real(1.0)},
        {hex("6a110a02"),
            hex("1101"
                "05000000000000000000000000000000"),
            QStringLiteral("decimal"), text("0.05")},
        {hex("6e08"), hex("080000000010270000"), QStringLiteral("money"), text("1.0000")},
        {hex("2b07"),
            hex("0a"
                "8096980000"
                "81460b"
                "3c00"),
            QStringLiteral("datetimeoffset"), text("2024-03-01 01:00:01.0000000 +01:00")},
        {hex("2a03"),
            hex("07"
                "01000000"
                "81460b"),
            QStringLiteral("datetime2"), text("2024-03-01 00:00:00.001")},
        {hex("28"),
            hex("03"
                "81460b"),
            QStringLiteral("date"), text("2024-03-01")},
        {hex("3d"), hex("0000000001000000"), QStringLiteral("datetime"), text("1900-01-01 00:00:00.003")},
        {hex("2410"), hex("10000102030405060708090a0b0c0d0e0f"), QStringLiteral("uniqueidentifier"),
            text("03020100-0504-0706-0809-0A0B0C0D0E0F")},
        {nvarchar(80), le16(4) + ucs2(QStringLiteral("hi")), QStringLiteral("nvarchar"), text("hi")},
        {nvarchar(0xFFFF), plp(ucs2(QStringLiteral("long text")), 6), QStringLiteral("nvarchar"), text("long text")},
        {hex("a7ffff") + latin1General(), plp("caf\xe9", 2), QStringLiteral("varchar"), text("caf\u00e9")},
        {varbinaryMax(), plp(QByteArray(100, 'b'), 40), QStringLiteral("varbinary"),
            SQLValue::bytes(QByteArray(100, 'b'))},
        {hex("af0200") + hex("190400d000"), le16(2) + hex("c0e0"), QStringLiteral("char"), text("\u0410\u0430")},
        {hex("23ffffff7f") + latin1General() + hex("01") + usVarchar(QStringLiteral("t")),
            hex("10") + QByteArray(24, 'p') + le32(2) + "hi", QStringLiteral("text"), text("hi")},
        {hex("62ffff0000"), le32(6) + hex("380007000000"), QStringLiteral("sql_variant"), text("7")},
        {nvarchar(80), le16(0xFFFF), QStringLiteral("nvarchar"), SQLValue()},
    };
}

// COLMETADATA, one ROW and one NBCROW of everyType(), the second all NULL, and DONE.
inline QByteArray everyTypeRows()
{
    QList<QByteArray> each;
    QByteArray row(1, char(0xD1));
    for (const TypedValue& typed : everyType()) {
        each << column(typed.typeInfo, typed.typeName);
        row += typed.value;
    }
    // NBCROW carries one bit for each column, rounded up to whole bytes: 19 columns take (19 + 7)
    // / 8 = 3. A set bit means NULL, so no values follow.
    const qsizetype count = each.size();
    const QByteArray nulls = char(0xD2) + QByteArray((count + 7) / 8, char(0xFF));
    return columns(each) + row + nulls + done(0x10, 2);
}

} // namespace quon::test::tds
