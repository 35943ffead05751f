/*
 * Runs SQL for one connection profile on a thread of its own, as coroutines whose outcomes callers
 * receive through futures. A public call goes through begin, which counts it, posts it to the
 * session's thread and lets settle fill the future. A statement takes the shared connection of its
 * database, opened if needed with the password and perhaps an SSH tunnel, waits its turn on it,
 * runs and passes the turn on. Connections, turns and the tunnel are changed on that thread alone,
 * so they need no lock; the count of running operations tells the destructor when the thread may
 * quit.
 */
#include "core/sql/DatabaseSession.h"

#include "core/base/Blanks.h"
#include "core/base/Error.h"
#include "core/sftp/SFTPConnections.h"
#include "core/sql/CatalogRows.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLConnector.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLLog.h"
#include "core/sql/SQLPool.h"
#include "core/sql/SQLScript.h"
#include "core/sql/SQLStop.h"
#include "core/sql/SSHTunnel.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QMetaObject>
#include <QObject>
#include <QPromise>
#include <chrono>
#include <mutex>
#include <set>
#include <utility>

namespace quon {

namespace {

constexpr double connectTimeout = 15;
// Also the row limit of counts and changes, which pass it to run just as the catalog queries do.
constexpr int catalogRowLimit = 100000;
// How long `ssh` gets to write why a forward failed after the driver saw it fail.
constexpr std::chrono::milliseconds refusalGrace(100);

// The sessions alive now. Each enters at the end of its constructor and leaves at the start of its
// destructor, so while the lock is held no session in the set can get further into its
// destruction.
struct LiveSessions {
    std::mutex lock;
    std::set<DatabaseSession*> sessions;
};

LiveSessions& liveSessions()
{
    static LiveSessions live;
    return live;
}

// The outcome of `future` once it settled; a future cancelled without an error
// ends the wait as a stop.
template<typename T> QCoro::Task<T> outcomeOf(QFuture<T> future)
{
    // Waits without taking the result, so a future that was cancelled empty can be told apart
    // before result() is called. Qt marks a future holding an exception as cancelled too, so the
    // check below relies on this wait having rethrown that exception first.
    co_await QFuture<void>(future);
    if (future.isCanceled() && future.resultCount() == 0)
        throw Cancelled();
    co_return future.result();
}

QCoro::Task<void> outcomeOf(QFuture<void> future)
{
    co_await future;
}

// A filter is one condition: one holding a statement of its own ("1=1; DELETE
// FROM t") would run that statement with every page and count.
std::optional<SQLError> severalStatements(const QString& sql, DatabaseDriver driver)
{
    // Splits the whole built query, not the filter alone, so the filter is judged in the place
    // where it will run.
    if (SQLScript::split(sql, driver).size() <= 1)
        return std::nullopt;
    return SQLError::unsupported(QStringLiteral("the filter holds more than one statement; it must be one condition"));
}

QFuture<std::shared_ptr<SSHTunnel>> sshTunneller(const RemoteHost& through, const QString& host, int port)
{
    return SSHTunnel::open(through, host, port, SFTPConnections::sshProgram);
}

} // namespace

// An empty object that lives on the session's thread. Calls posted with it as their context run
// there, whichever thread posts them.
class DatabaseSession::Home : public QObject { };

// A promise with its future taken at once, so the future can be handed out or listed before the
// work begins. It is shared by pointer between the coroutine that settles it and those who hold
// it.
template<typename T> struct DatabaseSession::Pending {
    QPromise<T> promise;
    QFuture<T> future;
    Pending()
    {
        future = promise.future();
        promise.start();
    }
};

// The password read on the SQL pool. The first to settle it wins: the read, or
// a close that stops waiting, since a keyring may wait for an unlock prompt as
// long as the user takes.
struct DatabaseSession::PasswordRead {
    std::mutex lock;
    bool settled = false;
    QPromise<QString> promise;
    QFuture<QString> future;

