/*
 * Turns the packets of a response into tokens, and the tokens into results. packetsOf() supplies
 * payloads to the stream's buffer; next() has the parser read one token at the current offset and,
 * when the buffer ends too early, fetches more and parses that token again from its start. The
 * collector takes the tokens in order, with at most one result set open at a time, and gathers
 * messages until a result takes them. finish() hands over the results and empties the list, so it
 * belongs after the last token.
 */
#include "core/sql/tds/TDSResponse.h"

#include "core/sql/WireTransport.h"
#include "core/sql/tds/TDSPacket.h"

namespace quon {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype keptCapacity = 1 << 20;
constexpr qint64 compactAfter = 65536;
constexpr qint64 readAhead = 32768;

QString headerText(QByteArrayView header)
{
    QStringList numbers;
    for (const char c : header)
        numbers << QString::number(quint8(c));
    return u'[' + numbers.join(u", "_s) + u']';
}

// What a row's texts and bytes keep in memory.
qint64 keptBytesOf(const QList<SQLValue>& row)
{
    qint64 size = 0;
    for (const SQLValue& value : row) {
        // Other kinds of value count as nothing, so a row of numbers takes nothing from the byte
        // budget; "abc" counts 6.
        if (const auto* text = std::get_if<QString>(&value.payload()))
            size += text->size() * qint64(sizeof(QChar));
        else if (const auto* bytes = std::get_if<QByteArray>(&value.payload()))
            size += bytes->size();
    }
    return size;
}

} // namespace

// The returned function holds a reference, so the transport must outlive it.
TDSResponseStream::Source TDSResponseStream::packetsOf(WireTransport& transport)
{
    // Each payload goes straight from the transport into the stream's buffer.
    return [&transport](TDSBuffer& into) {
        char header[TDSPacket::headerSize];
        transport.readInto(header, TDSPacket::headerSize);
        const int length = *TDSPacket::length({header, TDSPacket::headerSize});
        // Exactly 8 is allowed and adds no payload; less would ask for a negative number of bytes.
        if (length < TDSPacket::headerSize)
            throw SQLError::protocolViolation(u"packet header " + headerText({header, TDSPacket::headerSize}));
        into.appendFrom(
            length - TDSPacket::headerSize, [&](char* to) { transport.readInto(to, length - TDSPacket::headerSize); });
        return TDSPacketHeader {quint8(header[0]), quint8(header[1])};
    };
}

std::optional<TDSToken> TDSResponseStream::next(TDSTokenParser& parser, bool decodeRows)
{
    for (;;) {
        if (m_ended && m_offset == m_buffer.size())
            return std::nullopt;
        // The reader works on a copy of the offset, and m_offset moves only after a whole token.
        // The view is taken anew each round because fetching changes the buffer.
        TDSReader reader {m_buffer.view(), m_offset};
        try {
            TDSToken token = parser.parse(reader, decodeRows);
            m_offset = reader.offset;
            compact();
            return token;
        } catch (const TDSNeedMore& more) {
            if (m_ended)
                throw SQLError::protocolViolation(m_offset == m_buffer.size()
                        ? u"read past the end of the response"_s
                        : u"the response ended in the middle of a token"_s);
            fetch(more.upTo);
        }
    }
}

void TDSResponseStream::fetch(qint64 upTo)
{
    // Refuses an oversized token from the length it announces, before its bytes are read.
    if (upTo - m_offset > tokenLimit)
        throw SQLError::unsupported(u"a value larger than 256 MiB"_s);
    const qint64 size = m_buffer.size();
    // Read at least as much again as is still unparsed, so that a long token
    // is parsed a logarithmic number of times, and a token cut at a packet's
    // end waits for several packets, not one, as each wait costs a throw;
    // never past the token limit.
    const qint64 unparsed = size - m_offset;
    // 10000 unparsed bytes ask for 32768 more, 100000 for another 100000. With nothing unparsed,
    // one byte is enough, so the first token of a packet is not held up for packets the server may
    // not have sent yet.
    const qint64 ahead = unparsed > 0 ? std::max(unparsed, readAhead) : 1;
    const qint64 target = std::max(upTo, std::min(size + ahead, m_offset + tokenLimit));
    do {
        const TDSPacketHeader packet = m_source(m_buffer);
        if (packet.type != quint8(TDSPacketType::tabularResult))
            throw SQLError::protocolViolation(QString::asprintf("response packet of type 0x%02X", packet.type));
        m_ended = packet.status & TDSPacket::endOfMessage;
        // Leaves room for one packet beyond the limit, as a 16-bit length keeps a payload below
        // 65536 bytes.
        if (m_buffer.size() - m_offset > tokenLimit + 65536)
            throw SQLError::unsupported(u"a value larger than 256 MiB"_s);
    } while (m_buffer.size() < target && !m_ended);
}

