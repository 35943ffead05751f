/*
 * Opens, runs and ends one PostgreSQL session. open() connects, logs in against a deadline and
 * hands the channel and the login's results to the new object. execute() takes a ticket in the
 * caller's thread, and run() carries out one simple query on a pool thread. cancel() and close()
 * do not queue for a ticket; they learn about a running query through the flags under m_stateLock.
 * A cancel request travels over a second connection made from m_cancelTarget.
 */
#include "core/sql/postgres/PostgresConnection.h"

#include "core/base/Background.h"
#include "core/sql/LoginAlarm.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLPool.h"
#include "core/sql/WireTransport.h"
#include "core/sql/postgres/PostgresChannel.h"
#include "core/sql/postgres/PostgresPreamble.h"

#include <chrono>
#include <limits>

namespace quon {

namespace {

using Clock = std::chrono::steady_clock;

// Seconds; the cancel connection gets this limit instead of the request's own.
constexpr double cancelTimeout = 10;

QList<std::pair<QByteArray, QByteArray>> startupParameters(const ConnectRequest& request)
{
    // Without a database entry the server picks the database named like the user, so an empty name
    // is left out rather than sent.
    QList<std::pair<QByteArray, QByteArray>> out {{"user", request.user.toUtf8()}};
    if (request.database && !request.database->isEmpty())
        out.append({"database", request.database->toUtf8()});
    // UTF8 matches the toUtf8() and fromUtf8() conversions used on everything sent and received.
    out.append({{"application_name", "Quondeck"}, {"client_encoding", "UTF8"}, {"DateStyle", "ISO"}});
    return out;
}

// A NUL would cut the password short, or start a parameter of its own.
void refuseNUL(const ConnectRequest& request)
{
    if (request.user.contains(QChar(0)) || request.password.contains(QChar(0))
        || (request.database && request.database->contains(QChar(0))))
        throw SQLError::unsupported(QStringLiteral("a NUL character in the user, database or password"));
}

ConnectRequest cancelTarget(const ConnectRequest& request, const LoginTransport& transport)
{
    // An unchecked peer must not get the key of a connection whose server was checked.
    const TLSMode tls = transport.isVerified() ? TLSMode::verify
        : transport.isEncrypted()              ? TLSMode::require
                                               : TLSMode::prefer;
    // The server matches a cancel request by process ID and key alone, so user, password and
    // database stay empty.
    ConnectRequest out(request.host, request.port, {}, {}, std::nullopt, tls, cancelTimeout);
    out.socketPath = request.socketPath;
    out.pinnedFingerprint = request.pinnedFingerprint;
    return out;
}

template<typename T> QFuture<T> failed(const SQLError& error)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(error));
}

} // namespace

std::shared_ptr<PostgresConnection> PostgresConnection::open(const ConnectRequest& request, const std::stop_token& stop)
{
    // Taken before connecting, so that the time spent on the connection counts against the login.
    const Clock::time_point started = Clock::now();
    refuseNUL(request);
    const QByteArray startup = PostgresFrontend::startup(startupParameters(request));
    auto preamble = std::make_shared<PostgresPreamble>(startup);
    auto channel = std::make_unique<PostgresChannel>(WireTransport::connect(request, preamble, stop));
    // Under "When offered" without TLS, nothing but the SSLRequest has gone out yet.
    request.refuseUnaskedPlaintext(channel->transport());
    channel->appendEarly(preamble->early());

    const std::chrono::duration<double> spent = Clock::now() - started;
    // With a time-out of 15 s, 6 s of connecting leave 9 s for the login; 14.8 s leave 1 s, not
    // 0.2 s.
    const double left = std::max(1.0, request.timeout - spent.count());
    const Clock::time_point deadline
        = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(left));
    PostgresLogin login;
    {
        const LoginAlarm alarm(channel->transport(), deadline);
        WireTransport& transport = channel->transport();
        // Runs at once if the stop was already requested. It is unregistered at the end of this
        // block, so a stop after the login no longer closes the transport.
        const std::stop_callback onStop(stop, [&transport] { transport.close(); });
        // A key derivation does not touch the transport, so closing that would not interrupt it;
        // it has to ask here.
        const auto checkpoint = [&] {
            if (stop.stop_requested())
                throw SQLError::cancelled();
            if (Clock::now() >= deadline)
                throw SQLError::timeout();
        };
        try {
            // The preamble may have sent the start-up message while connecting; a second one would
            // break the protocol.
            if (!preamble->sentStartupMessage())
                channel->write(startup);
            login = postgresLogIn(*channel, request, checkpoint);
        } catch (...) {
            transport.close();
            // A transport closed by the stop or the alarm shows up as some other error, so the
            // cause is looked up here. The stop goes first when both happened.
            if (stop.stop_requested())
                throw SQLError::cancelled();
            if (alarm.fired())
                throw SQLError::timeout();
            throw;
        }
    }
    // The constructor is private, out of reach of std::make_shared.
    return std::shared_ptr<PostgresConnection>(new PostgresConnection(request, std::move(channel), std::move(login)));
}

QFuture<std::shared_ptr<SQLConnection>> PostgresConnection::connect(const ConnectRequest& request)
{
    return inBackground([request]() -> std::shared_ptr<SQLConnection> { return open(request); }, &sqlPool());
}

// m_cancelTarget is declared before m_channel and so is built first, while `channel` still holds
// its transport. Swapping the two members would read a moved-from pointer.
PostgresConnection::PostgresConnection(
    const ConnectRequest& request, std::unique_ptr<PostgresChannel> channel, PostgresLogin login)
    : m_cancelTarget(cancelTarget(request, channel->transport())), m_channel(std::move(channel)),
      m_login(std::move(login))
{
}