    PasswordRead()
    {
        future = promise.future();
        promise.start();
    }
    void settle(const std::function<void(QPromise<QString>&)>& how)
    {
        const std::lock_guard guard(lock);
        // A later outcome is dropped: when a close has settled the read as cancelled, the
        // keyring's answer finds the flag set and never touches the finished promise.
        if (std::exchange(settled, true))
            return;
        how(promise);
        promise.finish();
    }
};

DatabaseSession::DatabaseSession(
    ConnectionProfile profile, PasswordSource password, Connector connector, Tunneller tunneller)
    : m_profile(std::move(profile)), m_dialect(m_profile.driver), m_passwordSource(std::move(password)),
      m_connector(connector ? std::move(connector) : Connector(&SQLConnector::connect)),
      m_tunneller(tunneller ? std::move(tunneller) : Tunneller(&sshTunneller)), m_home(std::make_unique<Home>())
{
    m_thread.setObjectName(QStringLiteral("quondeck.session"));
    // Moved before the thread starts and by the thread that created it, since Qt lets an object be
    // moved only from the thread it belongs to.
    m_home->moveToThread(&m_thread);
    m_thread.start();
    // Registered last, so closeEverySession meets only sessions whose thread has been started.
    const std::lock_guard lock(liveSessions().lock);
    liveSessions().sessions.insert(this);
}

DatabaseSession::DatabaseSession(ConnectionProfile profile, QString password, Connector connector, Tunneller tunneller)
    : DatabaseSession(
        std::move(profile), PasswordSource([password] { return password; }), std::move(connector), std::move(tunneller))
{
}

DatabaseSession::~DatabaseSession()
{
    {
        const std::lock_guard lock(liveSessions().lock);
        liveSessions().sessions.erase(this);
    }
    // Closing the tunnel first ends the connects waiting on it. The thread
    // quits from here when nothing runs: a call posted to it is never
    // delivered once the program has no QCoreApplication.
    QMetaObject::invokeMethod(m_home.get(), [this] {
        stopPasswordRead();
        if (m_tunnel)
            m_tunnel->close();
    });
    {
        const std::lock_guard lock(m_runningLock);
        // The flag and the count change under one lock, so the quit cannot be missed: either
        // nothing runs and it happens here, or the last ended() sees the flag and does it.
        m_ending = true;
        if (m_running == 0)
            m_thread.quit();
    }
    m_thread.wait();
    // A connect still running may have kept a new tunnel after the posted close. With the thread
    // finished, m_tunnel can be touched from here. The posted close leaves the member set, so the
    // same tunnel may get a second close().
    if (m_tunnel)
        m_tunnel->close();
}

void DatabaseSession::closeEverySession()
{
    QList<QFuture<void>> closing;
    {
        const std::lock_guard lock(liveSessions().lock);
        for (DatabaseSession* session : liveSessions().sessions)
            closing.append(session->closeAll());
    }
    // The waiting happens after the lock is released, so a slow close does not hold up other
    // sessions being created or destroyed. It blocks the caller, so it must not be called on a
    // session's own thread, where the closing has to run.
    for (QFuture<void>& one : closing)
        one.waitForFinished();
}

std::optional<QString> DatabaseSession::fixedDatabase() const
{
    // For SQLite the profile's database field is the file to open, as connectRequest shows, so the
    // name comes from SQLite itself, which calls the opened file "main".
    if (m_profile.driver == DatabaseDriver::sqlite)
        return QStringLiteral("main");
    const QString trimmed = trimmingSpacesAndTabs(m_profile.database).toString();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// Starts `operation` on the session's thread; the future carries its outcome.
template<typename T> QFuture<T> DatabaseSession::begin(std::function<QCoro::Task<T>()> operation)
{
    // Refused before it is counted: a posted call that is never delivered would keep m_running
    // above zero, and the destructor would wait forever.
    if (!QCoreApplication::instance()) {
        return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(
            Error(QStringLiteral("a database session runs only while the program has its QCoreApplication"))));
    }
    auto pending = std::make_shared<Pending<T>>();
    // Counted before it is posted: the destructor waits for it even if it has not begun.
    started();
    // The task returned by settle is dropped: a QCoro coroutine starts at once and runs on without
    // its Task object. Its captures stay alive through `pending` and the operation's own frame.
    QMetaObject::invokeMethod(
        m_home.get(), [this, pending, operation = std::move(operation)] { settle(pending, operation()); });
    return pending->future;
}

// Settles `pending` with the outcome of `operation`, which counts as running until then.
template<typename T>
QCoro::Task<void> DatabaseSession::settle(std::shared_ptr<Pending<T>> pending, QCoro::Task<T> operation)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(operation);
        } else {
            pending->promise.addResult(co_await std::move(operation));
        }
    } catch (...) {
        pending->promise.setException(std::current_exception());
    }
    // Finished before ended(), because a count that falls to zero in an ending session quits the
    // thread.
    pending->promise.finish();
    ended();
}

