#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace quon {

// One message of the PostgreSQL protocol 3.0: its type letter and the bytes
// after its length.
struct PostgresMessage {
    char type = 0;
    QByteArray body;
};

// The messages the client sends. All integers are big-endian; texts are UTF-8.
namespace PostgresFrontend {

// The largest body a message can carry: its length counts itself and must fit 31 bits.
inline constexpr qsizetype maximumBody = 2147483643;

// The framed message: `type` (none for the start-up messages), the length, the body.
QByteArray message(std::optional<char> type, const QByteArray& body);
// Protocol 3.0 and the parameters in order; the caller keeps NULs out of them.
QByteArray startup(const QList<std::pair<QByteArray, QByteArray>>& parameters);
QByteArray sslRequest();
QByteArray cancelRequest(qint32 processID, const QByteArray& secretKey);
// A 'p' message: the text and a zero byte (cleartext password, MD5 answer).
QByteArray password(const QByteArray& text);
QByteArray saslInitialResponse(const QByteArray& mechanism, const QByteArray& data);
QByteArray saslResponse(const QByteArray& data);
// The caller checks the size against `maximumBody` and keeps NULs out.
QByteArray query(const QByteArray& sql);
QByteArray copyFail();
QByteArray terminate();

} // namespace PostgresFrontend

// Received bytes not yet cut into messages; consumed from the front.
class PostgresFrameBuffer {
public:
    void append(const QByteArray& bytes);
    // The next whole message, or none while it has not all arrived. A length
    // below 4 or above 1 GiB is a protocol violation, found before the body arrives.
    std::optional<PostgresMessage> next();
    // Bytes received and not yet returned.
    qsizetype pending() const { return m_bytes.size() - m_offset + m_filled; }

private:
    void startLarge(char type, qsizetype bodySize);

    QByteArray m_bytes;
    qsizetype m_offset = 0;
    std::optional<PostgresMessage> m_large; // a large message still arriving
    qsizetype m_filled = 0; // of m_large's body
};

// The fields of one message body, read without ever passing its end.
class PostgresReader {
public:
    PostgresReader(const QByteArray& body, char type) : m_body(body), m_type(type) { }

    qint16 int16();
    qint32 int32();
    // The bytes up to the next zero byte, which is consumed.
    QByteArray cString();
    // `count` bytes, or the short error when fewer remain.
    QByteArray bytes(qsizetype count);
    // A view of `count` bytes, valid while the body lives.
    QByteArrayView view(qsizetype count);
    QByteArray rest();
    bool atEnd() const { return m_offset >= m_body.size(); }
    qsizetype remaining() const { return m_body.size() - m_offset; }

    // The error for a body too short for its fields.
    static class SQLError shortError(char type);

private:
    const QByteArray& m_body;
    char m_type;
    qsizetype m_offset = 0;
};

// The fields of an ErrorResponse or NoticeResponse.
class PostgresNoticeFields {
public:
    PostgresNoticeFields() = default;
    // Parses the body of an 'E' or 'N' message of `type`.
    PostgresNoticeFields(const QByteArray& body, char type);

    // The text of a field; none when absent.
    std::optional<QString> operator[](char code) const;
    // The message, its detail, hint and position on one line.
    QString text() const;

private:
    QHash<char, QString> m_fields;
};

// What a CommandComplete tag says.
struct PostgresCommandTag {
    QString command; // the first word; empty when the tag has none
    std::optional<qint64> rows; // the last word of two or more, when a number

    explicit PostgresCommandTag(const QString& tag);
};

// The type letter of a message as error texts show it: the character of the byte's value.
QString postgresTypeLetter(char type);

} // namespace quon
