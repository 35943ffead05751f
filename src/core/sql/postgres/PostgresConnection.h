#pragma once

#include "core/base/TicketGate.h"
#include "core/sql/ConnectRequest.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/postgres/PostgresLogin.h"
#include "core/sql/postgres/PostgresQuery.h"

#include <memory>
#include <mutex>
#include <stop_token>

namespace quon {

class PostgresChannel;

// A PostgreSQL connection over protocol 3.0, simple queries only. Requests
// queue at the gate in call order and run on sqlPool(); cancel() and close()
// act beside a running one.
class PostgresConnection final : public SQLConnection, public std::enable_shared_from_this<PostgresConnection> {
public:
    // Connects and logs in, blocking; login and set-up end within the
    // request's time-out (the login gets at least 1 s). `stop` ends it with `cancelled`.
    static std::shared_ptr<PostgresConnection> open(const ConnectRequest& request, const std::stop_token& stop = {});
    // open() on the SQL pool.
    static QFuture<std::shared_ptr<SQLConnection>> connect(const ConnectRequest& request);

    ~PostgresConnection() override;

    DatabaseDriver driver() const override { return DatabaseDriver::postgres; }
    QFuture<QList<SQLResult>> execute(const QString& sql, int rowLimit) override;
    using SQLConnection::execute;
    // A connection is bound to its database for life: this always fails.
    QFuture<void> use(const QString& database) override;
    void cancel() override;
    QFuture<void> close() override;
    bool backslashEscapes() const override;

    const std::optional<QString>& serverVersion() const { return m_login.serverVersion; }
    bool isEncrypted() const override;
    bool reliedOnConsent() const override;

private:
    PostgresConnection(const ConnectRequest& request, std::unique_ptr<PostgresChannel> channel, PostgresLogin login);

    QList<SQLResult> run(const QByteArray& sql, const PostgresBudget& budget);
    // Asks the server, on a connection of its own, to stop what this one runs; failures are dropped.
    void sendCancel() const;

    // Where the cancel connection goes: host, port, socket, TLS as strict as this one's; no user, no password.
    const ConnectRequest m_cancelTarget;
    const std::unique_ptr<PostgresChannel> m_channel;
    const PostgresLogin m_login;
    TicketGate m_gate;
    // Guards the three flags, which cancel() and close() read beside a running request.
    mutable std::mutex m_stateLock;
    bool m_busy = false; // a Query exchange runs
    bool m_cancelRequested = false; // cancel() asked to stop the running exchange
    bool m_closed = false; // closed, or broken by a failed exchange; for good
};

} // namespace quon
