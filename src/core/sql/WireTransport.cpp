/*
 * Carries one database connection's bytes: a preamble exchange on the bare socket, then a TLS
 * handshake if the preamble ends in one, then blocking reads and writes. connect() and start()
 * both lead to establish(), which hands out a transport once runPreamble() has ended in a plain or
 * encrypted stream. Reads then drain m_buffer from m_consumed on and call receiveMore() when it
 * runs short, while writes go straight to the socket or through m_tls under m_tlsLock. The set-up
 * works against one deadline; later calls have none, so close() from another thread can end their
 * wait.
 */
#include "core/sql/WireTransport.h"

#include "core/sql/SQLError.h"
#include "core/sql/TLSSession.h"

#include <QScopeGuard>
#include <cstring>

namespace quon {

namespace {

using Clock = std::chrono::steady_clock;

// The most one receive takes, and the most one write hands to TLS at a time.
constexpr qsizetype receiveSize = 262144;
// What the server may send before the stream is set up, or around one TLS record.
constexpr qsizetype preambleLimit = 1 << 20;

// Zero, negative and NaN timeouts all give a deadline of now. The cap of 1e7 seconds, about 115
// days, keeps the cast to clock ticks in range: in nanoseconds it is 1e16, and 64 bits hold about
// 9.2e18.
WireSocket::Deadline deadlineAfter(double seconds)
{
    const double bounded = seconds > 0 ? std::min(seconds, 1e7) : 0;
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(bounded));
}

} // namespace

WireTransport::WireTransport(std::unique_ptr<WireSocket> socket, QString host, std::shared_ptr<WirePreamble> preamble)
    : m_host(std::move(host)), m_socket(std::move(socket)), m_preamble(std::move(preamble))
{
}

// Defined here because the header only declares TLSSession, and unique_ptr needs the complete type
// to delete it.
WireTransport::~WireTransport() = default;

std::unique_ptr<WireTransport> WireTransport::connect(
    const ConnectRequest& request, std::shared_ptr<WirePreamble> preamble, const std::stop_token& stop)
{
    // A port above 65535 is refused, not clamped: that would reach another server.
    if (request.port < 1 || request.port > 65535)
        throw SQLError::connection(u"not a port: " + QString::number(request.port));
    // Fixed once, so the lookup, the connecting, the preamble and the TLS handshake share one
    // allowance instead of each getting the full timeout.
    const WireSocket::Deadline deadline = deadlineAfter(request.timeout);
    auto socket = WireSocket::open(request.host, request.port, request.socketPath, deadline, stop);
    return establish(std::move(socket), request, std::move(preamble), deadline, stop);
}

std::unique_ptr<WireTransport> WireTransport::start(std::unique_ptr<WireSocket> socket, const ConnectRequest& request,
    std::shared_ptr<WirePreamble> preamble, const std::stop_token& stop)
{
    return establish(std::move(socket), request, std::move(preamble), deadlineAfter(request.timeout), stop);
}

std::unique_ptr<WireTransport> WireTransport::establish(std::unique_ptr<WireSocket> socket,
    const ConnectRequest& request, std::shared_ptr<WirePreamble> preamble, WireSocket::Deadline deadline,
    const std::stop_token& stop)
{
    std::unique_ptr<WireTransport> transport(new WireTransport(std::move(socket), request.host, std::move(preamble)));
    {
        WireSocket& ends = *transport->m_socket;
        // Runs on the thread that asks for the stop, or right here if that came earlier, and makes
        // a blocked socket call throw. It refers to the socket, so the inner block destroys it
        // before the transport can leave this method; its destructor waits for a callback still
        // running on another thread.
        const std::stop_callback onStop(stop, [&ends] { ends.end(WireSocket::End::cancelled); });
        transport->runPreamble(request, deadline);
    }
    // A stop may land after the last socket call succeeded. The socket is then ended for good, so
    // the transport must not be handed out.
    if (stop.stop_requested())
        throw SQLError::cancelled();
    return transport;
}

