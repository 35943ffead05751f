#pragma once

#include "core/sql/ColumnInfo.h"
#include "core/sql/ConnectRequest.h"
#include "core/sql/ConnectionProfile.h"
#include "core/sql/DatabaseInfo.h"
#include "core/sql/SQLDialect.h"
#include "core/sql/SQLLogEntry.h"
#include "core/sql/SQLResult.h"
#include "core/sql/TableInfo.h"
#include "core/sql/TableRef.h"

#include <QFuture>
#include <QHash>
#include <QThread>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class SQLConnection;
class SQLStop;
class SSHTunnel;

// Everything one saved connection needs while the program runs: one shared
// connection per database, opened on first use and kept; the SSH tunnel; the
// catalog reads, counts, pages and changes that the SQL views send, each
// recorded in the statement log; and fresh connections for script runs.
//
// An actor: its state lives on a thread of its own, where each operation is
// a coroutine. A wait (a connect, a tunnel, a statement's reply) runs on the
// SQL pool and lets the next operation start meanwhile, so a slow statement
// holds back nothing else of the session. Operations may be called from any
// thread; their futures settle on the session's thread. The thread's events
// reach it only while the program has its QCoreApplication: without one an
// operation fails at once.
class DatabaseSession {
public:
    using Connector
        = std::function<QFuture<std::shared_ptr<SQLConnection>>(DatabaseDriver driver, const ConnectRequest& request)>;
    using Tunneller
        = std::function<QFuture<std::shared_ptr<SSHTunnel>>(const RemoteHost& through, const QString& host, int port)>;
    // Gives the password; called once, on the SQL pool, by the session's first
    // connect, since a keyring may wait for an unlock prompt. A type of its own,
    // so that `{}` still means the empty password.
    struct PasswordSource {
        explicit PasswordSource(std::function<QString()> read) : read(std::move(read)) { }
        std::function<QString()> read;
    };

    // Opens nothing. The connector defaults to `SQLConnector::connect`, the
    // tunneller to `SSHTunnel::open` with the system's ssh.
    DatabaseSession(
        ConnectionProfile profile, PasswordSource password, Connector connector = {}, Tunneller tunneller = {});
    DatabaseSession(ConnectionProfile profile, QString password, Connector connector = {}, Tunneller tunneller = {});
    // Closes the tunnel and waits for operations still running; shared
    // connections go without an explicit close.
    ~DatabaseSession();
    DatabaseSession(const DatabaseSession&) = delete;
    DatabaseSession& operator=(const DatabaseSession&) = delete;

    // Fixed for the session's life; readable from any thread.
    const ConnectionProfile& profile() const { return m_profile; }
    const SQLDialect& dialect() const { return m_dialect; }
    // "main" for SQLite; else the profile's database without surrounding
    // spaces and tabs, none when that is empty.
    std::optional<QString> fixedDatabase() const;

    // The shared connection of the database. No name and the empty name share one.
    QFuture<std::shared_ptr<SQLConnection>> connection(const std::optional<QString>& database);
    // A new connection, through the session's tunnel, that the caller owns and closes.
    QFuture<std::shared_ptr<SQLConnection>> dedicatedConnection(const std::optional<QString>& database);
    // Closes the shared connections and the tunnel; connects under way still
    // complete and are kept, but one still waiting for the password ends as stopped.
    QFuture<void> closeAll();

    // A catalog read given up through `stop` ends as cancelled, like a page.
    QFuture<QList<DatabaseInfo>> databases(std::shared_ptr<SQLStop> stop = {});
    QFuture<QList<TableInfo>> tables(const QString& database, std::shared_ptr<SQLStop> stop = {});
    QFuture<QList<ColumnInfo>> columns(const TableRef& table);
    // None when the server keeps no CREATE text.
    QFuture<std::optional<QString>> createStatement(const TableRef& table);
    // A count or page given up through `stop` ends as cancelled: withdrawn
    // while it waits for the connection, cancelled on the server while it runs.
    // A filter that holds more than one statement is refused, nothing sent.
    QFuture<qint64> count(
        const TableRef& table, const std::optional<QString>& filter, std::shared_ptr<SQLStop> stop = {});
    QFuture<SQLResult> page(const TableRef& table, qint64 offset, qint64 limit, const std::optional<QString>& orderBy,
        bool ascending, const std::optional<QString>& filter, std::shared_ptr<SQLStop> stop = {});
    // The rows the statement changed; none when it gave no result.
    QFuture<std::optional<qint64>> perform(const QString& statement, const std::optional<QString>& database);

