/*
 * Starts and stops the servers through the fixture script, in a folder below a temporary one. The
 * constructor first takes its turn through m_turn, and runs the script only if that left no
 * problem. When either step fails, its text goes to m_problem and both ports stay 0.
 */
#include "support/MariaDbFixture.h"

#include "support/Shell.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <sys/stat.h>

namespace quon::test {

namespace {

const QString fixtureScript = QStringLiteral(QUON_SOURCE_DIR "/scripts/mariadb-fixture");

} // namespace

const MariaDbFixture& MariaDbFixture::shared()
{
    // Made once even when threads race to the first call, and destroyed at normal program exit,
    // which stops the servers.
    static const MariaDbFixture fixture;
    return fixture;
}

MariaDbFixture::MariaDbFixture()
    : m_folder(m_parent.file(QStringLiteral("mariadb"))), m_turn(QStringLiteral("mariadb"), fixtureScript, m_folder)
{
    if (!m_turn.problem().isEmpty()) {
        m_problem = m_turn.problem();
        return;
    }
    // The servers run as the mysql user when we are root: every folder on the way must be open to it.
    ::chmod(QFile::encodeName(m_parent.path()).constData(), 0755);
    const TestCertificates& certificates = TestCertificates::shared();
    const ShellResult started = shell(shellQuote(fixtureScript) + QStringLiteral(" start ") + shellQuote(m_folder)
        + u' ' + shellQuote(certificates.localhost.certificate) + u' ' + shellQuote(certificates.localhost.key) + u' '
        + shellQuote(certificates.caFile) + QStringLiteral(" 2>&1"));
    // Success is exactly two words, the plain port and then the TLS one; error output is merged
    // in, so it can explain a failure.
    const QStringList words = started.output.trimmed().split(u' ');
    if (started.status != 0 || words.size() != 2) {
        m_problem = started.output;
        return;
    }
    m_plainPort = words[0].toInt();
    m_tlsPort = words[1].toInt();
}

MariaDbFixture::~MariaDbFixture()
{
    // Also runs after a failed start, which may have left something behind, but not when the turn
    // was never had.
    if (m_turn.problem().isEmpty())
        shell(shellQuote(fixtureScript) + QStringLiteral(" stop ") + shellQuote(m_folder));
}

} // namespace quon::test
