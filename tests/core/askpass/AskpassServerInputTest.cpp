// Hostile or broken clients of the server: each is closed without a reply,
// and none reaches the user.
#include "AskpassFixture.h"

#include "core/base/FileName.h"
#include "core/base/WriteAll.h"
#include "support/CoreApplication.h"
#include "support/Unprivileged.h"

#include <QtConcurrent>
#include <chrono>
#include <sys/socket.h>
#include <sys/stat.h>
#include <vector>

using namespace quon;
using namespace quon::test;
using namespace std::chrono_literals;

namespace {

// A valid request of exactly `size` bytes.
QByteArray requestOfSize(const QByteArray& token, qsizetype size)
{
    // Every x adds exactly one byte to the JSON. If the request with an empty prompt had 100
    // bytes, a size of 65,537 would take 65,437 of them. The size must not be below that of the
    // empty request.
    const QByteArray empty = requestJson(token, {});
    return requestJson(token, QString(size - empty.size(), u'x'));
}

TEST_F(AskpassServerTest, MalformedRequestsAreClosedWithoutReply)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    // A valid token is used wherever the token is not the point, so the refusal can only come from
    // the flaw named in the case.
    const QByteArray good = token(grant);
    std::optional<AskpassGrant> ended = server->environment(u"ended"_qs);
    const QByteArray revoked = token(*ended);
    ended.reset(); // the child ended: its grant went with it
    const struct {
        const char* what;
        QByteArray request;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "token=" + good},
        {"not an object", "[\"" + good + "\"]"},
        {"token a number", R"({"token":12345,"host":"","prompt":"p"})"},
        {"wrong token", requestJson(QByteArray(64, 'a'), u"p"_qs)},
        {"token of an ended child", requestJson(revoked, u"p"_qs)},
        {"prompt missing", R"({"token":")" + good + R"(","host":""})"},
        {"hint a number", R"({"token":")" + good + R"(","host":"","prompt":"p","hint":1})"},
        {"65,537 bytes", requestOfSize(good, 65537)},
        {"null byte in JSON", requestJson(good, u"p"_qs).insert(1, '\0')},
    };
    // Only a connection that was made and then closed without data gives an empty reply; <no
    // connection> and <still open> would both fail here.
    for (const auto& c : cases)
        EXPECT_EQ(exchange(server->socketPath(), c.request), QByteArray()) << c.what;
    // A question reaches asked only while the loop turns. Without this pause the list would be
    // empty even if a request had got through.
    turnFor(50ms);
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(AskpassServerTest, LargestRequestAndExtraKeysAreServed)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    // The largest size accepted, one byte below the refused case of the test before.
    const QByteArray largest = requestOfSize(token(grant), 65536);
    ASSERT_EQ(largest.size(), 65536);
    QByteArray extra = requestJson(token(grant), u"extra"_qs);
    // Removes the closing brace so that more keys can follow; the appended text brings its own. A
    // null hint is treated like a missing one, which is why the kind is still secret.
    extra.chop(1);
    extra += R"(,"hint":null,"later":{"x":[1]}})";
    for (const QByteArray& request : {largest, extra}) {
        asked.clear();
        // exchange blocks until the reply is there, so it runs on another thread while this one
        // receives the question and answers it.
        QFuture<QByteArray> reply
            = QtConcurrent::run([path = server->socketPath(), request] { return exchange(path, request); });
        ASSERT_TRUE(askedCount(1));
        EXPECT_EQ(asked[0].prompt.kind, AskpassPrompt::Kind::secret);
        asked[0].reply(u"a\"b"_qs);
        settled(reply);
        EXPECT_EQ(reply.result(), R"({"answer":"a\"b"})");
    }
    asked.clear();
}

// A client that never ends its request holds a connection for 10 s at most.
TEST_F(AskpassServerTest, RequestThatNeverEndsIsDropped)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    const UniqueFd stalled = connectTo(server->socketPath());
    // The request is complete and valid, but the sending side is never shut down. Only the missing
    // end keeps it from being served.
    ASSERT_TRUE(writeAll(stalled.get(), requestJson(token(grant), u"p"_qs)));
    // The two waits bracket the limit of 10 s: still open after 8 s, closed by 8 + 5 = 13 s at the
    // latest.
    EXPECT_FALSE(closedWithin(stalled.get(), 8));
    EXPECT_TRUE(closedWithin(stalled.get(), 5));
    EXPECT_TRUE(asked.isEmpty());
}

// 40 connections at once: 32 are served, the rest closed at once; the server
// then still answers.
TEST_F(AskpassServerTest, AtMostThirtyTwoConnections)
{
    std::vector<UniqueFd> clients;
    for (int i = 0; i < 40; ++i) {
        clients.push_back(connectTo(server->socketPath()));
        // Connecting succeeds for all 40, including those the server closes right afterwards.
        ASSERT_TRUE(clients.back().valid());
    }
    turnFor(1000ms);
    int closedAtOnce = 0;
    // Zero seconds only looks at each connection; waiting here could count served ones that run
    // into the time limit for requests.
    for (const UniqueFd& client : clients)
        closedAtOnce += closedWithin(client.get(), 0) ? 1 : 0;
    // With a limit of 32 this is 40 - 32 = 8.
    EXPECT_EQ(closedAtOnce, 40 - SSHAskpass::mostConnections);
    // Gives up the occupied places, so that the program started next can be served.
    clients.clear();

    const AskpassGrant grant = server->environment(u"h"_qs);
    QFuture<ToolOutput> run = runProgram(grant, u"after the flood"_qs);
    ASSERT_TRUE(askedCount(1));
    asked[0].reply(u"fine"_qs);
    EXPECT_EQ(finished(run).bytes, "fine\n");
}

// Only our own user may ask: even with the folder opened up, another user's
// connection is closed unheard.
TEST_F(AskpassServerTest, OtherUsersAreRefused)
{
    if (!isRoot())
        GTEST_SKIP() << "needs root to connect as another user";
    const AskpassGrant grant = server->environment(u"h"_qs);
    // Both folders and the socket are opened to everyone, so file permissions cannot be what turns
    // the other user away.
    for (const QString& path : {folder.path(), server->directory()})
        ASSERT_EQ(::chmod(FileName::encode(path).constData(), 0755), 0);
    ASSERT_EQ(::chmod(FileName::encode(server->socketPath()).constData(), 0777), 0);
    const QByteArray request = requestJson(token(grant), u"p"_qs);
    const QString path = server->socketPath();
    // The token is valid and the connection has to succeed, because <no connection> is not empty
    // and would give status 1. What remains is the server closing on a user who is not its own.
    const int status = runUnprivileged([&] { return exchange(path, request).isEmpty() ? 0 : 1; });
    EXPECT_EQ(status, 0);
    turnFor(50ms);
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