void DatabaseSession::started()
{
    const std::lock_guard lock(m_runningLock);
    ++m_running;
}

void DatabaseSession::ended()
{
    const std::lock_guard lock(m_runningLock);
    if (--m_running == 0 && m_ending)
        m_thread.quit();
}

QString DatabaseSession::keyOf(const std::optional<QString>& database) const
{
    // SQLite shares one connection whatever database is named. For a server, none becomes the
    // empty key. The profile's fixed database is not looked at: with "shop" fixed, asking for none
    // and asking for "shop" use two keys and so two connections.
    return m_profile.driver == DatabaseDriver::sqlite ? QString() : database.value_or(QString());
}

ConnectRequest DatabaseSession::connectRequest(const std::optional<QString>& database, const QString& password) const
{
    std::optional<QString> name;
    switch (m_profile.driver) {
    case DatabaseDriver::postgres:
        // A PostgreSQL connection is always to some database, so the last resort is "postgres",
        // which servers usually have. With "shop" asked for, that wins over the profile's; MariaDB
        // and SQL Server below may go without a name.
        name = database ? database : fixedDatabase().value_or(QStringLiteral("postgres"));
        break;
    case DatabaseDriver::sqlite:
        name = m_profile.database;
        break;
    case DatabaseDriver::mariadb:
    case DatabaseDriver::sqlserver:
        name = database ? database : fixedDatabase();
        break;
    }
    ConnectRequest request(
        m_profile.host, m_profile.effectivePort(), m_profile.user, password, name, m_profile.tls, connectTimeout);
    // A profile that never answered the question counts as refusing an unencrypted connection.
    request.allowsUnencrypted = m_profile.acceptsUnencrypted.value_or(false);
    request.pinnedFingerprint = m_profile.trustedCertificate;
    request.exemptsThisMac = true;
    return request;
}

QCoro::Task<QString> DatabaseSession::password()
{
    // A file takes no password: its keyring entry is never asked for.
    if (m_profile.driver == DatabaseDriver::sqlite)
        co_return QString();
    // One read serves every connect. It stays in the member after it settled, so the source is not
    // asked again until stopPasswordRead drops it.
    if (!m_password) {
        m_password = std::make_shared<PasswordRead>();
        // Captures the read and the source but not the session, so a keyring that answers late can
        // outlive it.
        sqlPool().start([read = m_password, source = m_passwordSource.read] {
            try {
                const QString password = source();
                read->settle([&](QPromise<QString>& promise) { promise.addResult(password); });
            } catch (...) {
                read->settle([failure = std::current_exception()](
                                 QPromise<QString>& promise) { promise.setException(failure); });
            }
        });
    }
    // A copy: a close may drop the member meanwhile.
    const QFuture<QString> reading = m_password->future;
    co_return co_await outcomeOf(reading);
}

// Connects waiting for the password end as stopped; the next one reads it again.
void DatabaseSession::stopPasswordRead()
{
    if (const std::shared_ptr<PasswordRead> read = std::exchange(m_password, nullptr)) {
        read->settle(
            [](QPromise<QString>& promise) { promise.setException(std::make_exception_ptr(SQLError::cancelled())); });
    }
}

QFuture<std::shared_ptr<SQLConnection>> DatabaseSession::connection(const std::optional<QString>& database)
{
    return begin<std::shared_ptr<SQLConnection>>([this, database] { return sharedConnection(database); });
}

