/*
 * Covers the folder that holds the server's socket: how long its path may be, what happens when
 * something already stands there, its permissions, the sweep of old folders and its removal at
 * shutdown. Failed starts are compared by the error code that errorOf extracts. The shared server
 * finds its place through XDG_RUNTIME_DIR, while the other servers are given a folder directly.
 */
#include "AskpassFixture.h"

#include "core/askpass/AskpassError.h"
#include "core/askpass/AskpassSocket.h"
#include "core/base/FileName.h"
#include "support/CoreApplication.h"
#include "support/ScopedEnv.h"
#include "support/Unprivileged.h"

#include <QFileInfo>
#include <QScopeGuard>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

namespace {

// Cancels each question at once, so a program run against such a server exits with 1 instead of
// waiting.
SSHAskpass::Asker ignoring()
{
    return {[](AskpassQuestion question) { question.reply(std::nullopt); }, [](QUuid) {}};
}

// The socket folder of the given length: its socket path is `length` + 2 bytes.
QString folderOfLength(const TempDir& base, int length)
{
    // Measured in encoded bytes, as the limit is on bytes and not on characters. With a base path
    // of 20 bytes the start has 34, so a length of 101 takes 67 times x. The base path has to be
    // short enough to leave room.
    const QString start = base.path() + u"/quon-askpass-";
    return start + QString(length - FileName::encode(start).size(), u'x');
}

int errorOf(const QString& directory)
{
    try {
        // A server that does start is destroyed again at the end of the try block, and 0 is
        // returned.
        SSHAskpass server(askpassProgram, directory, ignoring());
    } catch (const AskpassError& error) {
        return error.code();
    }
    return 0;
}

TEST(AskpassFolder, SocketPathOf103BytesWorksAnd104Fails)
{
    coreApplication();
    TempDir base;
    // 101 bytes of folder plus "/s" make 103. The 102 used further down make 104, one too many.
    SSHAskpass longest(askpassProgram, folderOfLength(base, 101), ignoring());
    EXPECT_EQ(FileName::encode(longest.socketPath()).size(), 103);
    const AskpassGrant grant = longest.environment(u"h"_qs);
    // Connected and asked: the asker cancels, so the program fails only after the exchange.
    const ToolOutput output
        = finished(ToolRun::run({askpassProgram, {u"p"_qs}, std::nullopt, grant.environment()}, 64));
    EXPECT_EQ(output.status, 1);
    EXPECT_EQ(errorOf(folderOfLength(base, 102)), ENAMETOOLONG);
}

// The folder's name is fresh; whatever already stands there is never used.
TEST(AskpassFolder, ItemInTheFoldersPlaceKeepsTheServerFromStarting)
{
    TempDir base;
    // The link leads to a private folder of our own, so the link itself is the only reason left to
    // refuse.
    const QString target = base.mkdir(u"elsewhere"_qs);
    ::chmod(FileName::encode(target).constData(), 0700);
    const QString link = base.file(u"quon-askpass-link"_qs);
    ASSERT_EQ(::symlink(FileName::encode(target).constData(), FileName::encode(link).constData()), 0);
    EXPECT_EQ(errorOf(link), EEXIST);
    EXPECT_FALSE(QFileInfo::exists(target + u"/s"));

    const QString open = base.mkdir(u"quon-askpass-open"_qs);
    ::chmod(FileName::encode(open).constData(), 0755);
    EXPECT_EQ(errorOf(open), EEXIST);

    EXPECT_EQ(errorOf(base.file(u"missing/quon-askpass-deep"_qs)), ENOENT); // no intermediate folders

    // Only root can give a folder away. Its mode is 0700 as it should be, which leaves the foreign
    // owner as the difference.
    if (isRoot()) {
        const QString foreign = base.mkdir(u"quon-askpass-foreign"_qs);
        ::chmod(FileName::encode(foreign).constData(), 0700);
        ASSERT_EQ(::chown(FileName::encode(foreign).constData(), 65534, 65534), 0);
        EXPECT_EQ(errorOf(foreign), EEXIST);
        EXPECT_FALSE(QFileInfo::exists(foreign + u"/s"));
    }
}

// A folder that would not be 0700 once made (a umask taking the owner's
// bits) is refused after the fact.
TEST(AskpassFolder, FolderThatIsNotPrivateAfterMakingIsRefused)
{
    TempDir base;
    // With this umask a folder requested as 0700 ends up with no permission bits. The umask
    // belongs to the whole process, so it is restored before anything is checked.
    const mode_t old = ::umask(0777);
    const int error = errorOf(base.file(u"quon-askpass-masked"_qs));
    ::umask(old);
    EXPECT_EQ(error, EPERM);
}

// Without a server every child starts plainly; with one, the sweep first
// clears dead folders of earlier runs and keeps live ones.
TEST(AskpassFolder, SharedServerStartsOnceSweepsAndShutsDown)
{
    coreApplication();
    TempDir runtime;
    // The shared server outlives a test. The guard drops it on every way out, including a failed
    // ASSERT, so later tests start without one.
    const auto forget = qScopeGuard(&SSHAskpass::forgetShared);
    {
        const ScopedEnv unusable("XDG_RUNTIME_DIR", QByteArray(FileName::encode(runtime.file(u"missing"_qs))));
        EXPECT_FALSE(SSHAskpass::start(askpassProgram, ignoring()));
    }
    EXPECT_EQ(SSHAskpass::shared(), nullptr);
    // With no server running, a grant passes on the process's own environment unchanged.
    const AskpassGrant plain = SSHAskpass::grant(u"h"_qs);
    EXPECT_FALSE(plain.asks());
    EXPECT_FALSE(plain.environment().contains(u"SSH_ASKPASS_REQUIRE"_qs));
    EXPECT_EQ(plain.environment(), Subprocess::currentEnvironment());

    // Two kinds of dead folder: one without a socket, and one where s is an ordinary file. Both
    // carry the private mode, so their state alone marks them as dead.
    const QString empty = runtime.mkdir(u"quon-askpass-empty"_qs);
    const QString notSocket = runtime.mkdir(u"quon-askpass-file"_qs);
    runtime.write(u"quon-askpass-file/s"_qs, "x");
    for (const QString& dead : {empty, notSocket})
        ::chmod(FileName::encode(dead).constData(), 0700);
    // Must be running before start is called, so that the sweep meets a socket that still answers.
    const auto live = std::make_unique<SSHAskpass>(askpassProgram, runtime.file(u"quon-askpass-live"_qs), ignoring());
    // Empty as well, but without the quon-askpass- prefix, so the sweep must leave it alone.
    const QString unrelated = runtime.mkdir(u"other-empty"_qs);

    const ScopedEnv usable("XDG_RUNTIME_DIR", QByteArray(FileName::encode(runtime.path())));
    ASSERT_TRUE(SSHAskpass::start(askpassProgram, ignoring()));
    SSHAskpass* shared = SSHAskpass::shared();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(QFileInfo(shared->directory()).path(), runtime.path());
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_FALSE(QFileInfo::exists(notSocket));
    EXPECT_TRUE(QFileInfo::exists(live->socketPath()));
    EXPECT_TRUE(QFileInfo::exists(unrelated));
    EXPECT_TRUE(SSHAskpass::grant(u"h"_qs).asks());

    shared->shutDown();
    EXPECT_FALSE(QFileInfo::exists(shared->directory()));
    // A repeated shutdown has to be harmless.
    shared->shutDown();
    EXPECT_FALSE(SSHAskpass::grant(u"h"_qs).asks());
}

// Shutting down stops new questions; one already asked still gets its answer.
TEST_F(AskpassServerTest, QuestionAskedBeforeShutDownIsStillAnswered)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    QFuture<ToolOutput> run = runProgram(grant, u"p"_qs);
    ASSERT_TRUE(askedCount(1));
    // The folder disappears while the program is still connected. The open connection carries the
    // answer all the same, but the second run below finds no socket to connect to and exits with
    // 1.
    server->shutDown();
    EXPECT_FALSE(QFileInfo::exists(server->directory()));
    asked[0].reply(u"still"_qs);
    EXPECT_EQ(finished(run).bytes, "still\n");
    EXPECT_EQ(finished(runProgram(grant, u"p"_qs)).status, 1);
}

} // namespace
