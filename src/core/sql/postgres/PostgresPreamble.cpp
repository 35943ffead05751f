/*
 * Opens a PostgreSQL connection with either the caller's start-up message or an SSLRequest, and
 * turns the server's reply into the next step. `start` must run first: it sets `m_sentStartup`,
 * which tells `received` what kind of reply to expect.
 */
#include "core/sql/postgres/PostgresPreamble.h"

#include "core/sql/postgres/PostgresMessages.h"

namespace quon {

QByteArray PostgresPreamble::start(TLSMode tls)
{
    if (tls == TLSMode::disable && m_startup) {
        m_sentStartup = true;
        return *m_startup;
    }
    return PostgresFrontend::sslRequest();
}

PreambleStep PostgresPreamble::received(const QByteArray& bytes, TLSMode)
{
    if (m_sentStartup) {
        m_early.append(bytes);
        return PreambleStep::plain();
    }
    if (bytes.isEmpty())
        return PreambleStep::needMore();
    // Nothing after the answer is taken: it would pass for part of the encrypted conversation.
    if (bytes.size() > 1)
        return PreambleStep::fail(
            SQLError::protocolViolation(QStringLiteral("the server sent more than one byte in answer to SSLRequest")));
    if (bytes[0] == 'S')
        return PreambleStep::tls();
    // 'N' gives a plain step whatever the TLS mode, since the mode is not consulted here.
    if (bytes[0] == 'N')
        return PreambleStep::plain();
    return PreambleStep::fail(
        SQLError::protocolViolation(u"answer to SSLRequest: " + QString::number(static_cast<unsigned char>(bytes[0]))));
}

} // namespace quon
