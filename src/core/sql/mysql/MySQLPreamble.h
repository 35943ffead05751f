#pragma once

#include "core/sql/WirePreamble.h"
#include "core/sql/mysql/MySQLGreeting.h"

#include <optional>

namespace quon {

// The plain start of a MySQL connection: the server's greeting, the
// capabilities both sides keep, and the SSL request that switches to TLS.
class MySQLPreamble final : public WirePreamble {
public:
    explicit MySQLPreamble(std::optional<QString> database) : m_database(std::move(database)) { }

    QByteArray start(TLSMode) override { return {}; }
    PreambleStep received(const QByteArray& bytes, TLSMode tls) override;

    const std::optional<MySQLGreeting>& greeting() const { return m_greeting; }
    // The capability set in force, as the SSL request and the login send it.
    quint32 capabilities() const { return m_capabilities; }
    // The sequence number of the client's next packet.
    quint8 nextSequence() const { return m_nextSequence; }

    // The first 32 bytes of the SSL request and of the login: capabilities,
    // the largest packet, character set utf8mb4, zeros.
    static QByteArray clientHeader(quint32 capabilities);

private:
    std::optional<QString> m_database;
    std::optional<MySQLGreeting> m_greeting;
    quint32 m_capabilities = 0;
    quint8 m_nextSequence = 1;
};

} // namespace quon