void WireTransport::runPreamble(const ConnectRequest& request, WireSocket::Deadline deadline)
{
    const TLSMode tls = request.tls;
    if (const QByteArray first = m_preamble->start(tls); !first.isEmpty())
        m_socket->send(first, deadline);
    QByteArray received;
    // The first step is asked for with nothing received, so the preamble must accept empty input.
    PreambleStep step = m_preamble->received(received, tls);
    for (;;) {
        switch (step.kind) {
        case PreambleStep::Kind::send:
            // After a send the next reply starts in an empty buffer, whereas needMore leaves the
            // bytes here, so that the preamble sees a partial reply again with the new bytes
            // behind it.
            received.clear();
            m_socket->send(step.bytes, deadline);
            break;
        case PreambleStep::Kind::needMore:
            break;
        case PreambleStep::Kind::fail:
            throw step.failure.value_or(SQLError::protocolViolation(QStringLiteral("the set-up failed")));
        case PreambleStep::Kind::plain:
            // In the other modes the stream stays plain and m_tls stays null, which is what
            // write() and receiveMore() test.
            if (tls == TLSMode::require || tls == TLSMode::verify)
                throw SQLError::connection(ConnectRequest::isThisComputer(request.host)
                        // Servers on this computer often run without TLS, and new connections ask for it.
                        ? QStringLiteral("the server does not offer TLS, and this connection requires it; for a "
                                         "server on this computer, set TLS to \u201CWhen offered\u201D")
                        : QStringLiteral("the server does not offer TLS, and this connection requires it"));
            return;
        case PreambleStep::Kind::tls:
            // These bytes still belong to the plain exchange, so they must leave before the first
            // handshake record.
            if (!step.bytes.isEmpty())
                m_socket->send(step.bytes, deadline);
            startTLS(request, deadline);
            return;
        }
        // Grows by a full receive, then cuts back to what came: with 10 bytes held and 50
        // received, the size goes from 10 to 262154 to 60.
        const qsizetype old = received.size();
        received.resize(old + receiveSize);
        received.resize(old + m_socket->receive(received.data() + old, receiveSize, deadline));
        if (received.size() > preambleLimit)
            throw SQLError::protocolViolation(
                QStringLiteral("the server sent more than 1 MiB before the connection was set up"));
        step = m_preamble->received(received, tls);
    }
}

void WireTransport::startTLS(const ConnectRequest& request, WireSocket::Deadline deadline)
{
    m_tls
        = std::make_unique<TLSSession>(m_host, request.tls, m_preamble->maximumTLSVersion(), request.pinnedFingerprint);
    // The server speaks after our hello: bytes already here were sent before
    // TLS, and taken in they would pass for data that came encrypted.
    if (m_socket->hasPending())
        throw SQLError::protocolViolation(QStringLiteral("the server sent data before the TLS handshake"));
    // Must be set before the first handshake record, since sendRecords() and feedRecords() both go
    // by it.
    m_framing = m_preamble->framesTLS();
    // Keeps this size from here on, because receiveMore() also offers receiveSize bytes of it to
    // the socket.
    m_received.resize(receiveSize);
    // No lock yet: nobody else has the transport before it is ready.
    QByteArray records;
    while (!m_tls->handshake(records)) {
        sendRecords(records, deadline);
        const qsizetype got = m_socket->receive(m_received.data(), receiveSize, deadline);
        feedRecords(m_received.constData(), got);
    }
    // The handshake can finish on our side with records still unsent, and the server needs them to
    // finish its own.
    sendRecords(records, deadline);
    m_encrypted = true;
}

bool WireTransport::isVerified() const
{
    return m_tls && m_tls->isVerified();
}

QByteArray WireTransport::read(qsizetype count)
{
    if (count < 0)
        throw SQLError::protocolViolation(u"cannot read " + QString::number(count) + u" bytes");
    // Nothing is taken until all of `count` is buffered, so if a receive throws, the bytes that
    // had arrived remain readable.
    while (buffered() < count)
        receiveMore();
    return take(count);
}

// If a receive throws midway, the pieces already copied to `out` are consumed and cannot be read
// again.
void WireTransport::readInto(char* out, qsizetype count)
{
    while (count > 0) {
        if (buffered() == 0)
            receiveMore();
        const qsizetype piece = std::min(count, buffered());
        std::memcpy(out, m_buffer.constData() + m_consumed, size_t(piece));
        out += piece;
        count -= piece;
        consume(piece);
    }
}

