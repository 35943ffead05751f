#include "support/SshdClientTest.h"

#include "support/ScreenshotFolder.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

void SshdClientTest::SetUp()
{
    if (const auto login = SshdFixture::inherited()) {
        m_login = *login;
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "ssh client tests need root, to run ssh as quontest";
    m_outer = true;
    // The user's run may leave pictures of what it showed beside everyone's.
    ::chmod(screenshotFolder().toLocal8Bit().constData(), 01777);
    const SshdFixture sshd;
    ASSERT_TRUE(sshd.problem().isEmpty()) << sshd.problem().toStdString();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    const ShellResult run = sshd.runAsUser(SshdFixture::thisProgram(), {QStringLiteral("--gtest_filter=") + name});
    EXPECT_EQ(run.status, 0) << "as " << sshd.login().user.toStdString() << ":\n" << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
}

void SshdClientTest::trustHost() const
{
    QFile knownHosts(home() + QStringLiteral("/.ssh/known_hosts"));
    ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
    knownHosts.write((knownHostsLine() + u'\n').toUtf8());
}

} // namespace quon::test
