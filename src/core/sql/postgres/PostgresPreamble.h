#pragma once

#include "core/sql/WirePreamble.h"

#include <QByteArray>
#include <optional>

namespace quon {

// The exchange before TLS: the SSLRequest and its one-byte answer, or with
// TLS off the start-up message at once.
class PostgresPreamble final : public WirePreamble {
public:
    // `startup` is sent at once when TLS is off; none for a cancel connection.
    explicit PostgresPreamble(std::optional<QByteArray> startup) : m_startup(std::move(startup)) { }

    QByteArray start(TLSMode tls) override;
    PreambleStep received(const QByteArray& bytes, TLSMode tls) override;

    bool sentStartupMessage() const { return m_sentStartup; }
    // The server's first bytes after an immediate start-up message, which
    // the transport hands over with the preamble's step.
    const QByteArray& early() const { return m_early; }

private:
    std::optional<QByteArray> m_startup;
    QByteArray m_early;
    bool m_sentStartup = false;
};

} // namespace quon
