/*
 * Builds the client's messages and cuts the server's byte stream back into messages. The
 * PostgresFrontend functions return complete frames, ready to write. On the way in,
 * PostgresFrameBuffer collects bytes through append() and gives out whole messages through next(),
 * with a separate body for a large one. PostgresReader then walks a body with a checked offset;
 * PostgresNoticeFields uses it to read error reports, while PostgresCommandTag splits a tag that
 * is already text.
 */
#include "core/sql/postgres/PostgresMessages.h"

#include "core/sql/SQLError.h"

#include <QtEndian>
#include <cstring>

namespace quon {

namespace {

constexpr quint32 largestMessage = 1073741824; // 1 GiB, the length field's bound
// 4 MiB: a larger message moves to a body of its own once this much of it has arrived.
constexpr qsizetype largeMessage = 4 << 20;

void appendInt32(QByteArray& out, qint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

QString postgresTypeLetter(char type)
{
    // Through unsigned char, so that byte 0xE9 becomes U+00E9; a signed char would be extended to
    // U+FFE9.
    return QString(QChar(char16_t(static_cast<unsigned char>(type))));
}

namespace PostgresFrontend {

QByteArray message(std::optional<char> type, const QByteArray& body)
{
    Q_ASSERT(body.size() <= maximumBody);
    QByteArray out;
    out.reserve(body.size() + 5);
    if (type)
        out.append(*type);
    // The length counts its own four bytes but not the type: a body of 10 bytes gives 14, and 15
    // bytes in all with a type.
    appendInt32(out, qint32(body.size() + 4));
    out.append(body);
    return out;
}

QByteArray startup(const QList<std::pair<QByteArray, QByteArray>>& parameters)
{
    QByteArray body;
    // 3 * 65536 + 0: the major version in the upper half, the minor in the lower.
    appendInt32(body, 196608);
    for (const auto& [name, value] : parameters) {
        body.append(name).append('\0');
        body.append(value).append('\0');
    }
    // An empty name ends the parameter list.
    body.append('\0');
    return message(std::nullopt, body);
}

QByteArray sslRequest()
{
    QByteArray body;
    // Stands where a start-up message has its protocol version; the server tells the two apart by
    // this number.
    appendInt32(body, 80877103);
    return message(std::nullopt, body);
}

QByteArray cancelRequest(qint32 processID, const QByteArray& secretKey)
{
    QByteArray body;
    appendInt32(body, 80877102);
    appendInt32(body, processID);
    body.append(secretKey);
    return message(std::nullopt, body);
}

QByteArray password(const QByteArray& text)
{
    return message('p', text + '\0');
}

QByteArray saslInitialResponse(const QByteArray& mechanism, const QByteArray& data)
{
    QByteArray body = mechanism + '\0';
    appendInt32(body, qint32(data.size()));
    body.append(data);
    return message('p', body);
}

QByteArray saslResponse(const QByteArray& data)
{
    return message('p', data);
}

QByteArray query(const QByteArray& sql)
{
    // Framed in place: a copy of a long script would double its memory.
    QByteArray out;
    out.reserve(sql.size() + 6);
    out.append('Q');
    // The length covers itself, the text and the zero byte: "SELECT 1" with 8 bytes gives 13, in a
    // message of 14.
    appendInt32(out, qint32(sql.size() + 5));
    out.append(sql).append('\0');
    return out;
}

QByteArray copyFail()
{
    return message('f', QByteArrayLiteral("Quondeck does not support COPY FROM STDIN") + '\0');
}

QByteArray terminate()
{
    return message('X', {});
}

} // namespace PostgresFrontend

// A large message is received straight into a body of its final size:
// a buffer that grows to hold it would take twice its size at times.
void PostgresFrameBuffer::startLarge(char type, qsizetype bodySize)
{
    m_large = PostgresMessage {type, QByteArray(bodySize, Qt::Uninitialized)};
    // m_filled is still 0 here, so pending() counts m_bytes alone, and 5 of those bytes are the
    // header. next() calls this only for an incomplete message, so what has arrived fits the new
    // body and clearing the buffer loses nothing.
    m_filled = pending() - 5;
    std::memcpy(m_large->body.data(), m_bytes.constData() + m_offset + 5, size_t(m_filled));
    m_bytes.clear();
    m_offset = 0;
}

void PostgresFrameBuffer::append(const QByteArray& bytes)
{
    qsizetype taken = 0;
    if (m_large) {
        // Whatever exceeds the large body belongs to the next message: with 1000 bytes missing and
        // 1500 received, 500 go on to m_bytes.
        taken = std::min(bytes.size(), m_large->body.size() - m_filled);
        std::memcpy(m_large->body.data() + m_filled, bytes.constData(), size_t(taken));
        m_filled += taken;
        if (taken == bytes.size())
            return;
    }
    // Consumed bytes are dropped only when they make up at least half the buffer, so no more is
    // moved than is dropped: with 6000 of 10000 consumed, 4000 move.
    if (m_offset > 0 && 2 * m_offset >= m_bytes.size()) {
        m_bytes.remove(0, m_offset);
        m_offset = 0;
    }
    m_bytes.append(QByteArrayView(bytes).sliced(taken));
}

std::optional<PostgresMessage> PostgresFrameBuffer::next()
{
    // The large message goes out first, as m_bytes holds only what came after it.
    if (m_large) {
        if (m_filled < m_large->body.size())
            return std::nullopt;
        // Reset so that pending() stops counting the body handed out.
        m_filled = 0;
        return std::exchange(m_large, std::nullopt);
    }
    if (pending() < 5)
        return std::nullopt;
    const char* at = m_bytes.constData() + m_offset;
    const char type = at[0];
    const quint32 length = qFromBigEndian<quint32>(at + 1);
    // A length below 4 would not even cover itself and would make the body size negative.
    if (length < 4 || length > largestMessage)
        throw SQLError::protocolViolation(
            u"message '" + postgresTypeLetter(type) + u"' claims " + QString::number(length) + u" bytes");
    // Adds the type byte, which the length leaves out: a length of 5 means 6 bytes in all and a
    // body of one.
    const qsizetype size = qsizetype(length) + 1;
    if (pending() < size) {
        // Only once much of it came: a claim alone commits no memory.
        if (size > largeMessage && pending() >= largeMessage)
            startLarge(type, size - 5);
        return std::nullopt;
    }
    PostgresMessage message {type, QByteArray(at + 5, qsizetype(length) - 4)};
    m_offset += qsizetype(length) + 1;
    if (m_offset == m_bytes.size()) {
        m_bytes.resize(0);
        m_offset = 0;
    }
    return message;
}

SQLError PostgresReader::shortError(char type)
{
    return SQLError::protocolViolation(u"message '" + postgresTypeLetter(type) + u"' is shorter than its fields");
}

qint16 PostgresReader::int16()
{
    return qFromBigEndian<qint16>(view(2).data());
}

qint32 PostgresReader::int32()
{
    return qFromBigEndian<qint32>(view(4).data());
}

QByteArray PostgresReader::cString()
{
    // A text without its zero byte is refused, not returned cut short. Two zero bytes in a row
    // yield an empty text.
    const qsizetype zero = m_body.indexOf('\0', m_offset);
    if (zero < 0)
        throw shortError(m_type);
    QByteArray text = m_body.sliced(m_offset, zero - m_offset);
    m_offset = zero + 1;
    return text;
}

QByteArrayView PostgresReader::view(qsizetype count)
{
    // A negative count must fail as well: -1 would pass the upper bound and move the offset back.
    if (count < 0 || count > remaining())
        throw shortError(m_type);
    const QByteArrayView out(m_body.constData() + m_offset, count);
    m_offset += count;
    return out;
}

QByteArray PostgresReader::bytes(qsizetype count)
{
    // Copies, so the result may outlive the body, unlike a view.
    return view(count).toByteArray();
}

QByteArray PostgresReader::rest()
{
    return bytes(remaining());
}

PostgresNoticeFields::PostgresNoticeFields(const QByteArray& body, char type)
{
    PostgresReader reader(body, type);
    // Each field is a code byte and a zero-terminated text; a zero in place of a code ends the
    // list. A body that stops without that zero is refused, even after whole fields.
    for (;;) {
        if (reader.atEnd())
            throw PostgresReader::shortError(type);
        const char code = reader.view(1).front();
        if (code == '\0')
            return;
        const QString value = QString::fromUtf8(reader.cString());
        // A repeated code replaces the earlier value.
        m_fields.insert(code, value);
    }
}

std::optional<QString> PostgresNoticeFields::operator[](char code) const
{
    const auto found = m_fields.constFind(code);
    if (found == m_fields.cend())
        return std::nullopt;
    return *found;
}

// Absent parts are skipped: 'M' with "syntax error" and 'P' with "8" give "syntax error (at
// character 8)".
QString PostgresNoticeFields::text() const
{
    QString out = (*this)['M'].value_or(QStringLiteral("unknown error"));
    if (const auto detail = (*this)['D']; detail && !detail->isEmpty())
        out += u" (" + *detail + u')';
    if (const auto hint = (*this)['H']; hint && !hint->isEmpty())
        out += u" Hint: " + *hint;
    if (const auto position = (*this)['P'])
        out += u" (at character " + *position + u')';
    return out;
}

// "INSERT 0 5" gives the command INSERT and 5 rows; "CREATE TABLE" gives CREATE and no row count,
// as its last word is not a number. A number too large for qint64 also leaves the count empty.
PostgresCommandTag::PostgresCommandTag(const QString& tag)
{
    const QStringList words = tag.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    command = words.front();
    if (words.size() < 2)
        return;
    bool ok = false;
    QString last = words.back();
    // QString::toLongLong takes surrounding blanks too; the tag is split at spaces only.
    if (!last.isEmpty() && !last.front().isSpace() && !last.back().isSpace()) {
        const qint64 value = last.toLongLong(&ok, 10);
        if (ok)
            rows = value;
    }
}

} // namespace quon
