/*
 * Runs a test in two processes: the root one starts an sshd and launches this same program with a
 * filter for the current test, and the child finds the login in its environment and runs the body.
 * The child reports back through its exit status, its output and a folder of pictures. In the root
 * process m_login keeps its defaults, so the accessors are of use only in the child.
 */
#include "support/SshdClientTest.h"

#include "support/ScreenshotFolder.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace quon::test {

void SshdClientTest::SetUp()
{
    // Comes before the root check: the child is no longer root and would be skipped there.
    if (const auto login = SshdFixture::inherited()) {
        m_login = *login;
        return;
    }
    if (::geteuid() != 0)
        GTEST_SKIP() << "ssh client tests need root, to run ssh as quontest";
    m_outer = true;
    const SshdFixture sshd(sshdConfig());
    ASSERT_TRUE(sshd.problem().isEmpty()) << sshd.problem().toStdString();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    // The user's run saves its pictures in a folder of its own, which then replace
    // those of earlier runs: a picture that another fixture user saved is not the
    // user's to write over.
    const TempDir pictures;
    ::chmod(QFile::encodeName(pictures.path()).constData(), 0777);
    const ShellResult run = sshd.runAsUser(SshdFixture::thisProgram(), {QStringLiteral("--gtest_filter=") + name},
        {QStringLiteral("%1=%2").arg(QString::fromLatin1(screenshotFolderVariable), pictures.path())});
    for (const QString& picture : QDir(pictures.path()).entryList(QDir::Files)) {
        const QString saved = screenshotPath(QFileInfo(picture).completeBaseName());
        // QFile::copy does not overwrite, so an older picture has to go first.
        QFile::remove(saved);
        EXPECT_TRUE(QFile::copy(pictures.file(picture), saved)) << saved.toStdString();
    }
    EXPECT_EQ(run.status, 0) << "as " << sshd.login().user.toStdString() << ":\n" << run.output.toStdString();
    // A filter that matches nothing, or a skipped test, also exits with 0; the count shows that
    // one test really passed.
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
}

void SshdClientTest::trustHost() const
{
    QFile knownHosts(home() + QStringLiteral("/.ssh/known_hosts"));
    // A failed assertion returns from trustHost alone, not from the test body that called it.
    ASSERT_TRUE(knownHosts.open(QIODevice::WriteOnly));
    knownHosts.write((knownHostsLine() + u'\n').toUtf8());
}

} // namespace quon::test
