/*
 * Plays a fixed script of blocking socket steps on a background thread. The step methods only
 * append closures; listen() starts the thread, and serve() runs the closures in order against a
 * fresh Connection, which carries bytes through optional framing and an OpenSSL session working on
 * memory buffers. A PeerEnded thrown by a step ends that connection's script and becomes the
 * failure text, after which the next client is accepted. The script itself is read without a lock,
 * so it has to be complete before listen(), while results and the stop flag are shared under
 * m_mutex.
 */
#include "support/ScriptedPeer.h"

#include "support/TDSFixtures.h"
#include "support/ToyFrames.h"

#include <QFile>
#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace quon::test {

namespace {

// Ends a script early, with why.
struct PeerEnded {
    QString why;
};

// Takes the oldest queued error and clears the rest, so that a later failure on this thread does
// not report a stale one. An error without a reason text is given as its number.
QString openSSLFailure()
{
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char* reason = ERR_reason_error_string(code);
    return QStringLiteral("TLS: ") + (reason ? QString::fromUtf8(reason) : QString::number(code));
}

int versionNumber(const QString& version)
{
    if (version == u"1.1")
        return TLS1_1_VERSION;
    if (version == u"1.2")
        return TLS1_2_VERSION;
    // Any text other than the two above gives TLS 1.3.
    return TLS1_3_VERSION;
}

} // namespace

// One client's state, used by the serving thread. Incoming bytes go from the socket through
// framedIn when they are wrapped, then through the memory BIOs when TLS runs, and end in dataIn.
// It does not own fd: serve() closes that.
struct ScriptedPeer::Connection {
    ScriptedPeer& peer;
    int fd;
    bool framing = false;
    bool inPreloginPackets = false; // during a TDS handshake
    SSL_CTX* context = nullptr;
    SSL* ssl = nullptr;
    QByteArray framedIn;
    QByteArray dataIn; // received and not yet taken by a step

    ~Connection()
    {
        // Both calls accept null, so a connection that never started TLS needs no check. SSL_free
        // also frees the two BIOs given to it.
        SSL_free(ssl);
        SSL_CTX_free(context);
    }

    void rawSend(const QByteArray& bytes)
    {
        // Framing wins over PRELOGIN packets when both are on.
        const QByteArray wire = framing             ? toyFrames(bytes)
            : inPreloginPackets && !bytes.isEmpty() ? tds::packets(tds::prelogin, bytes)
                                                    : bytes;
        // send() may take only part of the bytes. MSG_NOSIGNAL turns a closed client into an error
        // here instead of a SIGPIPE that would end the test program.
        for (qsizetype at = 0; at < wire.size();) {
            const ssize_t sent = ::send(fd, wire.constData() + at, size_t(wire.size() - at), MSG_NOSIGNAL);
            if (sent <= 0)
                throw PeerEnded {QStringLiteral("send: ") + QString::fromUtf8(std::strerror(errno))};
            at += sent;
        }
    }

    // One receive; in frames, the payload of the frames it completed.
    QByteArray rawReceive()
    {
        char buffer[65536];
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            throw PeerEnded {QStringLiteral("the client closed the connection")};
        if (!framing && !inPreloginPackets)
            return QByteArray(buffer, got);
        // A frame or packet still incomplete waits in framedIn for the next call. The result can
        // therefore be empty without the client having closed, and callers loop.
        framedIn.append(buffer, got);
        return framing ? takeToyFrames(framedIn) : tds::takePayloads(framedIn);
    }

    // Drains what OpenSSL has written for the client but nobody has sent yet; a failed read counts
    // as nothing.
    QByteArray pendingRecords()
    {
        BIO* out = SSL_get_wbio(ssl);
        QByteArray records(qsizetype(BIO_ctrl_pending(out)), Qt::Uninitialized);
        if (!records.isEmpty())
            records.resize(std::max(0, BIO_read(out, records.data(), int(records.size()))));
        return records;
    }

    void flush() { rawSend(pendingRecords()); }

    // Blocks for one receive and hands it to OpenSSL. It may bring less than a whole record, so
    // the caller repeats its TLS call afterwards.
    void feed()
    {
        const QByteArray records = rawReceive();
        BIO_write(SSL_get_rbio(ssl), records.constData(), int(records.size()));
    }