    // `closeAll` of every session alive, waited for: the program's end.
    static void closeEverySession();

private:
    class Home;
    template<typename T> struct Pending;

    template<typename T> QFuture<T> begin(std::function<QCoro::Task<T>()> operation);
    template<typename T> QCoro::Task<void> settle(std::shared_ptr<Pending<T>> pending, QCoro::Task<T> operation);
    void started();
    void ended();

    QString keyOf(const std::optional<QString>& database) const;
    ConnectRequest connectRequest(const std::optional<QString>& database, const QString& password) const;
    QCoro::Task<QString> password();
    void stopPasswordRead();
    QCoro::Task<std::shared_ptr<SQLConnection>> sharedConnection(std::optional<QString> database);
    QCoro::Task<std::shared_ptr<SQLConnection>> keepConnection(QString key, std::optional<QString> database);
    QCoro::Task<std::shared_ptr<SQLConnection>> open(std::optional<QString> database);
    QCoro::Task<std::shared_ptr<SSHTunnel>> openTunnel();
    QCoro::Task<std::shared_ptr<SSHTunnel>> keepTunnel(QFuture<std::shared_ptr<SSHTunnel>> opening);
    QCoro::Task<QList<SQLResult>> run(QString sql, std::optional<QString> database, int rowLimit,
        SQLLogEntry::Kind kind, std::shared_ptr<SQLStop> stop = {});
    QCoro::Task<void> takeTurn(QString key, std::shared_ptr<SQLStop> stop);
    void passTurn(const QString& key);
    void withdraw(const QString& key, const std::shared_ptr<Pending<void>>& waiter);
    QCoro::Task<SQLRows> rows(QString sql, std::optional<QString> database, std::shared_ptr<SQLStop> stop = {});
    QCoro::Task<void> closeShared();
    QCoro::Task<QList<DatabaseInfo>> readDatabases(std::shared_ptr<SQLStop> stop);
    QCoro::Task<QList<TableInfo>> readTables(QString database, std::shared_ptr<SQLStop> stop);
    QCoro::Task<QList<ColumnInfo>> readColumns(TableRef table);
    QCoro::Task<std::optional<QString>> readCreateStatement(TableRef table);
    QCoro::Task<qint64> countRows(QString sql, QString database, std::shared_ptr<SQLStop> stop);
    QCoro::Task<SQLResult> readPage(QString sql, QString database, int rowLimit, std::shared_ptr<SQLStop> stop);
    QCoro::Task<std::optional<qint64>> change(QString statement, std::optional<QString> database);

    const ConnectionProfile m_profile;
    const SQLDialect m_dialect;
    const PasswordSource m_passwordSource;
    const Connector m_connector;
    const Tunneller m_tunneller;

    // Touched only on the session's thread.
    struct PasswordRead;
    std::shared_ptr<PasswordRead> m_password; // read once, shared by every connect
    QHash<QString, std::shared_ptr<SQLConnection>> m_connections;
    QHash<QString, QFuture<std::shared_ptr<SQLConnection>>> m_connecting;
    std::shared_ptr<SSHTunnel> m_tunnel;
    struct TunnelOpening {
        QFuture<std::shared_ptr<SSHTunnel>> tunneller; // what closeAll cancels
        QFuture<std::shared_ptr<SSHTunnel>> kept; // what callers wait for
    };
    std::optional<TunnelOpening> m_tunnelOpening;
    // The statements of each shared connection, one at a time, so that a stop
    // knows whether its statement is the one the server runs or still waits.
    struct Turns {
        bool taken = false;
        QList<std::shared_ptr<Pending<void>>> waiting;
    };
    QHash<QString, Turns> m_turns;
    // Guarded by `m_runningLock`: the destructor reads them from its own thread.
    std::mutex m_runningLock;
    int m_running = 0; // operations started and not ended
    bool m_ending = false; // the destructor waits for the running ones

    QThread m_thread;
    const std::unique_ptr<Home> m_home; // the session's thread's object, where operations start
};

} // namespace quon
