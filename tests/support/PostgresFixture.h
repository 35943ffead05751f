#pragma once

#include "core/sql/ConnectRequest.h"
#include "support/ServerFixtureLock.h"
#include "support/TempDir.h"

#include <QString>

namespace quon::test {

// One server of the fixture.
struct PostgresServer {
    int port = 0;
    QString socketFolder;

    // The server's Unix socket.
    QString socketPath() const { return socketFolder + u"/.s.PGSQL." + QString::number(port); }
};

// Two real PostgreSQL servers on 127.0.0.1 (scripts/postgres-fixture), one
// with TLS under the test CA's localhost certificate and one without, started
// here and removed with everything they made. Fixtures of test programs
// running side by side take turns through a lock held for the fixture's life.
// Users: quon (SCRAM, superuser), md5user, clearuser, tlsonly (TLS only) and
// trustuser, all with `password()` but trustuser, who needs none.
class PostgresFixture {
public:
    PostgresFixture();
    ~PostgresFixture();
    PostgresFixture(const PostgresFixture&) = delete;
    PostgresFixture& operator=(const PostgresFixture&) = delete;

    // Empty once both servers run; else why they did not start.
    const QString& problem() const { return m_problem; }
    const PostgresServer& tls() const { return m_tls; }
    const PostgresServer& plain() const { return m_plain; }
    const QString& password() const { return m_password; }

    // Stops `server` at once, without a shutdown, as a crash would; and starts it
    // again on the same port. Whether it worked.
    bool crash(const PostgresServer& server) const;
    bool restart(const PostgresServer& server) const;

    // A request to `server` on 127.0.0.1 as `user`, database "postgres", time-out 10 s.
    ConnectRequest request(const PostgresServer& server, const QString& user, TLSMode tls) const;

private:
    bool serverCommand(QStringView command, const PostgresServer& server) const;

    TempDir m_parent;
    QString m_folder;
    ServerFixtureLock m_turn;
    QString m_problem;
    PostgresServer m_tls;
    PostgresServer m_plain;
    QString m_password;
};

} // namespace quon::test
