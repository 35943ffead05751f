/*
 * Drives a script that starts, crashes, restarts and stops a pair of PostgreSQL servers, and keeps
 * the ports, socket folders and password it prints. The constructor takes the turn lock first and
 * starts nothing without it. Every later command names the same folder, by which the script is
 * told which pair is meant.
 */
#include "support/PostgresFixture.h"

#include "support/Shell.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <sys/stat.h>

namespace quon::test {

namespace {

const QString postgresScript = QStringLiteral(QUON_SOURCE_DIR "/scripts/postgres-fixture");

} // namespace

// The order of the members matters: the folder's path comes from m_parent and the lock takes that
// path. They go in reverse after the destructor's body, so the servers are stopped while the lock
// and the folder still exist.
PostgresFixture::PostgresFixture()
    : m_folder(m_parent.file(QStringLiteral("postgres"))), m_turn(QStringLiteral("postgres"), postgresScript, m_folder)
{
    if (!m_turn.problem().isEmpty()) {
        m_problem = m_turn.problem();
        return;
    }
    // The servers' user must reach its folders inside.
    ::chmod(QFile::encodeName(m_parent.path()).constData(), 0755);
    const PeerTLS& certificate = TestCertificates::shared().localhost;
    const ShellResult started = shell(shellQuote(postgresScript) + QStringLiteral(" start ") + shellQuote(m_folder)
        + u' ' + shellQuote(certificate.certificate) + u' ' + shellQuote(certificate.key));
    // Five words are expected: port and socket folder of the TLS server, the same of the plain
    // one, then the password. Any other count is treated as a failed start.
    const QStringList words = started.output.trimmed().split(u' ');
    if (started.status != 0 || words.size() != 5) {
        m_problem = started.output;
        return;
    }
    m_tls = {words[0].toInt(), words[1]};
    m_plain = {words[2].toInt(), words[3]};
    m_password = words[4];
}

PostgresFixture::~PostgresFixture()
{
    // Asks for the lock's problem, not m_problem, so a start that failed halfway is stopped too,
    // while a fixture that never got its turn leaves the servers alone.
    if (m_turn.problem().isEmpty())
        shell(shellQuote(postgresScript) + QStringLiteral(" stop ") + shellQuote(m_folder));
}

bool PostgresFixture::crash(const PostgresServer& server) const
{
    return serverCommand(u"crash", server);
}

bool PostgresFixture::restart(const PostgresServer& server) const
{
    return serverCommand(u"restart", server);
}

bool PostgresFixture::serverCommand(QStringView command, const PostgresServer& server) const
{
    // A server is told apart by its port alone; any port but the TLS server's selects the plain
    // one.
    const QString which = server.port == m_tls.port ? QStringLiteral("on") : QStringLiteral("off");
    const ShellResult done
        = shell(shellQuote(postgresScript) + u' ' + command + u' ' + shellQuote(m_folder) + u' ' + which);
    // No test assertion here: the benchmarks use the fixture without a test framework.
    if (done.status != 0)
        qWarning("postgres-fixture %s: %s", qPrintable(command.toString()), qPrintable(done.output));
    return done.status == 0;
}

ConnectRequest PostgresFixture::request(const PostgresServer& server, const QString& user, TLSMode tls) const
{
    return ConnectRequest(QStringLiteral("127.0.0.1"), server.port, user, user == u"trustuser" ? QString() : m_password,
        QStringLiteral("postgres"), tls, 10);
}

} // namespace quon::test
