#pragma once

#include "core/sql/ConnectRequest.h"
#include "core/sql/LoginTransport.h"
#include "core/sql/WirePreamble.h"
#include "core/sql/WireSocket.h"

#include <QByteArray>
#include <QString>
#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>

namespace quon {

class TLSSession;

// The byte stream under every network database connection: TCP, or the Unix
// socket of a tunnel, with the driver's plain exchange before TLS and then
// TLS as the request's mode asks. Calls block (run them on sqlPool()); one
// read and one write may run at once, and close() may come from any thread.
// Failures are SQLError values.
class WireTransport final : public LoginTransport {
public:
    // Connects as `request` says (host and port or `socketPath`, `tls`,
    // `timeout` for all of the set-up, `pinnedFingerprint`), running
    // `preamble` until the stream is plain or encrypted. A stop throws
    // `cancelled`; a failure leaves no socket behind.
    static std::unique_ptr<WireTransport> connect(
        const ConnectRequest& request, std::shared_ptr<WirePreamble> preamble, const std::stop_token& stop = {});
    // The same set-up on a socket already connected.
    static std::unique_ptr<WireTransport> start(std::unique_ptr<WireSocket> socket, const ConnectRequest& request,
        std::shared_ptr<WirePreamble> preamble, const std::stop_token& stop = {});

    ~WireTransport() override;
    WireTransport(const WireTransport&) = delete;
    WireTransport& operator=(const WireTransport&) = delete;

    // Exactly `count` bytes, waiting for as many as it takes.
    QByteArray read(qsizetype count);
    // The same into `out`, copied as they come: no buffer of its own per call.
    void readInto(char* out, qsizetype count);
    // Everything received and not yet read, or else the next bytes that arrive.
    QByteArray readAvailable();
    void write(const QByteArray& bytes);
    // Ends every call, now and later, but a read of bytes already received;
    // idempotent. The descriptor stays open until the transport is destroyed.
    void close() override;

    const QString& host() const { return m_host; }
    bool isEncrypted() const override { return m_encrypted; }
    bool isVerified() const override;

private:
    WireTransport(std::unique_ptr<WireSocket> socket, QString host, std::shared_ptr<WirePreamble> preamble);
    static std::unique_ptr<WireTransport> establish(std::unique_ptr<WireSocket> socket, const ConnectRequest& request,
        std::shared_ptr<WirePreamble> preamble, WireSocket::Deadline deadline, const std::stop_token& stop);

    void runPreamble(const ConnectRequest& request, WireSocket::Deadline deadline);
    void startTLS(const ConnectRequest& request, WireSocket::Deadline deadline);
    // Receives once more into the buffer; for TLS, until some data came.
    void receiveMore();
    // Hands received records to TLS, unwrapped when the preamble frames them.
    void feedRecords(const char* data, qsizetype size);
    // Sends records, wrapped when the preamble frames them; under m_tlsLock.
    void sendRecords(QByteArray& records, WireSocket::Deadline deadline);
    qsizetype buffered() const { return m_buffer.size() - m_consumed; }
    QByteArray take(qsizetype count);
    void consume(qsizetype count);

    const QString m_host;
    std::unique_ptr<WireSocket> m_socket;
    std::shared_ptr<WirePreamble> m_preamble;
    std::unique_ptr<TLSSession> m_tls;
    std::mutex m_tlsLock; // each TLS call and the sending of what it made; never a receive
    bool m_encrypted = false;
    bool m_framing = false;
    std::atomic<bool> m_closed = false;
    QByteArray m_framed; // received bytes not yet unwrapped into records
    QByteArray m_received; // room for what one receive of records brings
    QByteArray m_buffer; // data received and not yet read, from m_consumed on
    qsizetype m_consumed = 0;
};

} // namespace quon
