// The pool's ssh and sudo children against a real sshd, run as quontest.
#include "core/askpass/SSHAskpass.h"
#include "core/sftp/SFTPConnections.h"
#include "support/BuiltProgram.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/SshdClientTest.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent>

using namespace quon;
using namespace quon::test;

namespace {

// The program handed to SSHAskpass::start(), which lets ssh and sudo put their questions to this
// test process.
const QString askpassProgram = test::builtProgram(QStringLiteral("quon-askpass"));

// Common steps for logins that may stop to ask something. A login blocks its thread until the
// question is answered, so connect() runs it elsewhere while the test turns the event loop, finds
// the question in `asked` and replies. A test therefore starts a login, waits with askedCount(),
// replies, and only then collects the outcome through failure(), session() or expectHome().
class SshLogin : public SshdClientTest {
protected:
    // Starts the program's askpass server; questions gather in `asked`.
    void startAskpass()
    {
        // Called first, as the server's questions arrive while the application's events are being
        // turned.
        coreApplication();
        ASSERT_TRUE(SSHAskpass::start(
            askpassProgram, {[this](AskpassQuestion question) { asked.append(std::move(question)); }, [](QUuid) {}}));
    }
    // Turns events until at least `count` questions have come in since the test began, answered
    // ones included, or gives up after 20 seconds.
    bool askedCount(qsizetype count)
    {
        return turnedUntil([&] { return asked.size() >= count; }, std::chrono::seconds(20));
    }
    // One call of `session` in another thread; the main thread answers questions meanwhile.
    struct Login {
        std::shared_ptr<SFTPSession> session;
        // Set instead of `session` when the login failed; the error travels as a value so that the
        // main thread can examine it.
        std::optional<SFTPError> error;
    };
    QFuture<Login> connect(SFTPConnections& pool, const RemoteHost& to)
    {
        // `to` is copied, since callers pass temporaries, but the pool is captured by reference
        // and has to outlive the login.
        return QtConcurrent::run([&pool, to] {
            try {
                return Login {pool.session(to), std::nullopt};
            } catch (const SFTPError& error) {
                return Login {nullptr, error};
            }
        });
    }
    // The text of connectionFailed that `login` ends with; "(connected)" when it did not fail.
    static QString failure(QFuture<Login> login)
    {
        // Waits for the login to end. The result is read without being taken out of the future, so
        // a test may call this again on the same login to print the text.
        const Login done = settled(login).result();
        if (!done.error)
            return QStringLiteral("(connected)");
        EXPECT_EQ(done.error->kind(), SFTPError::Kind::connectionFailed);
        return done.error->text();
    }
    // The session `login` made; null, with the reason printed, when it failed.
    static std::shared_ptr<SFTPSession> session(QFuture<Login> login)
    {
        const Login done = settled(login).result();
        if (done.error)
            ADD_FAILURE() << done.error->text().toStdString();
        return done.session;
    }
    // `login` ends in a session that sees the user's home.
    void expectHome(QFuture<Login> login) const
    {
        // Calls session() first, so that a failed login is reported with its reason before the
        // assertion stops this helper.
        const auto ready = session(login);
        ASSERT_TRUE(ready);
        // The server resolves "." itself, so a right answer shows that the session works and
        // belongs to the expected user.
        EXPECT_EQ(ready->realPath(QStringLiteral(".")), home());
    }
    // Question `index` is a secret whose prompt mentions `word`.
    void expectSecret(qsizetype index, const QString& word)
    {
        // `index` counts from the first question of the test, so question 0 needs a count of 1.
        ASSERT_TRUE(askedCount(index + 1));
        EXPECT_EQ(asked[index].prompt.kind, AskpassPrompt::Kind::secret);
        EXPECT_TRUE(asked[index].prompt.text.contains(word)) << asked[index].prompt.text.toStdString();
    }
    void writeSsh(const QString& name, const QString& text) const
    {
        // Replaces whatever the file held before.
        QFile file(home() + QStringLiteral("/.ssh/") + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }
    QString readSsh(const QString& name) const
    {
        // A file that does not exist reads as empty, so a known_hosts that ssh never wrote simply
        // contains no key.
        QFile file(home() + QStringLiteral("/.ssh/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Leaves the password as the only way in.
    void forgetKey() const { QFile::remove(home() + QStringLiteral("/.ssh/id_ed25519")); }

    // Questions in order of arrival. Answered ones stay in the list, so a later login's questions
    // have higher indexes.
    QList<AskpassQuestion> asked;
};

TEST_F(SshLogin, FirstContactAsksAboutTheUnknownHost)
{
    if (ranAsUser())
        return;
    startAskpass();
    SFTPConnections pool(&SFTPConnections::ssh);
    // ssh-keygen prints the key's size, its fingerprint and a comment, separated by spaces;
    // section 1 is the fingerprint, which the prompt must show to the user.
    const ShellResult fingerprint
        = shell(QStringLiteral("ssh-keygen -lf ") + shellQuote(folder() + QStringLiteral("/host_key.pub")));
    const QString sha = fingerprint.output.section(u' ', 1, 1);
    ASSERT_TRUE(sha.startsWith(QStringLiteral("SHA256:"))) << fingerprint.output.toStdString();

    // Cancel: ssh refuses in its own words.
    auto refused = connect(pool, host());
    ASSERT_TRUE(askedCount(1));
    EXPECT_EQ(asked[0].prompt.kind, AskpassPrompt::Kind::confirm);
    EXPECT_EQ(asked[0].prompt.host, host().authority());
    EXPECT_TRUE(asked[0].prompt.text.contains(sha)) << asked[0].prompt.text.toStdString();
    // An empty optional stands for cancelling the question.
    asked[0].reply(std::nullopt);
    EXPECT_TRUE(failure(refused).contains(QStringLiteral("Host key verification failed.")))
        << failure(refused).toStdString();
    // Section 2 of the known_hosts line is the key itself. Looking for that alone keeps the check
    // independent of how ssh writes the host name.
    EXPECT_FALSE(readSsh(QStringLiteral("known_hosts")).contains(knownHostsLine().section(u' ', 2, 2)));

    // Trust and connect: the home is listed, and the key is remembered.
    auto trusted = connect(pool, host());
    // The cancelled login left the host unknown, so the same question comes a second time, at
    // index 1.
    ASSERT_TRUE(askedCount(2));
    asked[1].reply(QStringLiteral("yes"));
    expectHome(trusted);
    EXPECT_TRUE(readSsh(QStringLiteral("known_hosts")).contains(knownHostsLine().section(u' ', 2, 2)));
    EXPECT_TRUE(pool.isConnected(host()));
}

// No question in any of these: ssh decides alone and says why it refused.
TEST_F(SshLogin, HostKeyRefusalsAskNothing)
{
    if (ranAsUser())
        return;
    SFTPConnections pool(&SFTPConnections::ssh);
    // Without the askpass server an unknown host fails.
    EXPECT_TRUE(failure(connect(pool, host())).contains(QStringLiteral("Host key verification failed.")));

    // Comes after the first check on purpose: from here on a question could be asked, and the test
    // shows that none is.
    startAskpass();
    // The user's stricter setting holds.
    writeSsh(QStringLiteral("config"), QStringLiteral("StrictHostKeyChecking yes\n"));
    EXPECT_TRUE(failure(connect(pool, host())).contains(QStringLiteral("Host key verification failed.")));
    // Otherwise the strict setting would still decide the next case, and the changed key would not
    // be what is tested.
    QFile::remove(home() + QStringLiteral("/.ssh/config"));

    // A changed host key.
    const QString other = home() + QStringLiteral("/other");
    // Makes a second, valid key of the same kind without a passphrase, so the entry below is well
    // formed but not this server's key.
    ASSERT_EQ(shell(QStringLiteral("ssh-keygen -q -t ed25519 -N '' -f ") + shellQuote(other)).status, 0);
    QFile otherKey(other + QStringLiteral(".pub"));
    ASSERT_TRUE(otherKey.open(QIODevice::ReadOnly));
    // The host goes in brackets with its port, the form ssh looks up for a port other than 22. The
    // public key file supplies the key type and the key.
    writeSsh(QStringLiteral("known_hosts"),
        QStringLiteral("[127.0.0.1]:%1 ").arg(port()) + QString::fromUtf8(otherKey.readAll()));
    const QString changed = failure(connect(pool, host()));
    EXPECT_TRUE(changed.contains(QStringLiteral("Host key verification failed."))) << changed.toStdString();
    // Covers the two cases since startAskpass(); a refusal that had asked first would have left an
    // entry here.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(SshLogin, PasswordsAreAskedInTheWindow)
{
    if (ranAsUser())
        return;
    // Without the key ssh has to fall back on the password, and with the host trusted below, the
    // password is the first question.
    forgetKey();
    trustHost();
    startAskpass();
    SFTPConnections pool(&SFTPConnections::ssh);

    auto wrong = connect(pool, host());
    // ssh asks for a password three times by default and then gives up. Each round waits for its
    // own question before replying, since the next one comes only after the server has turned the
    // last answer down.
    for (int i = 0; i < 3; ++i) {
        expectSecret(i, QStringLiteral("password"));
        asked[i].reply(QStringLiteral("wrong"));
    }
    EXPECT_TRUE(failure(wrong).contains(QStringLiteral("Permission denied"))) << failure(wrong).toStdString();

    auto right = connect(pool, host());
    // The first login used up questions 0 to 2, so the new login's first one is number 3.
    ASSERT_TRUE(askedCount(4));
    asked[3].reply(password());
    expectHome(right);
}

TEST_F(SshLogin, AnEncryptedKeysPassphraseIsAsked)
{
    if (ranAsUser())
        return;
    trustHost();
    const QString key = home() + QStringLiteral("/.ssh/id_ed25519");
    // Puts a passphrase on the user's existing key; the server still accepts that key, so the
    // passphrase is the only thing left to ask.
    ASSERT_EQ(shell(QStringLiteral("ssh-keygen -q -p -N 'open sesame' -f ") + shellQuote(key)).status, 0);
    startAskpass();
    SFTPConnections pool(&SFTPConnections::ssh);
    auto login = connect(pool, host());
    expectSecret(0, QStringLiteral("passphrase"));
    // The passphrase must be the one set by ssh-keygen above.
    asked[0].reply(QStringLiteral("open sesame"));
    expectHome(login);
}

TEST_F(SshLogin, TwoCallersOfOneHostSeeOnePrompt)
{
    if (ranAsUser())
        return;
    forgetKey();
    trustHost();
    startAskpass();
    SFTPConnections pool(&SFTPConnections::ssh);
    // Both logins start before any answer is given, so the second finds the first still waiting.
    auto first = connect(pool, host());
    auto second = connect(pool, host());
    ASSERT_TRUE(askedCount(1));
    // Leaves the second caller time to raise a question of its own; checking at once could pass
    // merely because it had not got that far.
    turnFor(std::chrono::milliseconds(300));
    EXPECT_EQ(asked.size(), 1);
    asked[0].reply(password());
    const auto one = session(first);
    ASSERT_TRUE(one);
    // Compares the pointers: both callers share one session rather than having one each.
    EXPECT_EQ(session(second), one);
    EXPECT_EQ(asked.size(), 1);
}

TEST_F(SshLogin, RootModeAsksForTheUsersPassword)
{
    if (ranAsUser())
        return;
    SFTPConnections pool(&SFTPConnections::ssh);
    // Without the askpass server sudo may not ask.
    EXPECT_EQ(failure(connect(pool, RemoteHost::root())), QStringLiteral("sudo: a password is required"));

    // Started only after the first login has failed, because that check depends on sudo having no
    // way to ask.
    startAskpass();
    auto login = connect(pool, RemoteHost::root());
    ASSERT_TRUE(askedCount(1));
    // Compares the whole prompt, so the label, the wording with the user's name, the kind and the
    // last flag must match together.
    EXPECT_EQ(asked[0].prompt,
        (AskpassPrompt {SFTPConnections::sudoLabel(), QStringLiteral("Password for %1, to work as root:").arg(user()),
            AskpassPrompt::Kind::secret, true}));
    asked[0].reply(password());
    const auto root = session(login);
    ASSERT_TRUE(root);
    QStringList names;
    // Listing a folder through the new session shows that it does real work after the password;
    // `secret` must be its sole entry.
    for (const SFTPName& entry : root->listDirectory(folder() + QStringLiteral("/root-only")))
        names << entry.name;
    EXPECT_EQ(names, QStringList {QStringLiteral("secret")});
}

} // namespace
