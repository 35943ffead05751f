#include "core/sql/postgres/PostgresChannel.h"

#include "core/sql/SQLError.h"

namespace quon {

PostgresMessage PostgresChannel::next()
{
    for (;;) {
        if (std::optional<PostgresMessage> message = m_frames.next()) {
            if (message->type == 'S')
                noteParameter(message->body);
            return std::move(*message);
        }
        m_frames.append(m_transport->readAvailable());
    }
}

void PostgresChannel::noteParameter(const QByteArray& body)
{
    // A malformed one is the reader's to refuse; here it is only not noted.
    try {
        PostgresReader reader(body, 'S');
        if (reader.cString() != "standard_conforming_strings")
            return;
        m_backslashEscapes.store(reader.cString() == "off", std::memory_order_relaxed);
    } catch (const SQLError&) {
    }
}

} // namespace quon
