#pragma once

#include "core/sql/SQLConnection.h"

#include <memory>

namespace quon {

// A SQLite file as a connection: no server, the file opened directly. Texts
// run one at a time on `sqlPool()`; several statements in one text give one
// result each. The handle waits up to 2 seconds for a lock that another
// handle or program holds, then fails like any statement.
class SQLiteConnection final : public SQLConnection {
public:
    // Opens the file, never creating it; throws SQLError::connection when
    // nothing or no regular file is at `path` or SQLite refuses it.
    SQLiteConnection(const QString& path, bool writable);
    // Closes the handle once no text runs on it any more.
    ~SQLiteConnection() override;

    DatabaseDriver driver() const override { return DatabaseDriver::sqlite; }
    const QString& path() const { return m_path; }

    using SQLConnection::execute;
    QFuture<QList<SQLResult>> execute(const QString& sql, int rowLimit) override;
    // What `execute` runs on the pool, on the caller's thread: it blocks.
    QList<SQLResult> run(const QString& sql, int rowLimit);
    // Accepts only "main": a SQLite file holds one database.
    QFuture<void> use(const QString& database) override;
    // Interrupts the statement running on the handle; the run fails with `cancelled`.
    void cancel() override;
    // Stops a running text (it fails with `cancelled`), then closes the handle;
    // later texts fail with "closed".
    QFuture<void> close() override;
    bool backslashEscapes() const override { return false; }

    class Handle;

private:
    QString m_path;
    // Shared with the runs on the pool, which keep it open until they end.
    std::shared_ptr<Handle> m_handle;
};

} // namespace quon
