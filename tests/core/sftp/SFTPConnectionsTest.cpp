/*
 * Checks the command lines built for ssh and sudo, then the pool that keeps one live session per
 * host. The pool tests inject a launcher, so no network is needed: it runs the real sftp-server
 * through a shell, or throws to play a failed login. Launch counts and noted process ids tell a
 * reused session from a new one. The concurrent tests hold a launch open until a group of threads
 * has asked for the same host, then compare what each thread received.
 */
#include "core/sftp/SFTPConnections.h"
#include "support/Eventually.h"
#include "support/PidList.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QFile>
#include <atomic>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

using namespace quon;
using namespace quon::test;

namespace {

// The options expected for both kinds of login, between the password option and the host's own
// part. Lists are compared whole, so the order here counts too.
const QStringList common {QStringLiteral("-oConnectTimeout=15"), QStringLiteral("-oServerAliveInterval=30"),
    QStringLiteral("-oForwardX11=no"), QStringLiteral("-oForwardAgent=no"), QStringLiteral("-oClearAllForwardings=yes"),
    QStringLiteral("-T"), QStringLiteral("-s")};

TEST(SFTPConnections, SshArgumentLists)
{
    struct Case {
        RemoteHost host;
        bool interactive;
        QStringList expected;
    };
    // One host with user and port, one with neither: the first must give -p and -l, the second
    // must leave both out. The -- ahead of the host name keeps ssh from reading a name that starts
    // with a dash as an option.
    const RemoteHost ann(QStringLiteral("ann"), QStringLiteral("example.org"), 2222);
    const RemoteHost bare(std::nullopt, QStringLiteral("fe80::1"), std::nullopt);
    const QList<Case> cases {
        {ann, true,
            QStringList {QStringLiteral("-oNumberOfPasswordPrompts=3")} + common
                + QStringList {QStringLiteral("-p"), QStringLiteral("2222"), QStringLiteral("-l"),
                    QStringLiteral("ann"), QStringLiteral("--"), QStringLiteral("example.org"),
                    QStringLiteral("sftp")}},
        {bare, false,
            QStringList {QStringLiteral("-oBatchMode=yes")} + common
                + QStringList {QStringLiteral("--"), QStringLiteral("fe80::1"), QStringLiteral("sftp")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SFTPConnections::sshArguments(c.host, c.interactive), c.expected) << c.host.authority().toStdString();
}

TEST(SFTPConnections, SudoArgumentLists)
{
    // With -A sudo gets the password from an askpass helper and shows the -p prompt, in which sudo
    // itself replaces %u. With -n it fails instead of asking, so that list needs no prompt.
    EXPECT_EQ(SFTPConnections::sudoArguments(true),
        (QStringList {QStringLiteral("-A"), QStringLiteral("-p"), QStringLiteral("Password for %u, to work as root:"),
            QStringLiteral("--"), QStringLiteral("/usr/lib/openssh/sftp-server")}));
    EXPECT_EQ(SFTPConnections::sudoArguments(false),
        (QStringList {QStringLiteral("-n"), QStringLiteral("--"), QStringLiteral("/usr/lib/openssh/sftp-server")}));
}

// Starts the real sftp-server for any host, counting launches and noting each child's process id.
class Launcher {
public:
    std::shared_ptr<SFTPSession> operator()(const RemoteHost&)
    {
        // Counted before the hook runs, so a launch that is still being held already shows in the
        // count.
        ++launches;
        if (before)
            before();
        // The shell writes its own process id and then execs the server, which keeps that id.
        // Killing a noted id therefore hits sftp-server itself, not a shell around it.
        const QString script = QStringLiteral("echo $$ >> %1; exec %2 -d %3")
                                   .arg(m_dir.file(QStringLiteral("pids")), SFTPConnections::sftpServer, m_dir.path());
        return std::make_shared<SFTPSession>(QStringLiteral("/bin/sh"), QStringList {QStringLiteral("-c"), script});
    }
    QList<pid_t> pids() const { return test::pidsIn(m_dir.file(QStringLiteral("pids"))); }
    // Atomic because a launch can run on one of the test's threads while the count is read from
    // another.
    std::atomic<int> launches {0};
    std::function<void()> before; // runs in each launch before the child starts

private:
    TempDir m_dir;
};

const RemoteHost host(QStringLiteral("ann"), QStringLiteral("example.org"), std::nullopt);

TEST(SFTPConnections, ReusesTheLiveSessionUntilDropped)
{
    // Declared before the pool, which holds it by reference through std::ref: the pool is then
    // destroyed first, and the test can read the launcher's own counters rather than a copy's.
    Launcher launcher;
    SFTPConnections pool(std::ref(launcher));
    EXPECT_FALSE(pool.isConnected(host));
    const auto first = pool.session(host);
    EXPECT_EQ(pool.session(host), first);
    EXPECT_TRUE(pool.isConnected(host));
    EXPECT_EQ(launcher.launches, 1);

    pool.drop(host);
    // The test still holds this session, so drop must end it outright and not wait for the last
    // owner to let go. Holding it also keeps its address taken, so the comparison with the second
    // session below can't match by chance.
    EXPECT_FALSE(first->isAlive());
    EXPECT_FALSE(pool.isConnected(host));
    const auto second = pool.session(host);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isAlive());
    EXPECT_EQ(launcher.launches, 2);
}

TEST(SFTPConnections, AKilledChildIsReplacedOnTheNextCall)
{
    Launcher launcher;
    SFTPConnections pool(std::ref(launcher));
    const auto first = pool.session(host);
    ASSERT_EQ(launcher.pids().size(), 1);
    ASSERT_EQ(::kill(launcher.pids().first(), SIGKILL), 0);
    // The child's death is noticed some time after the signal, so the state is polled; asking for
    // a session at once could still return the dead one.
    EXPECT_TRUE(eventually([&] { return !pool.isConnected(host); }));
    const auto second = pool.session(host);
    EXPECT_NE(second, first);
    // A round trip to the new child shows that the replacement answers, not just that another
    // object was made.
    EXPECT_EQ(second->realPath(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(launcher.launches, 2);
}

TEST(SFTPConnections, HostsDifferingInPortAreTwoChildren)
{
    Launcher launcher;
    SFTPConnections pool(std::ref(launcher));
    const RemoteHost other(host.user, host.host, 2222);
    const auto plain = pool.session(host);
    const auto ported = pool.session(other);
    EXPECT_NE(plain, ported);
    EXPECT_EQ(launcher.pids().size(), 2);
    // Dropping one of two hosts that differ only in port must leave the other connected.
    pool.drop(other);
    EXPECT_TRUE(pool.isConnected(host));
    EXPECT_FALSE(pool.isConnected(other));
}

// Threads that ask for one host while it is being launched wait for that launch.
struct Crowd {
    static constexpr int size = 4;
    std::atomic<int> arrived {0};
    // Holds the launch until every caller is on its way in.
    void awaitAll() const
    {
        while (arrived < size)
            std::this_thread::yield();
        // A thread counts itself just before it calls the pool, so the pause gives it time to get
        // inside. A thread arriving after a failed launch would start a second one and upset the
        // count.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    // Joins all threads before it returns, which is what lets them capture the call and the test's
    // locals by reference.
    template<typename Call> void run(Call call)
    {
        std::vector<std::thread> threads;
        for (int i = 0; i < size; ++i)
            threads.emplace_back([&, i] {
                // Must come before the call: the launch inside it waits for all four to arrive,
                // while the other callers wait for that launch, so counting afterwards would hang.
                ++arrived;
                call(i);
            });
        for (std::thread& thread : threads)
            thread.join();
    }
};

TEST(SFTPConnections, CallersOfOneHostShareOneLaunch)
{
    Launcher launcher;
    Crowd crowd;
    launcher.before = [&] { crowd.awaitAll(); };
    SFTPConnections pool(std::ref(launcher));
    // One slot per thread, so the writes need no lock, and they are read after the join.
    std::shared_ptr<SFTPSession> got[Crowd::size];
    crowd.run([&](int i) { got[i] = pool.session(host); });
    EXPECT_EQ(launcher.launches, 1);
    for (const auto& session : got)
        EXPECT_EQ(session, got[0]);
}

TEST(SFTPConnections, AFailedLaunchReachesEveryWaiterAndStoresNothing)
{
    Crowd crowd;
    std::atomic<int> launches {0};
    // Throws once all callers are in, so a single launch has to deliver its error to four threads.
    SFTPConnections pool([&](const RemoteHost&) -> std::shared_ptr<SFTPSession> {
        ++launches;
        crowd.awaitAll();
        throw SFTPError::connectionFailed(QStringLiteral("Permission denied (publickey,password)."));
    });
    // A slot stays empty if its call did not throw, which then fails the comparison with the
    // expected text.
    QString failures[Crowd::size];
    crowd.run([&](int i) {
        try {
            pool.session(host);
        } catch (const SFTPError& error) {
            failures[i] = error.text();
        }
    });
    EXPECT_EQ(launches, 1);
    for (const QString& failure : failures)
        EXPECT_EQ(failure, QStringLiteral("Permission denied (publickey,password)."));
    EXPECT_FALSE(pool.isConnected(host));
    // A lone call can't bring the count to four by itself; with the count at full size the second
    // launch gets past awaitAll and reaches its throw.
    crowd.arrived = Crowd::size;
    EXPECT_THROW(pool.session(host), SFTPError);
    EXPECT_EQ(launches, 2);
}

} // namespace