QCoro::Task<std::shared_ptr<SQLConnection>> DatabaseSession::sharedConnection(std::optional<QString> database)
{
    const QString key = keyOf(database);
    // There is no wait between these lookups and the insert below, so two callers with the same
    // key cannot both start a connect: the second finds the first one's entry and shares its
    // outcome.
    if (const auto kept = m_connections.constFind(key); kept != m_connections.cend())
        co_return *kept;
    if (const auto connecting = m_connecting.constFind(key); connecting != m_connecting.cend())
        co_return co_await outcomeOf(*connecting);
    // Listed before it starts: a connect that fails at once must find its own entry to remove.
    auto pending = std::make_shared<Pending<std::shared_ptr<SQLConnection>>>();
    m_connecting.insert(key, pending->future);
    // Counted on its own, since settle ends with ended(). The connect is thus a separate operation
    // that the destructor waits for too.
    started();
    settle(pending, keepConnection(key, std::move(database)));
    co_return co_await outcomeOf(pending->future);
}

// Opens the connection of `key` and keeps it; waiters share the outcome, and a
// failure leaves nothing behind.
QCoro::Task<std::shared_ptr<SQLConnection>> DatabaseSession::keepConnection(
    QString key, std::optional<QString> database)
{
    try {
        std::shared_ptr<SQLConnection> opened = co_await open(std::move(database));
        // Both maps change without a wait in between, so another call finds the key either
        // connecting or kept, never missing.
        m_connections.insert(key, opened);
        m_connecting.remove(key);
        co_return opened;
    } catch (...) {
        m_connecting.remove(key);
        throw;
    }
}

QFuture<std::shared_ptr<SQLConnection>> DatabaseSession::dedicatedConnection(const std::optional<QString>& database)
{
    // Goes past both maps and the turns: the connection belongs to the caller, its statements are
    // not queued, and closeAll does not close it, though it does close the tunnel it may run
    // through.
    return begin<std::shared_ptr<SQLConnection>>([this, database] { return open(database); });
}

QCoro::Task<std::shared_ptr<SQLConnection>> DatabaseSession::open(std::optional<QString> database)
{
    const ConnectRequest request = connectRequest(database, co_await password());
    const std::shared_ptr<SSHTunnel> tunnel = co_await openTunnel();
    if (!tunnel)
        co_return co_await outcomeOf(m_connector(m_profile.driver, request));
    // Called before the connect starts, since the refusal asked for below is meant to explain this
    // very attempt.
    tunnel->listenForRefusal();
    ConnectRequest through = request;
    // Only the socket path differs from the direct request; host and port still name the real
    // server, which the tunnel was opened towards.
    through.socketPath = tunnel->socketPath();
    std::optional<SQLError> unreachable;
    try {
        co_return co_await outcomeOf(m_connector(m_profile.driver, through));
    } catch (const SQLError& error) {
        if (error.kind() != SQLError::Kind::connection)
            throw;
        // Kept for after the handler, because C++ allows no co_await inside a catch block. Errors
        // of other kinds were rethrown above, as they do not tell of a failed forward.
        unreachable = error;
    }
    co_await QCoro::sleepFor(refusalGrace);
    if (const std::optional<QString> refusal = tunnel->refusal()) {
        // The reason from `ssh` replaces the driver's error, as in "jump could not reach db:5432:
        // Connection refused". Without one, the driver's own error is thrown.
        throw SQLError::connection(tunnel->host().authority() + u" could not reach " + request.host + u':'
            + QString::number(request.port) + u": " + *refusal);
    }
    throw *unreachable;
}

