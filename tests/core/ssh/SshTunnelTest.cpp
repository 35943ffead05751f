// Database tunnels through a real sshd to a listener of the test, run as quontest.
#include "core/sql/SSHTunnel.h"
#include "core/askpass/SSHAskpass.h"
#include "core/sftp/SFTPConnections.h"
#include "core/sql/DatabaseSession.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "support/BuiltProgram.h"
#include "support/CoreApplication.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/SshdClientTest.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QPromise>
#include <atomic>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A TCP server on 127.0.0.1 that greets every connection with "hello\n" and closes it.
class Greeter {
public:
    // The socket is blocking, so accept4 waits in the thread between connections, and
    // close-on-exec keeps it out of programs started later, which would otherwise hold the port
    // open.
    Greeter() : m_fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port stays zero here, so bind picks a free one and getsockname reads back which.
        sockaddr_in where {};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof where;
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&where), length);
        ::listen(m_fd, 4);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&where), &length);
        m_port = ntohs(where.sin_port);
        // Started last, once the socket listens and m_port is set. The loop ends when accept4
        // fails, which the destructor brings about.
        m_thread = std::thread([this] {
            for (int client; (client = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                [[maybe_unused]] const ssize_t sent = ::write(client, "hello\n", 6);
                ::close(client);
            }
        });
    }
    // The shutdown wakes the thread out of accept4, without which join would wait forever. The
    // descriptor is closed only after the join, so the thread cannot accept on a number that has
    // been given out again.
    ~Greeter()
    {
        ::shutdown(m_fd, SHUT_RDWR);
        m_thread.join();
        ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd;
    int m_port = 0;
    std::thread m_thread;
};

// A port of 127.0.0.1 where nothing listens.
int closedPort()
{
    // The return value is copied before the destructor closes the socket, so the number is that of
    // a port that has just stopped listening.
    const Greeter gone;
    return gone.port();
}

// Everything a connection to the Unix socket at `path` reads before the other side closes it.
QByteArray readThrough(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Zeroing sun_path also supplies the null that ends the path copied into it.
    sockaddr_un where {AF_UNIX, {}};
    const QByteArray bytes = QFile::encodeName(path);
    std::memcpy(where.sun_path, bytes.constData(), size_t(bytes.size()));
    QByteArray got;
    // A failed connect gives an empty result, the same as a peer that closes without a word;
    // callers cannot tell the two apart.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&where), sizeof where) == 0) {
        char buffer[256];
        // Ends on zero, when the other side has closed, and on a read error alike.
        for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
            got.append(buffer, n);
    }
    ::close(fd);
    return got;
}

// Every test gets a runtime folder of its own, so the tunnel folders found there are its own too.
class TunnelThroughSshd : public SshdClientTest {
protected:
    // Sessions and the askpass server answer through an event loop.
    TunnelThroughSshd() { coreApplication(); }

    // A failed assertion only leaves this helper, not the test that called it.
    void startAskpass()
    {
        ASSERT_TRUE(SSHAskpass::start(test::builtProgram(u"quon-askpass"_s),
            {[this](AskpassQuestion question) { asked.append(std::move(question)); }, [](QUuid) {}}));
    }
    QFuture<std::shared_ptr<SSHTunnel>> open(int port) const
    {
        return SSHTunnel::open(host(), u"127.0.0.1"_s, port, SFTPConnections::sshProgram);
    }
    QString failure(QFuture<std::shared_ptr<SSHTunnel>> opening) const
    {
        return quon::test::failureOf<SQLError>(settled(opening)).message();
    }
    // The ssh process of the one tunnel folder there is.
    pid_t tunnelSsh() const
    {
        // Gives 0 when there is no folder, more than one, or no readable pid file; value(0) on an
        // empty list is an empty string, not an error.
        const QStringList folders = QDir(runtime.path()).entryList({SSHTunnel::folderPrefix + u'*'}, QDir::Dirs);
        QFile pid(runtime.file(folders.value(0) + u"/pid"_s));
        return folders.size() == 1 && pid.open(QIODevice::ReadOnly) ? pid_t(pid.readAll().toInt()) : 0;
    }

    // In order of arrival, filled while the event loop turns; tests answer them by index.
    QList<AskpassQuestion> asked;
    // Must be declared before runtimeDir, which takes its path from it.
    TempDir runtime;
    const ScopedEnv runtimeDir {"XDG_RUNTIME_DIR", runtime.bytes()};
    const Greeter greeter;
};

