/*
 * Drives a SQL Server connection over TDS: it connects, logs in, runs batches and cancels them.
 * Work runs on the shared pool and reports through futures. Batches pass one at a time through
 * `m_gate`, and each reads its reply to the end so that the next starts on a clean stream.
 * `cancel` and `close` bypass the gate so as to act on a batch under way; `m_stateLock` guards the
 * state that `cancel` and `database` share with it. After a fault other than a server error or a
 * cancellation, `m_broken` makes later batches fail at once.
 */
#include "core/sql/tds/TDSConnection.h"

#include "core/sql/SQLPool.h"
#include "core/sql/WireTransport.h"
#include "core/sql/tds/TDSLogin7.h"
#include "core/sql/tds/TDSPacket.h"
#include "core/sql/tds/TDSPrelogin.h"
#include "core/sql/tds/TDSResponse.h"

#include <QScopeGuard>
#include <QtConcurrent>
#include <QtEndian>
#include <condition_variable>
#include <thread>
#include <unistd.h>

namespace quon {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint32 oldestVersion = 0x72000000; // TDS 7.2, SQL Server 2005

// The ALL_HEADERS block before a batch's text: the transaction descriptor, one request outstanding.
QByteArray allHeaders(quint64 descriptor)
{
    QByteArray out(22, Qt::Uninitialized);
    char* at = out.data();
    // The total of 22 is its own 4 bytes plus one header of 18: length 4, type 2, descriptor 8 and
    // request count 4.
    qToLittleEndian<quint32>(22, at);
    qToLittleEndian<quint32>(18, at + 4);
    qToLittleEndian<quint16>(2, at + 8);
    qToLittleEndian<quint64>(descriptor, at + 10);
    qToLittleEndian<quint32>(1, at + 18);
    return out;
}

// Closes the transport when the login has not ended in time.
class LoginWatchdog {
public:
    LoginWatchdog(WireTransport& transport, double seconds)
        : m_thread([this, &transport, seconds](std::stop_token stop) {
              std::unique_lock lock(m_lock);
              // Clamped to between 1 second and 1e7 seconds, about 115 days: a timeout of 0 still
              // allows a second, and a huge one cannot overflow the clock arithmetic.
              const auto limit = std::chrono::duration<double>(std::max(1.0, std::min(seconds, 1e7)));
              // The predicate never holds, so a spurious wake-up does not end the wait; the stop
              // token then tells a finished login from an elapsed limit.
              if (m_wake.wait_for(lock, stop, limit, [] { return false; }) || stop.stop_requested())
                  return;
              m_expired = true;
              transport.close();
          })
    {
    }
    // Stops the timer and tells whether it had run out. The join makes it sound to read
    // `m_expired` without the lock, but also means this can be called just once.
    bool expired()
    {
        m_thread.request_stop();
        m_thread.join();
        return m_expired;
    }

private:
    std::mutex m_lock;
    std::condition_variable_any m_wake;
    bool m_expired = false;
    // Declared last, so that the thread starts after the members it uses exist and is joined
    // before they are destroyed.
    std::jthread m_thread;
};

template<typename T, typename Work> QFuture<T> onPool(Work work)
{
    return QtConcurrent::run(&sqlPool(), [work = std::move(work)](QPromise<T>& promise) mutable {
        // What the work holds (the connection) goes before the future finishes,
        // so that whoever waits for it may hold the last reference.
        auto task = std::move(work);
        try {
            if constexpr (std::is_void_v<T>)
                task();
            else
                promise.addResult(task());
        } catch (...) {
            promise.setException(std::current_exception());
        }
    });
}

} // namespace

TDSConnection::TDSConnection(std::unique_ptr<WireTransport> transport) : m_transport(std::move(transport)) { }

TDSConnection::~TDSConnection() = default;

QFuture<std::shared_ptr<SQLConnection>> TDSConnection::connect(const ConnectRequest& request)
{
    // Captures a copy of the request, since the caller's may be gone when the pool gets to it.
    return onPool<std::shared_ptr<SQLConnection>>([request] { return std::shared_ptr<SQLConnection>(open(request)); });
}