    // Returns exactly `count` bytes and leaves the surplus for the next step: if 11 bytes arrived
    // and 8 are asked for, 3 stay in dataIn.
    QByteArray receive(qsizetype count)
    {
        while (dataIn.size() < count) {
            if (!ssl) {
                dataIn += rawReceive();
                continue;
            }
            char buffer[16384];
            size_t got = 0;
            const int result = SSL_read_ex(ssl, buffer, sizeof buffer, &got);
            // A read can also produce records, such as a handshake answer or an alert. They must
            // leave before feed() blocks, or both sides could wait for each other.
            flush();
            if (result == 1)
                dataIn.append(buffer, qsizetype(got));
            else if (SSL_get_error(ssl, result) == SSL_ERROR_WANT_READ)
                feed();
            else
                throw PeerEnded {openSSLFailure()};
        }
        const QByteArray out = dataIn.left(count);
        dataIn.remove(0, count);
        return out;
    }

    void send(const QByteArray& bytes)
    {
        if (!ssl) {
            rawSend(bytes);
            return;
        }
        // SSL_write_ex only fills the memory BIO; flush() puts the records on the socket.
        size_t written = 0;
        if (!bytes.isEmpty() && SSL_write_ex(ssl, bytes.constData(), size_t(bytes.size()), &written) != 1)
            throw PeerEnded {openSSLFailure()};
        flush();
    }

    // Sleeps until the destructor sets m_stopping, then throws so that no later step runs.
    // Unwinding releases the lock before serve() takes it to store the failure.
    void stall()
    {
        std::unique_lock lock(peer.m_mutex);
        peer.m_changed.wait(lock, [this] { return peer.m_stopping; });
        throw PeerEnded {QStringLiteral("stalled")};
    }

    // Ends our side and waits for the client's, so that nothing we sent is cut off by a reset.
    void finish()
    {
        ::shutdown(fd, SHUT_WR);
        char buffer[4096];
        while (::recv(fd, buffer, sizeof buffer, 0) > 0) { }
    }

    // Runs the server's handshake by hand: each round lets OpenSSL consume what came in, sends
    // what it produced, and receives more only when it asks for it.
    void startTLS(const PeerTLS& tls)
    {
        context = SSL_CTX_new(TLS_server_method());
        const int minimum = versionNumber(tls.minimumVersion);
        // Recent OpenSSL releases refuse TLS 1.1 above security level 0, so the level drops only
        // when the script asks for such an old version.
        if (minimum < TLS1_2_VERSION) {
            SSL_CTX_set_security_level(context, 0);
            SSL_CTX_set_cipher_list(context, "DEFAULT:@SECLEVEL=0");
        }
        SSL_CTX_set_min_proto_version(context, minimum);
        SSL_CTX_set_max_proto_version(context, versionNumber(tls.maximumVersion));
        if (SSL_CTX_use_certificate_chain_file(context, QFile::encodeName(tls.certificate).constData()) != 1
            || SSL_CTX_use_PrivateKey_file(context, QFile::encodeName(tls.key).constData(), SSL_FILETYPE_PEM) != 1)
            throw PeerEnded {openSSLFailure()};
        inPreloginPackets = tls.inPreloginPackets;
        ssl = SSL_new(context);
        BIO* in = BIO_new(BIO_s_mem());
        BIO* out = BIO_new(BIO_s_mem());
        // With -1 an empty buffer means "try again" rather than the end of the stream, which is
        // what yields SSL_ERROR_WANT_READ.
        BIO_set_mem_eof_return(in, -1);
        BIO_set_mem_eof_return(out, -1);
        SSL_set_bio(ssl, in, out);
        SSL_set_accept_state(ssl);
        // A client that does not wait for an answer (MySQL's SSL request) sends its hello
        // right behind the request: what came after the last step's bytes starts the handshake.
        if (!dataIn.isEmpty()) {
            BIO_write(in, dataIn.constData(), int(dataIn.size()));
            dataIn.clear();
        }
        qsizetype sent = 0;
        for (;;) {
            const int result = SSL_do_handshake(ssl);
            // Collected and sent before the result is looked at, so that the last flight of a
            // finished handshake and the alert of a failed one both go out.
            QByteArray records = pendingRecords();
            // The limit counts all handshake bytes so far: with a limit of 1000, 900 already sent
            // and 300 pending, 100 more go out before the stall. Reaching the limit exactly does
            // not stall.
            if (tls.stallAfter && sent + records.size() > *tls.stallAfter) {
                rawSend(records.left(*tls.stallAfter - sent));
                stall();
            }
            sent += records.size();
            rawSend(records);
            if (result == 1)
                break;
            if (SSL_get_error(ssl, result) != SSL_ERROR_WANT_READ)
                throw PeerEnded {openSSLFailure()};
            feed();
        }
        // Only the handshake is wrapped in packets; the records after it travel without them.
        inPreloginPackets = false;
        const std::lock_guard lock(peer.m_mutex);
        peer.m_tlsVersion = QString::fromLatin1(SSL_get_version(ssl));
        const char* name = SSL_get_servername(ssl, TLSEXT_NAMETYPE_host_name);
        peer.m_serverName = name ? QString::fromUtf8(name) : QString();
        const QString cipher = QString::fromLatin1(SSL_get_cipher_name(ssl));
        if (!peer.m_ciphers.contains(cipher))
            peer.m_ciphers << cipher;
    }
};