void TDSResponseStream::compact()
{
    if (m_offset == m_buffer.size()) {
        m_buffer.clear(m_buffer.capacity() > keptCapacity);
        m_offset = 0;
    } else if (m_offset > compactAfter && m_offset > m_buffer.size() / 2) {
        // Moves the rest only when more than half the buffer is used up, so fewer bytes are copied
        // than dropped: at offset 70000 of 100000, 30000 move, while at 70000 of 200000 nothing
        // does yet.
        m_buffer.removeFront(m_offset);
        m_offset = 0;
    }
}

void TDSResultCollector::consume(const TDSToken& token)
{
    switch (token.kind) {
    case TDSToken::Kind::columnMetadata:
        // New metadata ends the open set even when it has no columns itself; in that case no set
        // is opened, and rows that follow are ignored.
        closeCurrent();
        if (!token.columns.isEmpty()) {
            m_current.emplace();
            for (const TDSColumn& column : token.columns)
                m_current->columns.append(SQLColumn {column.name, column.info.typeName()});
            m_current->rows = SQLRows(int(token.columns.size()));
        }
        break;
    case TDSToken::Kind::row:
        if (!m_current)
            break;
        // The byte budget is not renewed for a new result set, while the row limit applies to each
        // set separately.
        if (token.row && m_current->rows.size() < m_rowLimit && m_bytesLeft > 0) {
            const qint64 size = keptBytesOf(*token.row);
            if (size <= m_bytesLeft) {
                m_bytesLeft -= size;
                m_current->rows.append(*token.row);
                break;
            }
            // Once a row does not fit, later ones are refused too, so the kept rows have no gap:
            // with 100 bytes left, a row of 150 is dropped, and so is a row of 20 after it.
            m_bytesLeft = 0;
        }
        m_current->truncated = true;
        break;
    case TDSToken::Kind::done: {
        // The order of the tests matters. An acknowledged cancel only sets its flag and leaves an
        // open set to finish(). An open set is closed without using the row count. Only with no
        // set open does a valid count, other than a procedure's, become a result of its own;
        // failing that, waiting messages get one. The unsigned count is capped so that it cannot
        // turn negative.
        const TDSDone& done = token.done;
        if (done.status & TDSDone::attentionAcknowledged)
            m_attentionAcknowledged = true;
        else if (m_current)
            closeCurrent();
        else if ((done.status & TDSDone::countValid) && done.kind != TDSDone::Kind::proc)
            appendMessagesOnly(qint64(std::min<quint64>(done.rowCount, quint64(std::numeric_limits<qint64>::max()))));
        else if (!m_messages.isEmpty())
            appendMessagesOnly(std::nullopt);
        break;
    }
    case TDSToken::Kind::error:
        // Errors are gathered and not thrown, so the rest of the response can still be consumed.
        m_errors.append(token.message);
        break;
    case TDSToken::Kind::info:
        m_messages.append(token.message.text);
        break;
    default:
        break;
    }
}

void TDSResultCollector::closeCurrent()
{
    if (!m_current)
        return;
    // Takes the messages and leaves the list empty, so none shows up in two results.
    m_current->messages = std::exchange(m_messages, {});
    m_results.append(std::move(*m_current));
    // Moving out of the optional does not empty it; without the reset, later rows would go into a
    // set already handed over.
    m_current.reset();
}

void TDSResultCollector::appendMessagesOnly(std::optional<qint64> affected)
{
    SQLResult result;
    result.affectedRows = affected;
    result.messages = std::exchange(m_messages, {});
    m_results.append(std::move(result));
}

std::optional<SQLError> TDSResultCollector::error() const
{
    if (m_errors.isEmpty())
        return std::nullopt;
    QStringList texts;
    for (const TDSMessage& message : m_errors)
        texts << message.text;
    // The texts of all errors are joined by line breaks, but the code is that of the first.
    return SQLError::server(texts.join(u'\n'), m_errors.first().code());
}

QList<SQLResult> TDSResultCollector::finish()
{
    closeCurrent();
    // The list returned is never empty: a response without results gives one that carries just the
    // messages, if there are any.
    if (m_results.isEmpty()) {
        appendMessagesOnly(std::nullopt);
        return std::exchange(m_results, {});
    }
    // Messages that came after the last result have none of their own to go with, so they join
    // that one.
    m_results.last().messages += std::exchange(m_messages, {});
    return std::exchange(m_results, {});
}

} // namespace quon