QCoro::Task<std::shared_ptr<SSHTunnel>> DatabaseSession::openTunnel()
{
    const std::optional<QString> text = m_profile.tunnelText();
    // A null tunnel is a valid outcome: the profile wants none, and open() then connects directly.
    if (!text)
        co_return std::shared_ptr<SSHTunnel>();
    const std::optional<RemoteHost> host = RemoteHost::parse(*text);
    if (!host)
        throw SQLError::connection(u"not an SSH host: " + *text);
    if (m_tunnel) {
        // A copy: QCoro's co_return moves from a non-const lvalue.
        if (m_tunnel->isAlive())
            co_return std::shared_ptr<SSHTunnel>(m_tunnel);
        // A tunnel that died is closed and forgotten here, and the code below opens a new one for
        // this connect.
        std::exchange(m_tunnel, nullptr)->close();
    }
    if (m_tunnelOpening)
        co_return co_await outcomeOf(m_tunnelOpening->kept);
    const QFuture<std::shared_ptr<SSHTunnel>> opening = m_tunneller(*host, m_profile.host, m_profile.effectivePort());
    auto pending = std::make_shared<Pending<std::shared_ptr<SSHTunnel>>>();
    // Two futures are kept: the tunneller's own, which closeShared can cancel, and the one that
    // later connects wait on. Listed before keepTunnel starts, because that resets the entry and
    // may do so at once.
    m_tunnelOpening = TunnelOpening {opening, pending->future};
    started();
    settle(pending, keepTunnel(opening));
    co_return co_await outcomeOf(pending->future);
}

QCoro::Task<std::shared_ptr<SSHTunnel>> DatabaseSession::keepTunnel(QFuture<std::shared_ptr<SSHTunnel>> opening)
{
    try {
        std::shared_ptr<SSHTunnel> opened = co_await outcomeOf(opening);
        m_tunnel = opened;
        m_tunnelOpening.reset();
        co_return opened;
    } catch (...) {
        m_tunnelOpening.reset();
        throw;
    }
}

QCoro::Task<QList<SQLResult>> DatabaseSession::run(
    QString sql, std::optional<QString> database, int rowLimit, SQLLogEntry::Kind kind, std::shared_ptr<SQLStop> stop)
{
    // Fetched before waiting for the turn, so several statements may be queued on the same
    // connection object and each find it broken in turn.
    const std::shared_ptr<SQLConnection> connection = co_await sharedConnection(database);
    const QString key = keyOf(database);
    co_await takeTurn(key, stop);
    // The stop may have come after the turn was handed over, when there was nothing left to
    // withdraw. The turn must be passed on before throwing, or the key would stay taken and later
    // statements would wait forever.
    if (stop && stop->isStopped()) {
        passTurn(key);
        throw SQLError::cancelled();
    }
    // Replaces the handler that left the queue: from here a stop cancels the statement running on
    // the connection.
    if (stop)
        stop->whenStopped([connection] { connection->cancel(); });
    std::optional<SQLError> broken;
    try {
        // Sent in a statement of its own: GCC 12 released the lambda's copy of
        // `connection` twice when it was built inside the awaited expression.
        const QFuture<QList<SQLResult>> sent = SQLLog::record(kind, m_profile.name, database, sql,
            [connection, sql, rowLimit] { return connection->execute(sql, rowLimit); });
        QList<SQLResult> results = co_await outcomeOf(sent);
        // Cleared before the turn is passed on: a late stop would otherwise cancel the next
        // caller's statement on the same connection. The handlers below keep the same order.
        if (stop)
            stop->whenStopped({});
        passTurn(key);
        co_return results;
    } catch (const SQLError& error) {
        if (stop)
            stop->whenStopped({});
        passTurn(key);
        // Other SQL errors, such as a syntax error, leave the connection in place for the next
        // statement; only a failed connection is dropped.
        if (error.kind() != SQLError::Kind::connection)
            throw;
        broken = error;
    } catch (...) {
        if (stop)
            stop->whenStopped({});
        passTurn(key);
        throw;
    }
    // Only while the key still maps to it: a third call may have stored a fresh one already.
    if (m_connections.value(key) == connection) {
        // Removed before its close is awaited, so calls arriving meanwhile open a new connection
        // rather than get this one.
        m_connections.remove(key);
        co_await outcomeOf(connection->close());
    }
    throw *broken;
}