std::shared_ptr<TDSConnection> TDSConnection::open(const ConnectRequest& request)
{
    const auto preamble = std::make_shared<TDSPreamble>();
    std::unique_ptr<WireTransport> transport = WireTransport::connect(request, preamble);
    request.refuseUnaskedPlaintext(*transport);
    // LOGIN7 carries the password itself, only encoded: it goes where the
    // certificate was checked, or by the user's leave.
    request.refuseUnprotectedPassword(*transport);
    std::shared_ptr<TDSConnection> connection(new TDSConnection(std::move(transport)));
    if (const auto answer = preamble->answer())
        connection->m_serverVersion = answer->version;
    // Times the login alone, as the transport is already connected. Being declared after
    // `connection`, it joins its thread before the transport can go.
    LoginWatchdog watchdog(*connection->m_transport, request.timeout);
    try {
        connection->login(request);
    } catch (const SQLError&) {
        connection->m_transport->close();
        // A login cut off by the watchdog fails with whatever error the closed transport gave; the
        // timeout is the real cause.
        if (watchdog.expired())
            throw SQLError::timeout();
        throw;
    }
    // The limit may run out just as the login succeeds; the watchdog has then closed the
    // transport, so the connection is of no use.
    if (watchdog.expired()) {
        connection->m_transport->close();
        throw SQLError::timeout();
    }
    return connection;
}

void TDSConnection::login(const ConnectRequest& request)
{
    TDSLogin7 record;
    record.hostName = TDSLogin7::localHostName();
    record.userName = request.user;
    record.password = request.password;
    record.appName = u"Quondeck"_s;
    record.serverName = request.host;
    record.database = request.database.value_or(QString());
    record.clientPID = quint32(::getpid());
    record.timeZoneMinutes = TDSLogin7::localTimeZoneMinutes();
    // Uses a packet size of 4096 because a size from the server can arrive only with the reply, as
    // an environment change.
    m_transport->write(TDSPacket::split(TDSPacketType::login7, record.encode(), 4096));

    TDSResponseStream stream(TDSResponseStream::packetsOf(*m_transport));
    TDSTokenParser parser(&m_codePages);
    QStringList errors;
    bool acknowledged = false;
    // Reads the whole reply instead of throwing at the first error, so that the messages can be
    // reported together and the initial environment changes are applied.
    while (const auto token = stream.next(parser, true)) {
        switch (token->kind) {
        case TDSToken::Kind::error:
            errors << token->message.text;
            break;
        case TDSToken::Kind::envChange:
            apply(token->envChange);
            break;
        case TDSToken::Kind::loginAck:
            if (token->tdsVersion < oldestVersion)
                throw SQLError::unsupported(
                    QString::asprintf("TDS version 0x%08X (SQL Server 2005 or later is needed)", token->tdsVersion));
            acknowledged = true;
            break;
        default:
            break;
        }
    }
    // The acknowledgement alone decides: errors that come along with one do not fail the login.
    if (!acknowledged)
        throw SQLError::authentication(
            errors.isEmpty() ? u"the server refused the login without saying why"_s : errors.join(u'\n'));
}

// Only the database name needs the lock, as `database` may read it from another thread. The packet
// size and descriptor are used by the login and then by the batch that holds the gate.
void TDSConnection::apply(const TDSEnvChange& change)
{
    switch (change.kind) {
    case TDSEnvChange::Kind::database: {
        const std::lock_guard lock(m_stateLock);
        m_currentDatabase = change.name;
        break;
    }
    case TDSEnvChange::Kind::packetSize:
        m_packetSize = change.packetSize;
        break;
    case TDSEnvChange::Kind::beginTransaction:
        // Goes into the headers of the batches that follow, tying them to this transaction until
        // an end resets it to 0.
        m_transactionDescriptor = change.descriptor;
        break;
    case TDSEnvChange::Kind::endTransaction:
        m_transactionDescriptor = 0;
        break;
    default:
        break;
    }
}

QFuture<QList<SQLResult>> TDSConnection::execute(const QString& sql, int rowLimit)
{
    return onPool<QList<SQLResult>>([self = shared_from_this(), sql, rowLimit] { return self->run(sql, rowLimit); });
}

QFuture<void> TDSConnection::use(const QString& database)
{
    return onPool<void>([self = shared_from_this(), database] { self->useNow(database); });
}

