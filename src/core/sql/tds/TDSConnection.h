#pragma once

#include "core/base/TicketGate.h"
#include "core/sql/ConnectRequest.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "core/sql/tds/TDSCodePages.h"
#include "core/sql/tds/TDSTokens.h"

#include <memory>
#include <mutex>
#include <optional>

namespace quon {

class WireTransport;

// SQL Server 2005 and later over TDS: PRELOGIN with TLS inside its packets,
// LOGIN7, SQL batches (no procedure calls) and ATTENTION to cancel.
class TDSConnection final : public SQLConnection, public std::enable_shared_from_this<TDSConnection> {
public:
    static QFuture<std::shared_ptr<SQLConnection>> connect(const ConnectRequest& request);
    // The same, blocking the calling thread.
    static std::shared_ptr<TDSConnection> open(const ConnectRequest& request);

    ~TDSConnection() override;

    DatabaseDriver driver() const override { return DatabaseDriver::sqlserver; }
    QFuture<QList<SQLResult>> execute(const QString& sql, int rowLimit) override;
    using SQLConnection::execute;
    QFuture<void> use(const QString& database) override;
    void cancel() override;
    QFuture<void> close() override;
    bool backslashEscapes() const override { return false; }

    // Blocking forms of execute and use, for the calling thread.
    QList<SQLResult> run(const QString& sql, int rowLimit);
    void useNow(const QString& database);

    std::optional<QString> database() const;
    const std::optional<QString>& serverVersion() const { return m_serverVersion; }
    bool isEncrypted() const override;
    bool reliedOnConsent() const override;
    // The packet size a batch is cut at now.
    int packetSize() const { return m_packetSize; }

    // The statement that makes `database` current, its name in brackets.
    static QString useStatement(const QString& database);

private:
    explicit TDSConnection(std::unique_ptr<WireTransport> transport);

    void login(const ConnectRequest& request);
    void apply(const TDSEnvChange& change);
    QList<SQLResult> runBatch(const QString& sql, int rowLimit);
    // Sets the in-flight flags of a batch, under the state lock.
    void markInFlight(bool inFlight);

    std::unique_ptr<WireTransport> m_transport;
    TicketGate m_gate;
    TDSCodePages m_codePages; // used inside the gate's turn only
    int m_packetSize = 4096;
    quint64 m_transactionDescriptor = 0;
    std::optional<SQLError> m_broken;
    std::optional<QString> m_serverVersion;
    mutable std::mutex m_stateLock; // never held across a wait
    std::optional<QString> m_currentDatabase;
    bool m_requestInFlight = false;
    bool m_attentionSent = false;
};

} // namespace quon
