#include "app/SingleInstance.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QtConcurrent>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>

namespace quon {
namespace {

// A later launch runs in its own process; here its hand-over runs on another thread.
// `busy` holds this thread's event loop first, as a running instance's slow start holds it.
SingleInstance::HandOver handOverFromAnotherLaunch(
    const QString& socket, const QStringList& paths, std::chrono::milliseconds busy = {})
{
    QFuture<SingleInstance::HandOver> handed
        = QtConcurrent::run([socket, paths] { return SingleInstance(socket).handOver(paths); });
    std::this_thread::sleep_for(busy);
    test::settled(handed);
    return handed.result();
}

constexpr auto taken = SingleInstance::HandOver::taken;

// A first instance listening in a private folder.
struct Listening {
    test::TempDir dir;
    QString socket = dir.file(QStringLiteral("q.socket"));
    SingleInstance first {socket};
    bool listens = first.listen();
    QSignalSpy opened {&first, &SingleInstance::opened};
};

TEST(SingleInstance, ALaterLaunchHandsItsPathsOverIntact)
{
    Listening l;
    ASSERT_TRUE(l.listens);
    const QString& socket = l.socket;
    QSignalSpy& opened = l.opened;
    // A name that is not UTF-8 (one escaped byte) and an empty list both arrive as sent.
    const QStringList paths {QStringLiteral("/tmp/caf") + QChar(0xDC00 + 0xE9), QStringLiteral("/tmp/b c")};
    EXPECT_EQ(handOverFromAnotherLaunch(socket, paths), taken);
    ASSERT_TRUE(test::turnedUntil([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened.first().first().toStringList(), paths);
    EXPECT_EQ(handOverFromAnotherLaunch(socket, {}), taken);
    ASSERT_TRUE(test::turnedUntil([&] { return opened.size() == 2; }));
    EXPECT_TRUE(opened.last().first().toStringList().isEmpty());
}

// A later launch that gave up on a first instance still starting opened a second window.
TEST(SingleInstance, ALaterLaunchWaitsForAFirstInstanceThatIsBusy)
{
    Listening l;
    ASSERT_TRUE(l.listens);
    EXPECT_EQ(handOverFromAnotherLaunch(l.socket, {QStringLiteral("/tmp")}, std::chrono::seconds(5)), taken);
    EXPECT_TRUE(test::turnedUntil([&] { return l.opened.size() == 1; }));
}

TEST(SingleInstance, NobodyListeningMeansThisLaunchIsTheFirst)
{
    test::TempDir dir;
    EXPECT_EQ(SingleInstance(dir.file(QStringLiteral("none.socket"))).handOver({QStringLiteral("/tmp")}),
        SingleInstance::HandOver::noInstance);
}

TEST(SingleInstance, TheSocketOfADeadRunIsTakenOver)
{
    test::TempDir dir;
    const QString socket = dir.file(QStringLiteral("dead.socket"));
    {
        // A bound socket file nobody listens on any more, as a crash leaves it.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray bytes = socket.toUtf8();
        std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    SingleInstance first(socket);
    EXPECT_TRUE(first.listen());
    // One that lives is not taken from its owner.
    SingleInstance second(socket);
    EXPECT_FALSE(second.listen());
    EXPECT_TRUE(first.isListening());
}

TEST(SingleInstance, GarbageOnTheSocketIsDropped)
{
    Listening l;
    ASSERT_TRUE(l.listens);
    QLocalSocket client;
    client.connectToServer(l.socket);
    ASSERT_TRUE(client.waitForConnected(3000));
    client.write(QByteArray(64, 'x'));
    client.flush();
    EXPECT_TRUE(test::turnedUntil([&] {
        client.waitForDisconnected(10);
        return client.state() == QLocalSocket::UnconnectedState;
    }));
    EXPECT_TRUE(l.opened.isEmpty());
}

} // namespace
} // namespace quon
