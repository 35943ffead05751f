#pragma once

#include "core/sql/WireTransport.h"
#include "core/sql/postgres/PostgresMessages.h"

#include <atomic>
#include <memory>

namespace quon {

// The message stream of one connection over its transport; its only reader.
class PostgresChannel {
public:
    explicit PostgresChannel(std::unique_ptr<WireTransport> transport) : m_transport(std::move(transport)) { }

    // Bytes that arrived before the channel took over.
    void appendEarly(const QByteArray& bytes) { m_frames.append(bytes); }
    // The next message, reading as long as it takes. Notes the string mode
    // from every ParameterStatus on the way, at login and during queries.
    PostgresMessage next();
    void write(const QByteArray& bytes) { m_transport->write(bytes); }

    WireTransport& transport() { return *m_transport; }
    // Whether '…' literals read backslash escapes: standard_conforming_strings is off.
    bool backslashEscapes() const { return m_backslashEscapes.load(std::memory_order_relaxed); }

private:
    void noteParameter(const QByteArray& body);

    std::unique_ptr<WireTransport> m_transport;
    PostgresFrameBuffer m_frames;
    std::atomic<bool> m_backslashEscapes = false;
};

} // namespace quon