QByteArray WireTransport::readAvailable()
{
    if (buffered() == 0)
        receiveMore();
    return take(buffered());
}

void WireTransport::write(const QByteArray& bytes)
{
    if (!m_tls) {
        m_socket->send(bytes, std::nullopt);
        return;
    }
    QByteArray records;
    for (qsizetype at = 0; at < bytes.size(); at += receiveSize) {
        // The lock is let go between pieces, so a read can go on meanwhile.
        const std::lock_guard lock(m_tlsLock);
        // Encrypting and sending share one lock because TLS records must reach the server in the
        // order they were made, and a read may send records too. For example, 600000 bytes go as
        // pieces of 262144, 262144 and 75712.
        m_tls->encrypt(bytes.constData() + at, std::min(receiveSize, bytes.size() - at), records);
        sendRecords(records, std::nullopt);
    }
}

void WireTransport::close()
{
    // Takes no m_tlsLock: a write blocked in a send holds it, and this call has to be able to end
    // that write.
    if (!m_closed.exchange(true))
        m_socket->end(WireSocket::End::closed);
}

void WireTransport::receiveMore()
{
    // Read bytes are dropped once they make up half the buffer, so each drop removes at least as
    // many as it keeps. With 100 bytes held, 40 read ones stay and 50 go.
    if (m_consumed > 0 && m_consumed >= m_buffer.size() / 2) {
        m_buffer.remove(0, m_consumed);
        m_consumed = 0;
    }
    if (!m_tls) {
        const qsizetype old = m_buffer.size();
        m_buffer.resize(old + receiveSize);
        qsizetype got = 0;
        // A failed receive must not leave the room it made as if it held data.
        const auto keepReceived = qScopeGuard([&] { m_buffer.resize(old + got); });
        got = m_socket->receive(m_buffer.data() + old, receiveSize, std::nullopt);
        return;
    }
    // Decrypts before it receives, because records fed earlier, even during the handshake, may
    // already hold data. Waiting on the socket first could block although that data is here.
    for (;;) {
        {
            const std::lock_guard lock(m_tlsLock);
            QByteArray records;
            const qsizetype got = m_tls->decrypt(m_buffer, records);
            sendRecords(records, std::nullopt);
            if (got > 0)
                return;
        }
        const qsizetype got = m_socket->receive(m_received.data(), receiveSize, std::nullopt);
        const std::lock_guard lock(m_tlsLock);
        feedRecords(m_received.constData(), got);
    }
}

void WireTransport::feedRecords(const char* data, qsizetype size)
{
    if (!m_framing) {
        m_tls->feed(data, size);
        return;
    }
    m_framed.append(data, size);
    // The start of an unfinished packet stays in m_framed until a later receive completes it, and
    // the limit below bounds that remainder.
    const QByteArray records = m_preamble->unwrapIncoming(m_framed);
    if (m_framed.size() > preambleLimit)
        throw SQLError::protocolViolation(QStringLiteral("the server sent a packet of over 1 MiB around TLS"));
    m_tls->feed(records.constData(), records.size());
}

void WireTransport::sendRecords(QByteArray& records, WireSocket::Deadline deadline)
{
    if (records.isEmpty())
        return;
    if (m_framing)
        m_socket->send(m_preamble->wrapOutgoing(records), deadline);
    else
        m_socket->send(records, deadline);
    // Callers reuse this buffer in loops, so it must be empty after a send or the same records
    // would go out twice.
    records.resize(0);
}

// The caller must have made sure that `count` bytes are buffered. The result is a copy of its own,
// as the buffer's storage is reused.
QByteArray WireTransport::take(qsizetype count)
{
    QByteArray out(m_buffer.constData() + m_consumed, count);
    consume(count);
    return out;
}

void WireTransport::consume(qsizetype count)
{
    m_consumed += count;
    if (m_consumed == m_buffer.size()) {
        m_buffer.resize(0);
        m_consumed = 0;
    }
}

} // namespace quon