// Waits until the connection of `key` is free for one statement; ends as
// cancelled when `stop` withdraws the wait first.
QCoro::Task<void> DatabaseSession::takeTurn(QString key, std::shared_ptr<SQLStop> stop)
{
    // The reference is not used past the wait below, during which other calls may change m_turns.
    Turns& turns = m_turns[key];
    if (!turns.taken) {
        turns.taken = true;
        co_return;
    }
    auto waiter = std::make_shared<Pending<void>>();
    turns.waiting.append(waiter);
    if (stop) {
        // Posted: the session's state is touched on its own thread only.
        stop->whenStopped([this, key, waiter] {
            QMetaObject::invokeMethod(m_home.get(), [this, key, waiter] { withdraw(key, waiter); });
        });
    }
    co_await outcomeOf(waiter->future);
}

// Hands the connection of `key` to the next statement waiting, or frees it.
void DatabaseSession::passTurn(const QString& key)
{
    Turns& turns = m_turns[key];
    if (turns.waiting.isEmpty()) {
        // The connection is freed only when nobody waits. On a handover `taken` stays true, so no
        // newcomer slips in before the waiter resumes: with A running and B and C queued, A's end
        // wakes B, and a new D queues behind C.
        turns.taken = false;
        return;
    }
    const std::shared_ptr<Pending<void>> next = turns.waiting.takeFirst();
    next->promise.finish();
}

void DatabaseSession::withdraw(const QString& key, const std::shared_ptr<Pending<void>>& waiter)
{
    // Gone from the queue: it has its turn already, and `run` sees the stop.
    if (!m_turns[key].waiting.removeOne(waiter))
        return;
    // The waiter never had the turn, so none is passed on. The exception leaves takeTurn and ends
    // `run` before any statement is sent.
    waiter->promise.setException(std::make_exception_ptr(SQLError::cancelled()));
    waiter->promise.finish();
}

QCoro::Task<SQLRows> DatabaseSession::rows(QString sql, std::optional<QString> database, std::shared_ptr<SQLStop> stop)
{
    co_return CatalogRows::lastRowSet(co_await run(
        std::move(sql), std::move(database), catalogRowLimit, SQLLogEntry::Kind::catalog, std::move(stop)));
}

QFuture<void> DatabaseSession::closeAll()
{
    return begin<void>([this] { return closeShared(); });
}

QCoro::Task<void> DatabaseSession::closeShared()
{
    stopPasswordRead();
    // The map is emptied before the first wait, so a call that comes in during the closing opens a
    // new connection and the loop works on a list that does not change.
    const QHash<QString, std::shared_ptr<SQLConnection>> taken = std::exchange(m_connections, {});
    for (const std::shared_ptr<SQLConnection>& connection : taken)
        co_await outcomeOf(connection->close());
    // The tunnel comes after the connections, which may still need it for their closing.
    // Cancelling an opening one ends the connects waiting for it with an error.
    if (m_tunnelOpening)
        m_tunnelOpening->tunneller.cancel();
    if (m_tunnel)
        std::exchange(m_tunnel, nullptr)->close();
}

// The public operations start member coroutines: a coroutine lambda's
// captures die with the lambda at its first wait.
QFuture<QList<DatabaseInfo>> DatabaseSession::databases(std::shared_ptr<SQLStop> stop)
{
    return begin<QList<DatabaseInfo>>([this, stop] { return readDatabases(stop); });
}

QFuture<QList<TableInfo>> DatabaseSession::tables(const QString& database, std::shared_ptr<SQLStop> stop)
{
    return begin<QList<TableInfo>>([this, database, stop] { return readTables(database, stop); });
}

QFuture<QList<ColumnInfo>> DatabaseSession::columns(const TableRef& table)
{
    return begin<QList<ColumnInfo>>([this, table] { return readColumns(table); });
}

QFuture<std::optional<QString>> DatabaseSession::createStatement(const TableRef& table)
{
    return begin<std::optional<QString>>([this, table] { return readCreateStatement(table); });
}