PostgresConnection::~PostgresConnection() = default;

bool PostgresConnection::reliedOnConsent() const
{
    return m_channel->transport().reliedOnConsent();
}

bool PostgresConnection::isEncrypted() const
{
    return m_channel->transport().isEncrypted();
}

bool PostgresConnection::backslashEscapes() const
{
    return m_channel->backslashEscapes();
}

QFuture<QList<SQLResult>> PostgresConnection::execute(const QString& sql, int rowLimit)
{
    QByteArray text = sql.toUtf8();
    if (text.contains('\0'))
        return failed<QList<SQLResult>>(SQLError::unsupported(QStringLiteral("a NUL character inside a statement")));
    // The closing zero byte needs room too: the longest statement accepted has 2147483642 bytes
    // and gives the length field 2147483647, the largest qint32.
    if (text.size() >= PostgresFrontend::maximumBody)
        return failed<QList<SQLResult>>(SQLError::unsupported(QStringLiteral("a statement of 2 GiB or more")));
    PostgresBudget budget;
    // A negative limit means no limit.
    budget.rowLimit = rowLimit < 0 ? std::numeric_limits<qsizetype>::max() : rowLimit;
    // Taken here and not in the task, because pool threads may start tasks in another order than
    // the calls came. The refusals above return before it, so they hold no place in the line.
    const TicketGate::Ticket ticket = m_gate.take();
    return inBackground(
        [self = shared_from_this(), text = std::move(text), budget, ticket] {
            const TicketGate::Turn turn(self->m_gate, ticket);
            return self->run(text, budget);
        },
        &sqlPool());
}

QList<SQLResult> PostgresConnection::run(const QByteArray& sql, const PostgresBudget& budget)
{
    {
        const std::lock_guard lock(m_stateLock);
        if (m_closed)
            throw SQLError::connection(QStringLiteral("the connection is closed"));
        m_busy = true;
        // A cancel aimed at the previous statement must not count for this one.
        m_cancelRequested = false;
    }
    PostgresQueryOutcome outcome;
    try {
        outcome = postgresSimpleQuery(*m_channel, sql, budget);
    } catch (...) {
        {
            const std::lock_guard lock(m_stateLock);
            // A failed exchange can leave part of an answer unread, which the next query would
            // take for its own. The connection is therefore given up for good.
            m_closed = true;
        }
        m_channel->transport().close();
        const std::lock_guard lock(m_stateLock);
        m_busy = false;
        throw;
    }
    bool cancelRequested = false;
    {
        const std::lock_guard lock(m_stateLock);
        m_busy = false;
        // Read under the lock that clears m_busy: cancel() sets the flag only while m_busy is
        // true, so none can be missed or arrive later.
        cancelRequested = m_cancelRequested;
    }
    // Refusing a COPY makes the server report an error as well, so this test comes first.
    if (outcome.copyRefused)
        throw SQLError::unsupported(QStringLiteral("COPY"));
    if (!outcome.error)
        return std::move(outcome.results);
    const std::optional<QString> code = (*outcome.error)['C'];
    // The server also uses 57014 for its own statement time-out; it counts as a cancel only if
    // cancel() asked for one.
    if (code == u"57014" && cancelRequested)
        throw SQLError::cancelled();
    throw SQLError::server(outcome.error->text(), code);
}

QFuture<void> PostgresConnection::use(const QString&)
{
    return failed<void>(SQLError::unsupported(QStringLiteral("switching databases on an open PostgreSQL connection")));
}

void PostgresConnection::cancel()
{
    if (!m_login.processID || !m_login.secretKey)
        return;
    {
        const std::lock_guard lock(m_stateLock);
        if (!m_busy || m_closed)
            return;
        // Set before the request goes out, so that run() finds it however fast the server answers.
        m_cancelRequested = true;
    }
    // Takes no ticket: its turn would come only after the statement it is meant to stop.
    inBackground([self = shared_from_this()] { self->sendCancel(); }, &sqlPool());
}

void PostgresConnection::sendCancel() const
{
    if (!m_login.processID || !m_login.secretKey)
        return;
    try {
        // No start-up message here, as the cancel request takes its place as the first message.
        auto transport = WireTransport::connect(m_cancelTarget, std::make_shared<PostgresPreamble>(std::nullopt));
        transport->write(PostgresFrontend::cancelRequest(*m_login.processID, *m_login.secretKey));
        transport->close();
    } catch (const SQLError&) {
        // The statement runs on; nobody waits for this answer.
    }
}

QFuture<void> PostgresConnection::close()
{
    bool busy = false;
    {
        const std::lock_guard lock(m_stateLock);
        // Only the first call does the work. Later ones, and those after a failed exchange, get a
        // finished future at once.
        if (std::exchange(m_closed, true))
            return QtFuture::makeReadyFuture();
        busy = m_busy;
    }
    return inBackground(
        [self = shared_from_this(), busy] {
            // The farewell is a courtesy; if it fails, the transport is closed all the same.
            try {
                self->m_channel->write(PostgresFrontend::terminate());
            } catch (const SQLError&) {
            }
            self->m_channel->transport().close();
            // The server notices a closed client only when the statement ends: a long one is stopped.
            // Nobody waits for that: a server that does not answer holds it up to its time-out.
            if (busy)
                inBackground([self] { self->sendCancel(); }, &sqlPool());
        },
        &sqlPool());
}

} // namespace quon