QList<SQLResult> TDSConnection::run(const QString& sql, int rowLimit)
{
    const TicketGate::Turn turn(m_gate);
    // Checked after the turn is gained, as the batch waited for may be the one that broke the
    // connection.
    if (m_broken)
        throw *m_broken;
    try {
        return runBatch(sql, rowLimit);
    } catch (const SQLError& error) {
        // After a server error or a cancellation the reply has been read to its end and the
        // connection can go on. Other faults may leave the stream in mid-message, where a next
        // batch would take old bytes for its own reply.
        if (error.kind() != SQLError::Kind::server && error.kind() != SQLError::Kind::cancelled) {
            m_broken = SQLError::connection(u"the connection is no longer usable after: " + error.description());
            m_transport->close();
        }
        throw;
    }
}

void TDSConnection::useNow(const QString& database)
{
    // `m_currentDatabase` is not set here: it follows from the environment change in the server's
    // reply.
    run(useStatement(database), 0);
}

QString TDSConnection::useStatement(const QString& database)
{
    // Doubling the closing bracket keeps it inside the name: a]b becomes USE [a]]b].
    return u"USE [" + QString(database).replace(u"]"_s, u"]]"_s) + u']';
}

void TDSConnection::markInFlight(bool inFlight)
{
    const std::lock_guard lock(m_stateLock);
    m_requestInFlight = inFlight;
    m_attentionSent = false;
}

QList<SQLResult> TDSConnection::runBatch(const QString& sql, int rowLimit)
{
    m_transport->write(TDSPacket::split(TDSPacketType::sqlBatch,
        QByteArray(allHeaders(m_transactionDescriptor) + TDSText::ucs2Bytes(sql)), m_packetSize));
    // Set after the write, so that a cancel cannot put an ATTENTION between the batch's packets;
    // one that comes earlier does nothing.
    markInFlight(true);
    // Covers the exits by exception, which do not reach the clearing in the loop.
    const auto cleared = qScopeGuard([this] { markInFlight(false); });

    TDSResultCollector collector(rowLimit);
    TDSResponseStream stream(TDSResponseStream::packetsOf(*m_transport));
    TDSTokenParser parser(&m_codePages);
    for (;;) {
        // The collector is asked again before each token, so once it wants no more rows the rest
        // of the reply is still read, but without them.
        while (auto token = stream.next(parser, collector.wantsRows())) {
            if (token->kind == TDSToken::Kind::envChange)
                apply(token->envChange);
            collector.consume(*token);
        }
        bool waitForAcknowledgement = false;
        {
            // Decided and cleared in one step, so that no ATTENTION goes out after the batch is over.
            const std::lock_guard lock(m_stateLock);
            waitForAcknowledgement = m_attentionSent && !collector.attentionAcknowledged();
            if (!waitForAcknowledgement)
                m_requestInFlight = false;
        }
        if (!waitForAcknowledgement)
            break;
        // The batch ended before the server saw the ATTENTION: its acknowledgement comes in a message of its own.
        stream.expectAnotherMessage();
    }
    // An acknowledged cancel takes precedence over any error or results the batch had gathered.
    if (collector.attentionAcknowledged())
        throw SQLError::cancelled();
    if (const auto error = collector.error())
        throw *error;
    return collector.finish();
}

void TDSConnection::cancel()
{
    {
        const std::lock_guard lock(m_stateLock);
        if (!m_requestInFlight || m_attentionSent)
            return;
        // Set before the write is queued, so that a batch ending meanwhile waits for the
        // acknowledgement instead of leaving it for the next batch to read.
        m_attentionSent = true;
    }
    // The write goes beside the batch's read, never through the gate it holds.
    sqlPool().start([weak = weak_from_this()] {
        const auto self = weak.lock();
        if (!self)
            return;
        try {
            self->m_transport->write(TDSPacket::split(TDSPacketType::attention, {}, 4096));
        } catch (const SQLError&) {
            // The batch's read reports what became of the connection.
        }
    });
}

QFuture<void> TDSConnection::close()
{
    // Does not wait for the gate, so a batch still running loses its transport.
    m_transport->close();
    return QtFuture::makeReadyFuture();
}

std::optional<QString> TDSConnection::database() const
{
    const std::lock_guard lock(m_stateLock);
    return m_currentDatabase;
}

bool TDSConnection::reliedOnConsent() const
{
    return m_transport->reliedOnConsent();
}

bool TDSConnection::isEncrypted() const
{
    return m_transport->isEncrypted();
}

} // namespace quon
