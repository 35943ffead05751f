#pragma once

#include "core/sql/WirePreamble.h"
#include "support/ToyFrames.h"

namespace quon::test {

// The toy exchange before TLS of the transport tests: an 8-byte request (as
// PostgreSQL's SSLRequest) answered by one byte, "S" to start TLS, "N" to go
// on plain, in every TLS mode.
class RequestPreamble final : public WirePreamble {
public:
    struct Options {
        bool framed = false; // TLS records travel in toy frames
        bool patient = false; // waits for an "S" however much comes before it
        std::optional<TLSVersion> maximum;
    };

    RequestPreamble() = default;
    explicit RequestPreamble(Options options) : m_options(options) { }

    static QByteArray request() { return QByteArray("\x00\x00\x00\x08\x04\xd2\x16\x2f", 8); }

    QByteArray start(TLSMode) override { return request(); }
    PreambleStep received(const QByteArray& bytes, TLSMode) override
    {
        if (bytes.isEmpty() || (m_options.patient && !bytes.endsWith('S')))
            return PreambleStep::needMore();
        if (m_options.patient || bytes == "S")
            return PreambleStep::tls();
        if (bytes == "N")
            return PreambleStep::plain();
        return PreambleStep::fail(SQLError::protocolViolation(QStringLiteral("not an answer to the TLS request")));
    }
    bool framesTLS() const override { return m_options.framed; }
    QByteArray wrapOutgoing(const QByteArray& records) override { return toyFrames(records); }
    QByteArray unwrapIncoming(QByteArray& received) override { return takeToyFrames(received); }
    std::optional<TLSVersion> maximumTLSVersion() const override { return m_options.maximum; }

private:
    Options m_options;
};

} // namespace quon::test
