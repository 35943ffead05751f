#pragma once

#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLResult.h"
#include "core/sql/tds/TDSBuffer.h"
#include "core/sql/tds/TDSTokens.h"

#include <QByteArray>
#include <functional>
#include <optional>

namespace quon {

class WireTransport;

// The header bytes of a packet the stream reads on.
struct TDSPacketHeader {
    quint8 type = 0;
    quint8 status = 0;
};

// One reply message's packets joined into a buffer, handed out as whole
// tokens; more packets are fetched whenever a token is incomplete.
class TDSResponseStream {
public:
    // The most one token may need buffered: past it the batch fails rather
    // than read on (a long value, a huge chunk, a message without end).
    static constexpr qint64 tokenLimit = qint64(256) << 20;

    // Reads the next packet, its payload appended to the buffer it is given.
    using Source = std::function<TDSPacketHeader(TDSBuffer&)>;
    explicit TDSResponseStream(Source source) : m_source(std::move(source)) { }
    // Packets read from the transport, one at a time.
    static Source packetsOf(WireTransport& transport);

    // The next token, or none once the reply message has ended.
    std::optional<TDSToken> next(TDSTokenParser& parser, bool decodeRows);
    // Lets the next call read a further message from the server.
    void expectAnotherMessage() { m_ended = false; }

private:
    void fetch(qint64 upTo);
    void compact();

    Source m_source;
    TDSBuffer m_buffer;
    qint64 m_offset = 0;
    bool m_ended = false;
};

// Turns one batch's tokens into its results: one per row set, per counted
// statement and per group of messages.
class TDSResultCollector {
public:
    explicit TDSResultCollector(int rowLimit) : m_rowLimit(std::max(rowLimit, 0)) { }

    void consume(const TDSToken& token);
    // Whether the open row set still takes rows, so that the next row is worth decoding.
    bool wantsRows() const { return !m_current || (m_current->rows.size() < m_rowLimit && m_bytesLeft > 0); }
    bool attentionAcknowledged() const { return m_attentionAcknowledged; }
    // The reply's server errors as one, or none.
    std::optional<SQLError> error() const;
    // Never empty.
    QList<SQLResult> finish();

private:
    void closeCurrent();
    void appendMessagesOnly(std::optional<qint64> affected);

    int m_rowLimit;
    // Value bytes still kept in this reply: a row that would pass them is
    // dropped whole, as past the row limit.
    qint64 m_bytesLeft = SQLConnection::keptValueBytes;
    QList<SQLResult> m_results;
    std::optional<SQLResult> m_current;
    QStringList m_messages;
    QList<TDSMessage> m_errors;
    bool m_attentionAcknowledged = false;
};

} // namespace quon