ScriptedPeer::ScriptedPeer() = default;

ScriptedPeer::ScriptedPeer(const QString& socketPath) : m_socketPath(socketPath) { }

// Wakes the thread wherever it blocks: the shutdowns end accept, receive and send, and the
// notification ends stall(). The shutdowns happen under the lock because serve() closes and
// forgets its descriptor under the same lock, so a reused number cannot be hit.
ScriptedPeer::~ScriptedPeer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_connection >= 0)
            ::shutdown(m_connection, SHUT_RDWR);
        if (m_listener >= 0)
            ::shutdown(m_listener, SHUT_RDWR);
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    // Closed only after the join, since the thread accepts on this descriptor until it ends.
    if (m_listener >= 0)
        ::close(m_listener);
}

ScriptedPeer& ScriptedPeer::add(Step step)
{
    m_script.push_back(std::move(step));
    return *this;
}

ScriptedPeer& ScriptedPeer::expect(qsizetype count)
{
    // A client that closes before `count` bytes ends the script, and the partial bytes are not
    // recorded.
    return add([this, count](Connection& c) { record(c.receive(count)); });
}

ScriptedPeer& ScriptedPeer::send(const QByteArray& bytes)
{
    return add([bytes](Connection& c) { c.send(bytes); });
}

ScriptedPeer& ScriptedPeer::sendRepeated(const QByteArray& piece, qsizetype total)
{
    return add([piece, total](Connection& c) {
        // A piece of 4 bytes and a total of 10 give sends of 4, 4 and 2. The piece must not be
        // empty, or `left` would never shrink.
        for (qsizetype left = total; left > 0; left -= piece.size())
            c.send(left >= piece.size() ? piece : piece.left(left));
    });
}

ScriptedPeer& ScriptedPeer::answerRequest(char answer)
{
    return add([this, answer](Connection& c) {
        record(c.receive(8));
        c.send(QByteArray(1, answer));
    });
}

ScriptedPeer& ScriptedPeer::expectTDSMessage()
{
    return add([this](Connection& c) {
        for (;;) {
            const QByteArray header = c.receive(tds::headerSize);
            // The big-endian length at bytes 2 and 3 includes the header: 41 with an 8-byte header
            // leaves 33 to receive. A length shorter than the header counts as no payload.
            const qsizetype length = qFromBigEndian<quint16>(header.constData() + 2);
            record(header + c.receive(std::max<qsizetype>(length - tds::headerSize, 0)));
            // The lowest bit of the status byte marks the last packet of a message.
            if (header[1] & 1)
                return;
        }
    });
}

ScriptedPeer& ScriptedPeer::frame()
{
    // Framing sits below TLS, so a frame() step before startTLS() puts the handshake in frames
    // too.
    return add([](Connection& c) { c.framing = true; });
}

ScriptedPeer& ScriptedPeer::startTLS(const PeerTLS& tls)
{
    return add([tls](Connection& c) { c.startTLS(tls); });
}

