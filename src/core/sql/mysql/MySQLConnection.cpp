/*
 * Runs one session with a MySQL or MariaDB server: open() connects and logs in, then run() and
 * useNow() each send a command and read its whole answer. Both go through exchange(), which admits
 * one command at a time and keeps the connection only while its byte stream is in step.
 * m_stateLock guards the running and closed flags and the killer's future, through which cancel()
 * and close() act on a statement in flight from other threads. execute() and use() move the
 * blocking calls to sqlPool().
 */
#include "core/sql/mysql/MySQLConnection.h"

#include "core/base/Background.h"
#include "core/sql/LoginAlarm.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLPool.h"
#include "core/sql/WireTransport.h"
#include "core/sql/mysql/MySQLChannel.h"
#include "core/sql/mysql/MySQLColumn.h"
#include "core/sql/mysql/MySQLLogin.h"
#include "core/sql/mysql/MySQLPacket.h"
#include "core/sql/mysql/MySQLPreamble.h"

#include <QScopeGuard>
#include <chrono>

namespace quon {

namespace {

using LoginClock = std::chrono::steady_clock;

constexpr quint8 comQuit = 0x01;
constexpr quint8 comInitDB = 0x02;
constexpr quint8 comQuery = 0x03;

// Messages of a closing OK or EOF: its info, then its warning count.
QStringList messagesOf(const QString& info, quint16 warnings)
{
    QStringList messages;
    if (!info.isEmpty())
        messages.append(info);
    if (warnings == 1)
        messages.append(QStringLiteral("1 warning"));
    else if (warnings > 1)
        messages.append(QString::number(warnings) + QStringLiteral(" warnings"));
    return messages;
}

void refuseNul(const QString& text, const char* what)
{
    if (text.contains(QChar(0)))
        throw SQLError::connection(QStringLiteral("the %1 contains a NUL character").arg(QLatin1String(what)));
}

} // namespace

// What open() hands to the constructor after a successful login. The channel holds a reference to
// the transport object; moving the unique_ptrs leaves that object in place, so the reference stays
// good.
struct MySQLConnection::Opened {
    std::unique_ptr<WireTransport> transport;
    std::unique_ptr<MySQLChannel> channel;
    MySQLGreeting greeting;
    quint32 capabilities = 0;
    quint16 status = 0;
    ConnectRequest request;
};

QFuture<std::shared_ptr<SQLConnection>> MySQLConnection::connect(const ConnectRequest& request)
{
    // The request is captured by value because the task may run after the caller's object is gone.
    return inBackground([request]() -> std::shared_ptr<SQLConnection> { return open(request); }, &sqlPool());
}

std::shared_ptr<MySQLConnection> MySQLConnection::open(const ConnectRequest& request, const std::stop_token& stop)
{
    // A NUL would end the field early and shift every login field after it.
    refuseNul(request.user, "user name");
    refuseNul(request.database.value_or(QString()), "database name");
    const auto started = LoginClock::now();
    auto preamble = std::make_shared<MySQLPreamble>(request.database);
    std::unique_ptr<WireTransport> transport = WireTransport::connect(request, preamble, stop);
    request.refuseUnaskedPlaintext(*transport);
    if (!preamble->greeting()) {
        transport->close();
        throw SQLError::protocolViolation(QStringLiteral("connected without a server greeting"));
    }
    auto channel = std::make_unique<MySQLChannel>(*transport, preamble->nextSequence());
    const double spent = std::chrono::duration<double>(LoginClock::now() - started).count();
    quint16 status = 0;
    std::exception_ptr failure;
    bool expired = false;
    {
        // The login gets what is left of the timeout, but at least one second: with a timeout of
        // 10, 4 seconds spent connecting leave 6, and 9.5 spent leave 1.
        const LoginAlarm alarm(*transport,
            LoginClock::now()
                + std::chrono::duration_cast<LoginClock::duration>(
                    std::chrono::duration<double>(std::max(request.timeout - spent, 1.0))));
        try {
            status = MySQLLogin(*channel, *transport, *preamble->greeting(), preamble->capabilities(), request).run();
        } catch (...) {
            // Held back until the alarm's scope has ended, so the code below can weigh the failure
            // against an expired alarm.
            failure = std::current_exception();
        }
        expired = alarm.fired();
    }
    // An expired alarm takes precedence over the error the login ended with, and a login that
    // succeeded just as the alarm fired is given up too.
    if (expired || failure) {
        transport->close();
        if (expired)
            throw SQLError::timeout();
        std::rethrow_exception(failure);
    }
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<MySQLConnection>(new MySQLConnection(Opened {
        std::move(transport), std::move(channel), *preamble->greeting(), preamble->capabilities(), status, request}));
}

MySQLConnection::MySQLConnection(Opened opened)
    : m_transport(std::move(opened.transport)), m_channel(std::move(opened.channel)),
      m_serverVersion(opened.greeting.serverVersion), m_connectionID(opened.greeting.connectionID),
      m_capabilities(opened.capabilities), m_request(std::move(opened.request))
{
    // The order matters: the login's status is the later of the two and overrides the greeting's.
    noteStatus(opened.greeting.status);
    noteStatus(opened.status);
}

MySQLConnection::~MySQLConnection()
{
    m_transport->close();
}

bool MySQLConnection::reliedOnConsent() const
{
    return m_transport->reliedOnConsent();
}

bool MySQLConnection::isEncrypted() const
{
    return m_transport->isEncrypted();
}

void MySQLConnection::noteStatus(quint16 status)
{
    // A statement can change the session's sql_mode, so the flag is taken afresh from the statuses
    // the server reports. It is atomic because backslashEscapes() reads it without a lock.
    m_backslashEscapes = !(status & MySQLStatus::noBackslashEscapes);
}

// `body` sends one command and reads its answer to the end. An error other than the server's own
// may leave half an answer in the stream, which the next command would take for its own, so the
// connection is then closed for good.
template<typename Body> auto MySQLConnection::exchange(Body body)
{
    const TicketGate::Turn turn(m_gate);
    {
        const std::lock_guard lock(m_stateLock);
        // Tested after the wait for the turn, since the connection may have been closed while this
        // statement queued.
        if (m_closed)
            throw SQLError::connection(QStringLiteral("the connection is closed"));
        m_running = true;
    }
    // Declared after the turn, so it is destroyed first: the gate passes on only once the KILL
    // QUERY has finished, which therefore cannot hit the next statement.
    const auto idle = qScopeGuard([this] {
        QFuture<void> killer;
        {
            const std::lock_guard lock(m_stateLock);
            // With this false, cancel() starts no further killer, so the one taken out here is the
            // last for this statement.
            m_running = false;
            killer = std::exchange(m_killer, {});
        }
        // A statement ends after the connection that stopped it, which then leaves nothing behind.
        killer.waitForFinished();
    });
    try {
        return body();
    } catch (const MySQLServerError& error) {
        // The server answered: the connection is in step and stays usable.
        throw error.asSQLError();
    } catch (...) {
        {
            const std::lock_guard lock(m_stateLock);
            m_closed = true;
        }
        m_transport->close();
        throw;
    }
}

QFuture<QList<SQLResult>> MySQLConnection::execute(const QString& sql, int rowLimit)
{
    // The task lets go of the connection before its future settles: the last owner may be the task.
    return inBackground(
        [self = shared_from_this(), sql, rowLimit]() mutable { return std::exchange(self, {})->run(sql, rowLimit); },
        &sqlPool());
}

QFuture<void> MySQLConnection::use(const QString& database)
{
    return inBackground(
        [self = shared_from_this(), database]() mutable { std::exchange(self, {})->useNow(database); }, &sqlPool());
}

QList<SQLResult> MySQLConnection::run(const QString& sql, int rowLimit)
{
    return exchange([&] {
        m_channel->sendCommand(comQuery, sql.toUtf8());
        // A negative limit counts as 0: the rows are still read, but none is kept.
        return readResults(std::max(rowLimit, 0));
    });
}

void MySQLConnection::useNow(const QString& database)
{
    exchange([&] {
        m_channel->sendCommand(comInitDB, database.toUtf8());
        const QByteArray answer = m_channel->receive();
        if (answer.startsWith('\xFF'))
            throw MySQLServerError::parse(answer);
        if (!answer.startsWith('\0'))
            throw SQLError::protocolViolation(QStringLiteral("unexpected answer to COM_INIT_DB"));
        // The affected rows and the insert id come before the status. An OK that ends after them
        // leaves the escape flag as it was.
        MySQLReader reader(answer, 1);
        reader.lenenc();
        reader.lenenc();
        if (reader.remaining() >= 2)
            noteStatus(quint16(reader.uint(2)));
    });
}

QList<SQLResult> MySQLConnection::readResults(int rowLimit)
{
    QList<SQLResult> results;
    // Runs on across all result sets of the call, so the byte limit holds for the whole execute
    // and not for each set.
    qsizetype keptBytes = 0;
    for (;;) {
        const QByteArray packet = m_channel->receive();
        if (packet.isEmpty())
            throw SQLError::protocolViolation(QStringLiteral("empty response packet"));
        quint16 status = 0;
        SQLResult result;
        if (packet[0] == '\xFF') {
            throw MySQLServerError::parse(packet);
        } else if (packet[0] == '\0') {
            const MySQLOK ok = MySQLOK::parse(packet);
            // The result's count is signed, so a larger one is held at INT64_MAX instead of
            // turning negative.
            result.affectedRows = qint64(std::min<quint64>(ok.affectedRows, quint64(INT64_MAX)));
            result.messages = messagesOf(ok.info, ok.warnings);
            status = ok.status;
        } else {
            // Any other first byte belongs to the column count that opens a result set.
            status = readResultSet(packet, rowLimit, result, keptBytes);
        }
        noteStatus(status);
        results.append(std::move(result));
        // Text holding several statements gives several results, and each status says whether
        // another follows.
        if (!(status & MySQLStatus::moreResultsExist))
            return results;
        // A reply of exactly maxResults passes; it fails when the last of those announces one
        // more.
        if (results.size() >= maxResults)
            throw SQLError::protocolViolation(QStringLiteral("more than 100,000 results"));
    }
}

quint16 MySQLConnection::readResultSet(const QByteArray& header, int rowLimit, SQLResult& result, qsizetype& keptBytes)
{
    const quint64 count = MySQLReader(header).lenenc();
    // The bound also makes the conversion to int for SQLRows below lossless.
    if (count == 0 || count > 65535)
        throw SQLError::protocolViolation(u"result set with " + QString::number(count) + u" columns");
    QList<MySQLColumnDefinition> definitions;
    definitions.reserve(qsizetype(count));
    for (quint64 i = 0; i < count; ++i) {
        const MySQLColumnDefinition definition = MySQLColumnDefinition::parse(m_channel->receive());
        result.columns.append(SQLColumn {definition.name, definition.typeName()});
        definitions.append(definition);
    }
    result.rows = SQLRows(int(count));
    const bool deprecateEOF = m_capabilities & MySQLCapability::deprecateEOF;
    // Without the capability an EOF packet separates the definitions from the rows. With it the
    // rows follow at once, and a packet read here would be the first of them.
    if (!deprecateEOF && !m_channel->receive().startsWith('\xFE'))
        throw SQLError::protocolViolation(QStringLiteral("no EOF after the column definitions"));
    for (;;) {
        const QByteArray packet = m_channel->receive();
        // A row can begin with 0xFE as well, as the prefix of an 8-byte length, but its first
        // value is then at least 16 MiB long. The size tells the two apart.
        if (packet.startsWith('\xFE') && packet.size() < MySQLFraming::maxChunk) {
            if (deprecateEOF) {
                const MySQLOK ok = MySQLOK::parse(packet);
                result.messages = messagesOf(ok.info, ok.warnings);
                return ok.status;
            }
            // An EOF carries the warnings before the status, the reverse of an OK.
            MySQLReader reader(packet, 1);
            const quint16 warnings = reader.remaining() >= 2 ? quint16(reader.uint(2)) : 0;
            const quint16 status = reader.remaining() >= 2 ? quint16(reader.uint(2)) : 0;
            result.messages = messagesOf({}, warnings);
            return status;
        }
        if (packet.startsWith('\xFF'))
            throw MySQLServerError::parse(packet);
        // Rows past the limit are drained undecoded, keeping the connection in step.
        if (result.rows.size() >= rowLimit || keptBytes >= keptValueBytes) {
            result.truncated = true;
            continue;
        }
        MySQLReader reader(packet);
        for (const MySQLColumnDefinition& definition : definitions)
            definition.addValue(result.rows, reader.lenencBytesOrNull());
        // Charges one SQLValue per column besides the wire bytes, so rows of NULLs or tiny values
        // count for their cells too. The limit is tested before a row is decoded, so the last one
        // kept may pass it.
        keptBytes += packet.size() + definitions.size() * qsizetype(sizeof(SQLValue));
    }
}

void MySQLConnection::cancel()
{
    ConnectRequest killer = m_request;
    // KILL QUERY needs no database, and the login would fail if the database no longer existed.
    killer.database = std::nullopt;
    // Caps the wait at 10 seconds: a timeout of 30 becomes 10, 5 stays 5, and 0 becomes 10.
    killer.timeout = killer.timeout > 0 ? std::min(killer.timeout, 10.0) : 10.0;
    const QString kill = u"KILL QUERY " + QString::number(m_connectionID);
    const std::lock_guard lock(m_stateLock);
    // A repeated cancel does nothing while the first is still at work, but may try again once that
    // has finished.
    if (!m_running || m_closed || m_killer.isRunning())
        return;
    // Started under the lock, so the statement's end cannot miss it.
    m_killer = inBackground(
        [killer, kill] {
            try {
                const std::shared_ptr<MySQLConnection> second = open(killer);
                // A refused KILL is swallowed here so that the second connection still gets its
                // orderly quit.
                try {
                    second->run(kill, defaultRowLimit);
                } catch (const SQLError&) {
                }
                second->sendQuitAndClose();
            } catch (const SQLError&) {
                // Nothing more to try: the statement runs on.
            }
        },
        &sqlPool());
}

QFuture<void> MySQLConnection::close()
{
    bool running = false;
    {
        const std::lock_guard lock(m_stateLock);
        if (m_closed)
            return QtFuture::makeReadyFuture();
        m_closed = true;
        running = m_running;
    }
    // A running statement owns the channel, so no quit can be sent between its packets.
    if (running) {
        // The statement in flight then fails with the transport's error.
        m_transport->close();
        return QtFuture::makeReadyFuture();
    }
    // The closed flag was set while nothing ran, so no exchange can start any more and the task
    // has the channel to itself without taking the gate.
    return inBackground(
        [self = shared_from_this()]() mutable { std::exchange(self, {})->sendQuitAndClose(); }, &sqlPool());
}

// Bypasses exchange(), which refuses a connection marked closed. The quit command has no answer to
// wait for, and a failure to send it changes nothing, as the transport is closed next.
void MySQLConnection::sendQuitAndClose()
{
    {
        const std::lock_guard lock(m_stateLock);
        m_closed = true;
    }
    try {
        m_channel->sendCommand(comQuit);
    } catch (const SQLError&) {
    }
    m_transport->close();
}

} // namespace quon
