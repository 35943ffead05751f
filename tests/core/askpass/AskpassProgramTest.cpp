/*
 * Follows a question from the environment of a child process, through the quon-askpass program and
 * the server, to the answer printed on standard output. A grant supplies the variables the program
 * needs to find the server and identify itself; the label shown to the user is kept on the
 * server's side. The tests also cover how prompts are classified, several programs waiting
 * together, programs that end early and programs that cannot reach a server.
 */
#include "AskpassFixture.h"

#include "support/CoreApplication.h"

using namespace quon;
using namespace quon::test;

namespace {

using Kind = AskpassPrompt::Kind;

TEST(AskpassPromptKind, FirstMatchingRuleWins)
{
    // A hint is looked at before the text: "none" makes a passphrase prompt a notice. After that
    // the text decides, with user names recognized in capitals but (YES/NO) not, and whatever is
    // left is secret. An empty hint counts as no hint.
    const struct {
        const char* text;
        std::optional<QString> hint;
        Kind kind;
    } cases[] = {
        {"anything", u"confirm"_qs, Kind::confirm},
        {"Enter passphrase:", u"none"_qs, Kind::notice},
        {"Are you sure you want to continue connecting (yes/no/[fingerprint])? ", std::nullopt, Kind::confirm},
        {"Are you sure (YES/NO)? ", std::nullopt, Kind::secret},
        {"Username for 'https://example.com': ", std::nullopt, Kind::plain},
        {"USERNAME: ", std::nullopt, Kind::plain},
        {"Enter passphrase for key '/root/.ssh/id_ed25519': ", std::nullopt, Kind::secret},
        {"user@host's password: ", u""_qs, Kind::secret},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AskpassPrompt::kindOf(QString::fromUtf8(c.text), c.hint), c.kind) << c.text;
}

// The answer the user gives is what the program prints, a newline added.
TEST_F(AskpassServerTest, ProgramPrintsTheAnswer)
{
    // An empty answer and a cancelled question differ: the first prints a bare newline with status
    // 0, the second prints nothing and exits with 1.
    const struct {
        std::optional<QString> answer;
        int status;
        QByteArray printed;
    } cases[] = {
        {u"secret"_qs, 0, "secret\n"},
        {u""_qs, 0, "\n"},
        {u"two\nlines"_qs, 0, "two\nlines\n"},
        {u"pässwörd 🔑 \"\\\t"_qs, 0, "p\xC3\xA4ssw\xC3\xB6rd \xF0\x9F\x94\x91 \"\\\t\n"},
        {std::nullopt, 1, ""},
    };
    for (const auto& c : cases) {
        const AskpassGrant grant = server->environment(u"alice@example.com"_qs);
        // Drops the previous round's question, so that the count of 1 and the index 0 mean the one
        // asked now.
        asked.clear();
        QFuture<ToolOutput> run = runProgram(grant, u"alice@example.com's password: "_qs);
        ASSERT_TRUE(askedCount(1));
        EXPECT_EQ(asked[0].prompt,
            (AskpassPrompt {u"alice@example.com"_qs, u"alice@example.com's password: "_qs, Kind::secret}));
        asked[0].reply(c.answer);
        asked[0].reply(u"second"_qs); // only the first answer counts
        const ToolOutput output = finished(run);
        EXPECT_EQ(output.status, c.status);
        EXPECT_EQ(output.bytes, c.printed);
    }
    asked.clear();
}

// The user sees the label the child was registered with, whatever it claims,
// and root mode is a mark of the grant, whatever the label's words.
TEST_F(AskpassServerTest, LabelAndRootModeComeFromTheGrantNotTheRequest)
{
    for (const bool rootMode : {false, true}) {
        const QString label = rootMode ? u"sudo · root auf diesem Rechner"_qs : u"git · project"_qs;
        const AskpassGrant grant = server->environment(label, rootMode);
        asked.clear();
        // The extra variables replace the host name the grant put there, yet the label must stay
        // that of the grant. The hint, in contrast, is taken from the child's environment and
        // makes the question a confirmation, here with empty text because no argument is passed.
        QFuture<ToolOutput> run = runProgram(grant, std::nullopt,
            {{u"QUON_ASKPASS_HOST"_qs, u"bank.example"_qs}, {u"SSH_ASKPASS_PROMPT"_qs, u"confirm"_qs}});
        ASSERT_TRUE(askedCount(1));
        EXPECT_EQ(asked[0].prompt, (AskpassPrompt {label, u""_qs, Kind::confirm, rootMode}));
        asked[0].reply(u"yes"_qs);
        EXPECT_EQ(finished(run).bytes, "yes\n");
    }
    asked.clear();
}

TEST_F(AskpassServerTest, GrantEnvironmentNamesTheProgramAndSocket)
{
    // Two grants with the same label, to show that the token belongs to the grant and not to the
    // label.
    const AskpassGrant one = server->environment(u"host-a"_qs);
    const AskpassGrant two = server->environment(u"host-a"_qs);
    const Environment& environment = one.environment();
    EXPECT_TRUE(one.asks());
    // ssh, sudo and git each look for their helper under a variable of their own.
    for (const char* name : {"SSH_ASKPASS", "SUDO_ASKPASS", "GIT_ASKPASS"})
        EXPECT_EQ(environment.value(QString::fromLatin1(name)), askpassProgram) << name;
    EXPECT_EQ(environment.value(u"SSH_ASKPASS_REQUIRE"_qs), u"force");
    EXPECT_EQ(environment.value(u"QUON_ASKPASS_SOCKET"_qs), server->socketPath());
    EXPECT_EQ(environment.value(u"QUON_ASKPASS_HOST"_qs), u"host-a");
    // The child keeps the rest of the process's environment.
    EXPECT_EQ(environment.value(u"PATH"_qs), qEnvironmentVariable("PATH"));
    // One token per child: 32 random bytes in hexadecimal.
    EXPECT_EQ(token(one).size(), 64);
    EXPECT_NE(token(one), token(two));
}

// Two programs wait at once; the one answered first finishes first.
TEST_F(AskpassServerTest, QuestionsAreServedAtTheSameTime)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    QFuture<ToolOutput> first = runProgram(grant, u"first"_qs);
    QFuture<ToolOutput> second = runProgram(grant, u"second"_qs);
    ASSERT_TRUE(askedCount(2));
    // The two programs race, so either question may arrive first. If asked[0] is "second", later
    // is 0 and the other question is at 1 - 0 = 1.
    const qsizetype later = asked[0].prompt.text == u"second" ? 0 : 1;
    asked[later].reply(u"2"_qs);
    EXPECT_EQ(finished(second).bytes, "2\n");
    // Still waiting, so the answer to one program has not released the other.
    EXPECT_FALSE(first.isFinished());
    asked[1 - later].reply(u"1"_qs);
    EXPECT_EQ(finished(first).bytes, "1\n");
}

