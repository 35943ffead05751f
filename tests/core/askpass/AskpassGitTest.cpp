/*
 * Lets a real git credential fill ask for a user name and then a password through quon-askpass,
 * with the test answering in place of the user. It shows that the prompts arrive with the right
 * label and kind, and that git accepts the printed answers.
 */
#include "AskpassFixture.h"

#include "core/base/WriteAll.h"
#include "core/git/GitRunner.h"
#include "support/CoreApplication.h"

#include <QtConcurrent>

using namespace quon;
using namespace quon::test;

namespace {

// git asks for the user name and the password through the real program.
TEST_F(AskpassServerTest, GitCredentialFillAsksThroughTheWindow)
{
    const AskpassGrant grant = server->environment(u"project"_qs);
    Environment environment = GitRunner::makeEnvironment(grant.environment(), server->helper());
    // Keeps the user's and the system's git configuration out; a credential helper set there could
    // answer before anyone is asked.
    environment.insert(u"HOME"_qs, folder.path());
    environment.insert(u"GIT_CONFIG_NOSYSTEM"_qs, u"1"_qs);
    // Runs on another thread because it blocks on git, while this thread must turn the event loop
    // to receive the questions.
    QFuture<QByteArray> filled = QtConcurrent::run([environment] {
        Subprocess::Options options;
        options.program = GitRunner::defaultBinary();
        options.arguments = {u"credential"_qs, u"fill"_qs};
        options.environment = environment;
        options.input = Subprocess::Input::Pipe;
        options.errors = Subprocess::Errors::Null;
        Subprocess git(options);
        writeAll(git.input(), "protocol=https\nhost=example.com\n\n");
        git.closeInput();
        QByteArray output;
        char buffer[4096];
        // Read to the end before waiting, since git could not exit while stuck on a full pipe.
        for (ssize_t got; (got = ::read(git.output(), buffer, sizeof buffer)) > 0;)
            output.append(buffer, got);
        return git.wait() == 0 ? output : QByteArray("failed");
    });
    ASSERT_TRUE(askedCount(1));
    EXPECT_EQ(asked[0].prompt,
        (AskpassPrompt {u"project"_qs, u"Username for 'https://example.com': "_qs, AskpassPrompt::Kind::plain}));
    asked[0].reply(u"ann"_qs);
    ASSERT_TRUE(askedCount(2));
    // The prompt contains ann, so git can only have asked this after receiving the first answer.
    EXPECT_EQ(asked[1].prompt,
        (AskpassPrompt {u"project"_qs, u"Password for 'https://ann@example.com': "_qs, AskpassPrompt::Kind::secret}));
    asked[1].reply(u"s3cret"_qs);
    settled(filled);
    EXPECT_EQ(filled.result(), "protocol=https\nhost=example.com\nusername=ann\npassword=s3cret\n");
}

} // namespace