// The host key is never trusted beforehand, so each of the three openings depends on who answers:
// nobody, a user who cancels, then a user who agrees.
TEST_F(TunnelThroughSshd, AnUnknownHostIsAskedAboutAndNeverTrustedAlone)
{
    if (ranAsUser())
        return;
    const QString prefix = u"SSH tunnel through "_s + host().authority() + u": "_s;
    // Nobody to ask: ssh refuses.
    const QString unasked = failure(open(greeter.port()));
    EXPECT_TRUE(unasked.startsWith(prefix) && unasked.contains(u"Host key verification failed."_s))
        << unasked.toStdString();

    startAskpass();
    auto cancelled = open(greeter.port());
    // The question arrives through the event loop, and the opening cannot finish until it is
    // answered, so wait for the question and not for the future.
    ASSERT_TRUE(turnedUntil([&] { return asked.size() == 1; }, std::chrono::seconds(20)));
    EXPECT_EQ(asked[0].prompt.kind, AskpassPrompt::Kind::confirm);
    EXPECT_EQ(asked[0].prompt.host, host().authority());
    // No value stands for a cancelled prompt, and ssh then fails just as it does with nobody to
    // ask.
    asked[0].reply(std::nullopt);
    EXPECT_TRUE(failure(cancelled).contains(u"Host key verification failed."_s));

    auto trusted = open(greeter.port());
    ASSERT_TRUE(turnedUntil([&] { return asked.size() == 2; }, std::chrono::seconds(20)));
    asked[1].reply(u"yes"_s);
    const std::shared_ptr<SSHTunnel> tunnel = settled(trusted).result();
    EXPECT_EQ(readThrough(tunnel->socketPath()), "hello\n");
    // The callbacks given to start() point into this fixture and must not run after it is gone.
    SSHAskpass::forgetShared();
}

TEST_F(TunnelThroughSshd, AClosedPortIsToldAndSshEndsWithTheSession)
{
    if (ranAsUser())
        return;
    trustHost();
    const int port = closedPort();
    ConnectionProfile profile;
    profile.driver = DatabaseDriver::postgres;
    profile.host = u"127.0.0.1"_s;
    profile.port = port;
    profile.sshTunnel = host().authority();
    // Stands in for a driver: reaching the socket and finding it closed.
    const DatabaseSession::Connector connector = [](DatabaseDriver, const ConnectRequest& request) {
        // Shared with the thread, because the connector returns before the promise is finished.
        auto promise = std::make_shared<QPromise<std::shared_ptr<SQLConnection>>>();
        promise->start();
        // readThrough blocks, so it gets its own thread; the path is copied since the request is
        // only borrowed.
        std::thread([promise, path = request.socketPath.value_or(QString())] {
            readThrough(path);
            // Deliberately vague, as a driver would be: the test expects the session to report the
            // reason from ssh instead.
            promise->setException(std::make_exception_ptr(SQLError::connection(u"the server closed the connection"_s)));
            promise->finish();
        }).detach();
        return promise->future();
    };
    pid_t ssh = 0;
    {
        DatabaseSession session(profile, {}, connector);
        const SQLError error = quon::test::failureOf<SQLError>(session.connection(std::nullopt));
        EXPECT_EQ(error.message(),
            host().authority() + u" could not reach 127.0.0.1:"_s + QString::number(port) + u": Connection refused"_s);
        // Read while the session is open, as its folder is expected to be gone afterwards.
        ssh = tunnelSsh();
        // A failed lookup gives 0, and /proc/0 never exists, so the check below would pass without
        // proving anything.
        ASSERT_GT(ssh, 1);
        session.closeAll().waitForFinished();
    }
    // An ended process keeps its /proc entry until it is reaped, so this also shows that ssh was
    // waited for.
    EXPECT_TRUE(eventually([&] { return !QFile::exists(u"/proc/%1"_s.arg(ssh)); }));
    EXPECT_EQ(QDir(runtime.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(TunnelThroughSshd, AnIdleTunnelStaysUp)
{
    if (ranAsUser())
        return;
    trustHost();
    // The host is trusted already, so no question needs the event loop and a blocking result()
    // will do.
    const std::shared_ptr<SSHTunnel> tunnel = open(greeter.port()).result();
    // Longer than a pool thread lives idle: the tunnel must not end with the thread that opened it.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    EXPECT_TRUE(tunnel->isAlive());
    EXPECT_EQ(readThrough(tunnel->socketPath()), "hello\n");
}

class TunnelWithoutForwarding : public TunnelThroughSshd {
protected:
    // Login still works with this setting, so opening the tunnel succeeds and only a connection
    // through it is refused.
    QStringList sshdConfig() const override { return {u"AllowTcpForwarding no"_s}; }
};

TEST_F(TunnelWithoutForwarding, TheServersRefusalIsTheReason)
{
    if (ranAsUser())
        return;
    trustHost();
    const std::shared_ptr<SSHTunnel> tunnel = open(greeter.port()).result();
    // Must come before the connection below, whose refusal it is to catch.
    tunnel->listenForRefusal();
    EXPECT_EQ(readThrough(tunnel->socketPath()), QByteArray());
    // The refusal may be noted later than the socket closes, so poll for it.
    ASSERT_TRUE(eventually([&] { return tunnel->refusal().has_value(); }));
    EXPECT_TRUE(tunnel->refusal()->startsWith(u"administratively prohibited"_s)) << tunnel->refusal()->toStdString();
}

} // namespace
