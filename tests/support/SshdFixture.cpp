#include "support/SshdFixture.h"

#include "support/Shell.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quon::test {

namespace {

const QString script = QStringLiteral(QUON_SOURCE_DIR "/scripts/sshd-fixture");
// Set in the child that runs a test as the user: "port user home folder password".
constexpr const char* innerVariable = "QUON_SSHD_FIXTURE";

QString selfPath()
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

} // namespace

SshdFixture::SshdFixture()
{
    m_lock = ::open("/tmp/quon-sshd-fixture.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0 || ::flock(m_lock, LOCK_EX) != 0) {
        m_problem = QStringLiteral("cannot take /tmp/quon-sshd-fixture.lock");
        return;
    }
    m_folder = m_parent.file(QStringLiteral("sshd"));
    // The user's home lies inside: every folder on the way must be open to it.
    ::chmod(QFile::encodeName(m_parent.path()).constData(), 0755);
    const ShellResult started = shell(shellQuote(script) + QStringLiteral(" start ") + shellQuote(m_folder));
    const QStringList words = started.output.trimmed().split(u' ');
    if (started.status != 0 || words.size() != 4) {
        m_problem = started.output;
        return;
    }
    m_port = words[0].toInt();
    m_user = words[1];
    m_home = words[2];
    m_password = words[3];
}

SshdFixture::~SshdFixture()
{
    shell(shellQuote(script) + QStringLiteral(" stop ") + shellQuote(m_folder));
    if (m_lock >= 0)
        ::close(m_lock);
}

void SshdClientTest::SetUp()
{
    if (const QByteArray inner = qgetenv(innerVariable); !inner.isEmpty()) {
        const QStringList words = QString::fromUtf8(inner).split(u' ');
        ASSERT_EQ(words.size(), 5);
        m_port = words[0].toInt();
        m_user = words[1];
        m_home = words[2];
        m_folder = words[3];
        m_password = words[4];
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "ssh client tests need root, to run ssh as quontest";
    m_outer = true;
    const SshdFixture sshd;
    ASSERT_TRUE(sshd.problem().isEmpty()) << sshd.problem().toStdString();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    const QString description = QStringLiteral("%1 %2 %3 %4 %5")
                                    .arg(sshd.port())
                                    .arg(sshd.user(), sshd.home(), sshd.folder(), sshd.password());
    const ShellResult run = shell(QStringLiteral("cd / && exec setpriv --reuid=%1 --regid=%1 --init-groups "
                                                 "env -u XDG_RUNTIME_DIR HOME=%2 USER=%1 LOGNAME=%1 %3=%4 %5 "
                                                 "--gtest_filter=%6 2>&1")
                                      .arg(sshd.user(), shellQuote(sshd.home()), QString::fromLatin1(innerVariable),
                                          shellQuote(description), shellQuote(selfPath()), shellQuote(name)));
    EXPECT_EQ(run.status, 0) << "as " << sshd.user().toStdString() << ":\n" << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
}

QString SshdClientTest::knownHostsLine() const
{
    QFile key(m_folder + QStringLiteral("/host_key.pub"));
    if (!key.open(QIODevice::ReadOnly))
        return {};
    return QStringLiteral("[127.0.0.1]:%1 ").arg(m_port) + QString::fromUtf8(key.readAll()).trimmed();
}

} // namespace quon::test