// ssh ends the program of a notice when it no longer needs it, and a
// stopped child's program goes: its question is withdrawn, a late answer lost.
TEST_F(AskpassServerTest, HangUpWithdrawsTheQuestion)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    // Spawned directly instead of through runProgram, because the test needs the process itself to
    // signal it.
    auto child = ToolRun::spawn({askpassProgram, {u"Confirm user presence for key ED25519-SK"_qs}, std::nullopt, [&] {
                                     Environment environment = grant.environment();
                                     environment.insert(u"SSH_ASKPASS_PROMPT"_qs, u"none"_qs);
                                     return environment;
                                 }()});
    ASSERT_TRUE(askedCount(1));
    EXPECT_EQ(asked[0].prompt.kind, Kind::notice);
    child->signal(SIGTERM);
    child->wait();
    // The server notices the closed connection on its own time, and the withdrawal arrives only as
    // the event loop turns.
    ASSERT_TRUE(turnedUntil([&] { return withdrawn.size() == 1; }));
    EXPECT_EQ(withdrawn[0], asked[0].id);
    // Nobody is left to receive this reply; it must do no harm.
    asked[0].reply(u"late"_qs);
}

TEST_F(AskpassServerTest, ProgramWithoutItsEnvironmentOrServerFails)
{
    const AskpassGrant grant = server->environment(u"h"_qs);
    // A variable without a value is removed. The last path is "/" and 103 times x, 104 bytes in
    // all, one more than the longest socket path the server itself accepts.
    const struct {
        const char* name;
        std::optional<QString> value;
    } cases[] = {
        {"QUON_ASKPASS_SOCKET", std::nullopt},
        {"QUON_ASKPASS_TOKEN", std::nullopt},
        {"QUON_ASKPASS_SOCKET", folder.file(u"missing/s"_qs)},
        {"QUON_ASKPASS_SOCKET", u"/"_qs + QString(103, u'x')},
    };
    for (const auto& c : cases) {
        Environment environment = grant.environment();
        if (c.value)
            environment.insert(QString::fromLatin1(c.name), *c.value);
        else
            environment.remove(QString::fromLatin1(c.name));
        const ToolOutput output = finished(ToolRun::run({askpassProgram, {u"p"_qs}, std::nullopt, environment}, 4096));
        EXPECT_EQ(output.status, 1) << c.name;
        EXPECT_TRUE(output.bytes.isEmpty()) << c.name; // not even a message on standard error
    }
    // None of these programs may have caused a question, not even the one that knew the socket but
    // had no token.
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
