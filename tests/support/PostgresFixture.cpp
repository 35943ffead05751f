#include "support/PostgresFixture.h"

#include "support/Shell.h"
#include "support/TestCertificates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

namespace {

const QString postgresScript = QStringLiteral(QUON_SOURCE_DIR "/scripts/postgres-fixture");
const QString postgresLock = QStringLiteral("/tmp/quon-postgres-fixture.lock");

// The lock file names the folder of the fixture that holds it. A name found
// there by the next holder is of a program that died with its servers
// running: they are stopped before new ones start.
void stopLeftover(int lock)
{
    QFile file;
    if (!file.open(lock, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return;
    const QFileInfo leftover(QString::fromUtf8(file.readAll()).trimmed());
    // Only a fixture's own folder: a temporary folder's "postgres".
    if (leftover.fileName() != u"postgres" || QFileInfo(leftover.path()).path() != QDir::tempPath())
        return;
    shell(shellQuote(postgresScript) + QStringLiteral(" stop ") + shellQuote(leftover.filePath()));
    QDir().rmdir(leftover.path());
}

void nameHolder(int lock, const QString& folder)
{
    if (::ftruncate(lock, 0) != 0)
        return;
    const QByteArray bytes = folder.toUtf8();
    [[maybe_unused]] const auto written = ::pwrite(lock, bytes.constData(), size_t(bytes.size()), 0);
}

} // namespace

PostgresFixture::PostgresFixture() : m_folder(m_parent.file(QStringLiteral("postgres")))
{
    m_lock = ::open(QFile::encodeName(postgresLock).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0) {
        m_problem = u"cannot take the lock " + postgresLock;
        return;
    }
    stopLeftover(m_lock);
    nameHolder(m_lock, m_folder);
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
    if (m_lock >= 0) {
        nameHolder(m_lock, {});
        ::close(m_lock);
    }
}

ConnectRequest PostgresFixture::request(const PostgresServer& server, const QString& user, TLSMode tls) const
{
    return ConnectRequest(QStringLiteral("127.0.0.1"), server.port, user, user == u"trustuser" ? QString() : m_password,
        QStringLiteral("postgres"), tls, 10);
}

} // namespace quon::test
