#pragma once

#include "core/base/TicketGate.h"
#include "core/sql/ConnectRequest.h"
#include "core/sql/SQLConnection.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <stop_token>

namespace quon {

class MySQLChannel;
class WireTransport;

// The SQLConnection of MariaDB and MySQL servers: the text protocol over the
// wire transport, cancelling through KILL QUERY on a second connection.
class MySQLConnection final : public SQLConnection, public std::enable_shared_from_this<MySQLConnection> {
public:
    // Results kept per execute before the server is taken for broken.
    static constexpr int maxResults = 100000;

    // Connects and logs in on sqlPool().
    static QFuture<std::shared_ptr<SQLConnection>> connect(const ConnectRequest& request);
    // The same on the calling thread; throws SQLError.
    static std::shared_ptr<MySQLConnection> open(const ConnectRequest& request, const std::stop_token& stop = {});

    ~MySQLConnection() override;

    DatabaseDriver driver() const override { return DatabaseDriver::mariadb; }
    QFuture<QList<SQLResult>> execute(const QString& sql, int rowLimit) override;
    using SQLConnection::execute;
    QFuture<void> use(const QString& database) override;
    void cancel() override;
    QFuture<void> close() override;
    bool backslashEscapes() const override { return m_backslashEscapes; }

    const QString& serverVersion() const { return m_serverVersion; }
    quint32 connectionID() const { return m_connectionID; }
    bool isEncrypted() const override;
    bool reliedOnConsent() const override;

    // The blocking forms of execute and use, for a caller already on a worker.
    QList<SQLResult> run(const QString& sql, int rowLimit);
    void useNow(const QString& database);

private:
    struct Opened;
    explicit MySQLConnection(Opened opened);

    template<typename Body> auto exchange(Body body);
    QList<SQLResult> readResults(int rowLimit);
    // The result set under `header`; returns its closing status.
    quint16 readResultSet(const QByteArray& header, int rowLimit, SQLResult& result, qsizetype& keptBytes);
    void noteStatus(quint16 status);
    void sendQuitAndClose();

    std::unique_ptr<WireTransport> m_transport;
    std::unique_ptr<MySQLChannel> m_channel;
    const QString m_serverVersion;
    const quint32 m_connectionID;
    const quint32 m_capabilities;
    const ConnectRequest m_request;
    TicketGate m_gate;
    std::mutex m_stateLock; // never held across a wait
    bool m_running = false;
    bool m_closed = false;
    QFuture<void> m_killer; // the KILL QUERY of the statement in flight
    std::atomic<bool> m_backslashEscapes = true;
};

} // namespace quon