QFuture<qint64> DatabaseSession::count(
    const TableRef& table, const std::optional<QString>& filter, std::shared_ptr<SQLStop> stop)
{
    const QString sql = m_dialect.countQuery(table, filter.value_or(QString()));
    // Checked on the caller's thread before anything is posted, so a refused filter comes back as
    // a failed future and never reaches the server.
    if (const std::optional<SQLError> refused = severalStatements(sql, m_profile.driver))
        return QtFuture::makeExceptionalFuture<qint64>(std::make_exception_ptr(*refused));
    return begin<qint64>([this, sql, table, stop] { return countRows(sql, table.database, stop); });
}

QFuture<SQLResult> DatabaseSession::page(const TableRef& table, qint64 offset, qint64 limit,
    const std::optional<QString>& orderBy, bool ascending, const std::optional<QString>& filter,
    std::shared_ptr<SQLStop> stop)
{
    const QString sql = m_dialect.pageQuery(table, offset, limit, orderBy, ascending, filter.value_or(QString()));
    if (const std::optional<SQLError> refused = severalStatements(sql, m_profile.driver))
        return QtFuture::makeExceptionalFuture<SQLResult>(std::make_exception_ptr(*refused));
    // Fits the limit to the int that run takes: -1 becomes 0 and 5000000000 becomes 2147483647.
    // The query text was built with the limit as given.
    const int rowLimit = int(std::clamp<qint64>(limit, 0, std::numeric_limits<int>::max()));
    return begin<SQLResult>(
        [this, sql, table, rowLimit, stop] { return readPage(sql, table.database, rowLimit, stop); });
}

QFuture<std::optional<qint64>> DatabaseSession::perform(
    const QString& statement, const std::optional<QString>& database)
{
    return begin<std::optional<qint64>>([this, statement, database] { return change(statement, database); });
}

QCoro::Task<QList<DatabaseInfo>> DatabaseSession::readDatabases(std::shared_ptr<SQLStop> stop)
{
    co_return CatalogRows::databases(
        co_await rows(m_dialect.databasesQuery(), std::nullopt, std::move(stop)), fixedDatabase());
}

QCoro::Task<QList<TableInfo>> DatabaseSession::readTables(QString database, std::shared_ptr<SQLStop> stop)
{
    co_return CatalogRows::tables(co_await rows(m_dialect.tablesQuery(database), database, std::move(stop)), database);
}

QCoro::Task<QList<ColumnInfo>> DatabaseSession::readColumns(TableRef table)
{
    co_return CatalogRows::columns(co_await rows(m_dialect.columnsQuery(table), table.database));
}

QCoro::Task<std::optional<QString>> DatabaseSession::readCreateStatement(TableRef table)
{
    const QString query = m_dialect.createStatementQuery(table);
    // An empty query means the dialect has none to offer for this table; the answer is then none,
    // without a connection being opened.
    if (query.isEmpty())
        co_return std::nullopt;
    co_return CatalogRows::createStatement(co_await rows(query, table.database), m_profile.driver);
}

QCoro::Task<qint64> DatabaseSession::countRows(QString sql, QString database, std::shared_ptr<SQLStop> stop)
{
    const CatalogRows::Rows counted = CatalogRows::lastRowSet(
        co_await run(std::move(sql), std::move(database), catalogRowLimit, SQLLogEntry::Kind::browse, std::move(stop)));
    // A result without rows or columns counts as 0, and so does a first cell that gives no
    // integer.
    if (counted.isEmpty() || counted.columnCount() == 0)
        co_return 0;
    co_return counted.at(0, 0).int64().value_or(0);
}

QCoro::Task<SQLResult> DatabaseSession::readPage(
    QString sql, QString database, int rowLimit, std::shared_ptr<SQLStop> stop)
{
    co_return CatalogRows::lastRowResult(
        co_await run(std::move(sql), std::move(database), rowLimit, SQLLogEntry::Kind::browse, std::move(stop)));
}

QCoro::Task<std::optional<qint64>> DatabaseSession::change(QString statement, std::optional<QString> database)
{
    const QList<SQLResult> results
        = co_await run(std::move(statement), std::move(database), catalogRowLimit, SQLLogEntry::Kind::change);
    // With several results the last one decides, so the affected rows of earlier ones are not
    // added up.
    co_return results.isEmpty() ? std::nullopt : results.last().affectedRows;
}

} // namespace quon
