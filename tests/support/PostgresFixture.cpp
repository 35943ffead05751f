#include "support/PostgresFixture.h"

#include "support/Shell.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

namespace {

const QString postgresScript = QStringLiteral(QUON_SOURCE_DIR "/scripts/postgres-fixture");
const QString postgresLock = QStringLiteral("/tmp/quon-postgres-fixture.lock");

} // namespace

PostgresFixture::PostgresFixture() : m_folder(m_parent.file(QStringLiteral("postgres")))
{
    m_lock = ::open(QFile::encodeName(postgresLock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0) {
        m_problem = u"cannot take the lock " + postgresLock;
        return;
    }
    // The servers' user must reach its folders inside.
    ::chmod(QFile::encodeName(m_parent.path()).constData(), 0755);
    const PeerTLS& certificate = TestCertificates::shared().localhost;
    const ShellResult started = shell(shellQuote(postgresScript) + QStringLiteral(" start ") + shellQuote(m_folder)
        + u' ' + shellQuote(certificate.certificate) + u' ' + shellQuote(certificate.key));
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
    shell(shellQuote(postgresScript) + QStringLiteral(" stop ") + shellQuote(m_folder));
    if (m_lock >= 0)
        ::close(m_lock);
}

ConnectRequest PostgresFixture::request(const PostgresServer& server, const QString& user, TLSMode tls) const
{
    return ConnectRequest(QStringLiteral("127.0.0.1"), server.port, user, user == u"trustuser" ? QString() : m_password,
        QStringLiteral("postgres"), tls, 10);
}

} // namespace quon::test
