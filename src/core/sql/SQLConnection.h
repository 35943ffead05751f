#pragma once

#include "core/sql/DatabaseDriver.h"
#include "core/sql/SQLResult.h"

#include <QFuture>
#include <QList>
#include <QString>

namespace quon {

// A live connection to one database server or file, as every driver serves
// it. It is held by `std::shared_ptr` and closed once by its owner. Each
// connection runs its requests one after another, never interleaved; the
// blocking work runs on `sqlPool()`. Failures are SQLError values.
class SQLConnection {
public:
    // The rows kept per result unless the caller says otherwise.
    static constexpr int defaultRowLimit = 100000;
    // The value bytes a network driver keeps per `execute`: later rows are
    // dropped as past the row limit, so a hostile server cannot fill memory.
    static constexpr qint64 keptValueBytes = qint64(512) << 20;

    virtual ~SQLConnection() = default;

    virtual DatabaseDriver driver() const = 0;

    // Runs the text and gives one result per statement or row set, in the
    // server's order. Each keeps at most `rowLimit` rows and is `truncated`
    // when more came; the rest are read and dropped, so the connection stays usable.
    virtual QFuture<QList<SQLResult>> execute(const QString& sql, int rowLimit) = 0;
    QFuture<QList<SQLResult>> execute(const QString& sql) { return execute(sql, defaultRowLimit); }

    // Makes `database` the current one, or fails.
    virtual QFuture<void> use(const QString& database) = 0;

    // Asks the server to stop the statement in flight, which then fails with
    // `cancelled` or the server's own error. Returns at once, from any thread,
    // without waiting for the requests queued on the connection; never fails.
    virtual void cancel() = 0;

    // Ends the connection and releases its transport or file; never fails.
    virtual QFuture<void> close() = 0;

    // Whether TLS is in force on the connection; never for a file.
    virtual bool isEncrypted() const { return false; }
    // Whether its login went ahead only through the user's consent to an
    // unencrypted or unchecked connection (ConnectRequest's refusals).
    virtual bool reliedOnConsent() const { return false; }

    // Whether a '…' literal reads backslash escapes on this connection now:
    // MariaDB/MySQL unless NO_BACKSLASH_ESCAPES is on, PostgreSQL while
    // standard_conforming_strings is off, never SQL Server or SQLite.
    virtual bool backslashEscapes() const = 0;
};

} // namespace quon
