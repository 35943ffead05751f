// OpenSSH's own tools ask through the real program: ssh-add for a key's
// passphrase, and ssh-agent for leave to use a key added with -c (a confirm
// question, marked by SSH_ASKPASS_PROMPT).
#include "AskpassFixture.h"

#include "support/CoreApplication.h"
#include "support/Eventually.h"

#include <QFileInfo>

using namespace quon;
using namespace quon::test;

namespace {

// Three questions come in a fixed order, and the indexes into `asked` rely on it: the key's
// passphrase, the second try after a wrong one, then the agent's confirm. Each ASSERT on the count
// ends the test before a missing entry could be read.
TEST_F(AskpassServerTest, SshAddAndAgentAskThroughTheWindow)
{
    const QString key = folder.file(u"id_ed25519"_qs);
    const ToolOutput made = ToolRun::runBlocking(
        {u"/usr/bin/ssh-keygen"_qs,
            {u"-q"_qs, u"-t"_qs, u"ed25519"_qs, u"-N"_qs, u"pass phrase"_qs, u"-C"_qs, u"test"_qs, u"-f"_qs, key}},
        4096);
    ASSERT_EQ(made.status, 0) << made.output.toStdString();

    const QString agentSocket = folder.file(u"agent"_qs);
    // The agent gets a grant of its own, so its question shows the host "ssh-agent" and can be
    // told from those of ssh-add.
    const AskpassGrant agentGrant = server->environment(u"ssh-agent"_qs);
    // With -D the agent stays in the foreground, so the process spawned here is the one the signal
    // at the end reaches.
    const auto agent = ToolRun::spawn(
        {u"/usr/bin/ssh-agent"_qs, {u"-D"_qs, u"-a"_qs, agentSocket}, std::nullopt, agentGrant.environment()});
    // The socket appears some time after the start; ssh-add would find no agent before that.
    ASSERT_TRUE(eventually([&] { return QFileInfo::exists(agentSocket); }));

    const AskpassGrant grant = server->environment(u"ssh-add"_qs);
    Environment environment = grant.environment();
    environment.insert(u"SSH_AUTH_SOCK"_qs, agentSocket);
    // ssh-add waits for the replies given below, so it runs as a future; a blocking run would not
    // get as far as the first reply.
    QFuture<ToolOutput> added
        = ToolRun::run({u"/usr/bin/ssh-add"_qs, {u"-c"_qs, key}, std::nullopt, environment}, 4096);
    ASSERT_TRUE(askedCount(1));
    EXPECT_EQ(asked[0].prompt.host, u"ssh-add");
    EXPECT_EQ(asked[0].prompt.kind, AskpassPrompt::Kind::secret);
    EXPECT_TRUE(asked[0].prompt.text.startsWith(u"Enter passphrase for "_qs + key))
        << asked[0].prompt.text.toStdString();
    asked[0].reply(u"wrong"_qs);
    ASSERT_TRUE(askedCount(2));
    EXPECT_TRUE(asked[1].prompt.text.startsWith(u"Bad passphrase")) << asked[1].prompt.text.toStdString();
    asked[1].reply(u"pass phrase"_qs);
    const ToolOutput addOutput = finished(added);
    EXPECT_EQ(addOutput.status, 0) << addOutput.output.toStdString();

    // -T has the agent sign with the key. The key was added with -c, so the agent asks first,
    // through its own environment and not the one passed here.
    QFuture<ToolOutput> used
        = ToolRun::run({u"/usr/bin/ssh-add"_qs, {u"-T"_qs, key + u".pub"_qs}, std::nullopt, environment}, 4096);
    ASSERT_TRUE(askedCount(3));
    EXPECT_EQ(asked[2].prompt.host, u"ssh-agent");
    EXPECT_EQ(asked[2].prompt.kind, AskpassPrompt::Kind::confirm) << asked[2].prompt.text.toStdString();
    EXPECT_TRUE(asked[2].prompt.text.startsWith(u"Allow use of key")) << asked[2].prompt.text.toStdString();
    asked[2].reply(u"yes"_qs);
    const ToolOutput useOutput = finished(used);
    EXPECT_EQ(useOutput.status, 0) << useOutput.output.toStdString();
    agent->signal(SIGTERM);
    agent->wait();
}

} // namespace