ScriptedPeer& ScriptedPeer::sendCutRecord(const QByteArray& bytes)
{
    // Needs an earlier startTLS(). It throws even though all went as planned, so no later step
    // runs and failure() reads "cut a record".
    return add([bytes](Connection& c) {
        size_t written = 0;
        SSL_write_ex(c.ssl, bytes.constData(), size_t(bytes.size()), &written);
        const QByteArray records = c.pendingRecords();
        c.rawSend(records.left(records.size() / 2));
        c.finish();
        throw PeerEnded {QStringLiteral("cut a record")};
    });
}

ScriptedPeer& ScriptedPeer::renegotiate()
{
    return add([](Connection& c) {
        if (SSL_renegotiate(c.ssl) != 1)
            throw PeerEnded {openSSLFailure()};
        SSL_do_handshake(c.ssl); // sends the request; the answer comes with the next read
        c.flush();
        // Reading for data is what makes OpenSSL process the client's handshake messages. The byte
        // taken here is dropped, not recorded.
        c.receive(1); // the client's answer to the request, and then its data
    });
}

ScriptedPeer& ScriptedPeer::stall()
{
    return add([](Connection& c) { c.stall(); });
}

ScriptedPeer& ScriptedPeer::close()
{
    return add([](Connection& c) {
        if (c.ssl) {
            // The close_notify has to be flushed before finish() shuts the sending side.
            SSL_shutdown(c.ssl);
            c.flush();
        }
        c.finish();
    });
}

void ScriptedPeer::listen()
{
    if (m_socketPath.isEmpty()) {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        // The port is left at 0, so the system picks a free one and getsockname() reads it back.
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the scripted peer could not bind");
        m_port = ntohs(address.sin_port);
    } else {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_socketPath);
        std::memcpy(address.sun_path, path.constData(), size_t(std::min<qsizetype>(path.size(), 100)));
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("the scripted peer could not bind its socket");
    }
    if (::listen(m_listener, 16) != 0)
        throw std::runtime_error("the scripted peer could not listen");
    // Started last: the thread finds a listening socket, and a client may connect as soon as
    // listen() returns.
    m_thread = std::thread([this] { serve(); });
}

void ScriptedPeer::serve()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR)
            continue;
        {
            const std::lock_guard lock(m_mutex);
            // A client accepted during the stop is closed here, because the destructor never saw
            // its descriptor in m_connection.
            if (fd < 0 || m_stopping) {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            m_connection = fd;
        }
        {
            // This block frees the TLS state before the descriptor is closed below.
            Connection connection {*this, fd};
            try {
                for (const Step& step : m_script)
                    step(connection);
            } catch (const PeerEnded& ended) {
                const std::lock_guard lock(m_mutex);
                m_failure = ended.why;
            }
        }
        {
            const std::lock_guard lock(m_mutex);
            m_connection = -1;
            ::close(fd);
            // Scripts that failed count too.
            ++m_scriptsRun;
        }
        m_changed.notify_all();
    }
}

void ScriptedPeer::record(const QByteArray& bytes)
{
    const std::lock_guard lock(m_mutex);
    m_received += bytes;
}

// The count is a total since listen(), not a number of further scripts: after one has ended,
// waiting for 1 returns at once and waiting for 2 needs another connection. Returns false on a
// timeout.
bool ScriptedPeer::waitForScripts(int count, int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(
        lock, std::chrono::milliseconds(milliseconds), [this, count] { return m_scriptsRun >= count; });
}

// Like the getters below, returns a copy made under the lock, as the serving thread may be
// changing the original.
QByteArray ScriptedPeer::received() const
{
    const std::lock_guard lock(m_mutex);
    return m_received;
}

QString ScriptedPeer::failure() const
{
    const std::lock_guard lock(m_mutex);
    return m_failure;
}

QString ScriptedPeer::tlsVersion() const
{
    const std::lock_guard lock(m_mutex);
    return m_tlsVersion;
}

QString ScriptedPeer::serverName() const
{
    const std::lock_guard lock(m_mutex);
    return m_serverName;
}

QStringList ScriptedPeer::ciphers() const
{
    const std::lock_guard lock(m_mutex);
    return m_ciphers;
}

} // namespace quon::test
