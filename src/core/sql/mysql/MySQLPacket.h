#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

namespace quon {

// Capability bits of the MySQL client/server protocol that this client deals with.
namespace MySQLCapability {
constexpr quint32 longPassword = 0x1;
constexpr quint32 longFlag = 0x4;
constexpr quint32 connectWithDB = 0x8;
constexpr quint32 protocol41 = 0x200;
constexpr quint32 ssl = 0x800;
constexpr quint32 transactions = 0x2000;
constexpr quint32 secureConnection = 0x8000;
constexpr quint32 multiStatements = 0x10000;
constexpr quint32 multiResults = 0x20000;
constexpr quint32 pluginAuth = 0x80000;
constexpr quint32 pluginAuthLenencData = 0x200000;
constexpr quint32 deprecateEOF = 0x1000000;
// What the client always asks for; no compression, local files, attributes or state tracking.
constexpr quint32 asked = longPassword | longFlag | protocol41 | transactions | secureConnection | multiStatements
    | multiResults | pluginAuth | pluginAuthLenencData | deprecateEOF;
} // namespace MySQLCapability

// Server status bits the client reads.
namespace MySQLStatus {
constexpr quint16 moreResultsExist = 0x0008;
constexpr quint16 noBackslashEscapes = 0x0200;
} // namespace MySQLStatus

// The packet framing: a 3-byte little-endian length, a sequence number, the
// payload; payloads of 0xFFFFFF bytes or more continue in further packets.
namespace MySQLFraming {
constexpr qsizetype maxChunk = 0xFFFFFF;

struct Packet {
    QByteArray payload;
    quint8 sequence = 0;
    qsizetype consumed = 0;
};

// `payload` framed, each packet numbered from `sequence`, which moves past them.
QByteArray packets(QByteArrayView payload, quint8& sequence);
// The first whole packet of `bytes`, unjoined; none until all of it is there.
std::optional<Packet> splitPacket(QByteArrayView bytes);
} // namespace MySQLFraming

// Reads the protocol's integers and strings from one payload; running out of
// bytes, or a length where none may be, throws SQLError::protocolViolation.
class MySQLReader {
public:
    explicit MySQLReader(QByteArrayView bytes, qsizetype position = 0) : m_bytes(bytes), m_position(position) { }

    quint8 u8();
    quint64 uint(int width);
    void skip(qsizetype count);
    QByteArrayView bytes(qsizetype count);
    QByteArrayView nulTerminated();
    quint64 lenenc();
    std::optional<QByteArrayView> lenencBytesOrNull();
    QByteArrayView rest();

    qsizetype remaining() const { return m_bytes.size() - m_position; }
    bool atEnd() const { return remaining() <= 0; }
    // The next byte, if any, without taking it.
    std::optional<quint8> peek() const;

private:
    // The first byte of a length-encoded integer taken; none for NULL (0xFB).
    std::optional<quint64> lenencOrNull();
    [[noreturn]] static void endsEarly(const QString& what);

    QByteArrayView m_bytes;
    qsizetype m_position;
};

// Appends the protocol's encodings.
class MySQLWriter {
public:
    void uint(quint64 value, int width);
    void lenenc(quint64 value);
    void append(QByteArrayView bytes) { m_bytes.append(bytes); }
    void nulTerminated(QByteArrayView bytes);
    const QByteArray& bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Text of the protocol: UTF-8, with bad sequences replaced.
QString mysqlText(QByteArrayView bytes);

// The OK packet (marker 0x00, or 0xFE where it ends rows).
struct MySQLOK {
    quint64 affectedRows = 0;
    quint64 lastInsertID = 0;
    quint16 status = 0;
    quint16 warnings = 0;
    QString info;

    static MySQLOK parse(QByteArrayView payload);
    friend bool operator==(const MySQLOK&, const MySQLOK&) = default;
};

class SQLError;

// The ERR packet; thrown by the driver as an answer that leaves the connection usable.
struct MySQLServerError {
    quint16 code = 0;
    std::optional<QString> sqlState;
    QString message;

    static MySQLServerError parse(QByteArrayView payload);
    // `cancelled` for 1317 (KILL QUERY), else `server` with "code/state".
    SQLError asSQLError() const;
    friend bool operator==(const MySQLServerError&, const MySQLServerError&) = default;
};

} // namespace quon
