/*
 * Checks the sheet that puts questions from ssh, git and sudo to the user, from its wording up to
 * a real helper process. A question joins the end of a queue, the tab's modals show a sheet for
 * the one at the front, and the sheet's answer is matched to its question by id, passed to its
 * reply and followed by the next question. Whatever changes the queue must then call reconsider()
 * on the modals, or the sheet on screen no longer fits the front. Replies to local questions
 * collect in a list, where std::nullopt stands for a cancelled question and an empty text for an
 * answer.
 */
#include "views/askpass/AskpassSheet.h"
#include "core/askpass/SSHAskpass.h"
#include "core/tools/ToolRun.h"
#include "support/BuiltProgram.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/chrome/TabModals.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;

namespace {

using Kind = AskpassPrompt::Kind;

// The sheet's body is expected to stop before "Are you", since the sheet asks that question in its
// own words and with its own buttons.
const QString hostKeyPrompt
    = QStringLiteral("The authenticity of host '[127.0.0.1]:2222 ([127.0.0.1]:2222)' can't be established.\n"
                     "ED25519 key fingerprint is SHA256:Wq3n8vJ0yX5pQe7RkLm2TzB4cD9fGhJ1aS6uV0wXyZk.\n"
                     "This key is not known by any other names.\n"
                     "Are you sure you want to continue connecting (yes/no/[fingerprint])? ");

TEST(AskpassSheetText, TitleAndBodyFollowTheKind)
{
    // The first two rows are both confirmations. The one with "Are you" is cut there and gets the
    // sentence about known_hosts; the other lacks those words, so it is only trimmed, from "  Host
    // key changed; accept? (yes/no) \n" to the bare sentence. The last two are both secrets, and
    // only the fourth value of the prompt turns "ssh asks" into "sudo asks".
    const struct {
        AskpassPrompt prompt;
        QString title;
        QString body;
    } cases[] = {
        {{u"ann@box"_qs, hostKeyPrompt, Kind::confirm}, u"Unknown host"_qs,
            hostKeyPrompt.left(hostKeyPrompt.indexOf(u"Are you")).trimmed()
                + u"\n\nTrust this key and connect? It is added to ~/.ssh/known_hosts."},
        {{u"ann@box"_qs, u"  Host key changed; accept? (yes/no) \n"_qs, Kind::confirm}, u"Unknown host"_qs,
            u"Host key changed; accept? (yes/no)"_qs},
        {{u"ann@box"_qs, u"Username for 'https://example.com': "_qs, Kind::plain}, u"git asks"_qs,
            u"Username for 'https://example.com':"_qs},
        // Root mode is known by its mark, never by the label's words, which a translation changes.
        {{u"sudo · root auf diesem Rechner"_qs, u"Passwort für ann, um als root zu arbeiten:"_qs, Kind::secret, true},
            u"sudo asks"_qs, u"Passwort für ann, um als root zu arbeiten:"_qs},
        {{u""_qs, u"Enter passphrase for key '/home/ann/.ssh/id_ed25519': "_qs, Kind::secret}, u"ssh asks"_qs,
            u"Enter passphrase for key '/home/ann/.ssh/id_ed25519':"_qs},
    };
    for (const auto& c : cases) {
        // Both functions are static, so the wording is tested without a window; the prompt's text
        // in the message tells which row failed.
        EXPECT_EQ(AskpassSheet::title(c.prompt), c.title) << c.prompt.text.toStdString();
        EXPECT_EQ(AskpassSheet::body(c.prompt), c.body) << c.prompt.text.toStdString();
    }
}

// A tab's questions in a queue, presented one by one through the tab's modals,
// as the tab will hold them.
class AskpassSheetTest : public ::testing::Test {
protected:
    AskpassSheetTest()
    {
        window.resize(640, 420);
        window.show();
        // The first function names what should be shown now, or std::nullopt for nothing; the
        // second builds the dialog for it. Both read the front of the queue, so they speak of the
        // same question.
        modals.add({[this]() -> std::optional<QString> {
                        if (queue.isEmpty())
                            return std::nullopt;
                        // The id serves as the key because two questions may have the same host
                        // and text, yet each needs its own sheet.
                        return queue.first().id.toString();
                    },
            [this](QWidget* parent) -> QDialog* {
                auto* sheet = new AskpassSheet(queue.first(), parent);
                // The id is captured by value: by the time the answer arrives, the front of the
                // queue may be another question.
                QObject::connect(sheet, &AskpassSheet::answered, &window,
                    [this, id = queue.first().id](std::optional<QString> answer) { answerQuestion(id, answer); });
                return sheet;
            }});
        modals.setActive(true);
    }

    ~AskpassSheetTest() override
    {
        // Questions still waiting when a test ends are answered as cancelled, so that no asker is
        // left without a reply.
        for (const AskpassQuestion& question : queue)
            question.reply(std::nullopt);
    }

    void answerQuestion(const QUuid& id, const std::optional<QString>& answer)
    {
        // An id no longer in the queue, such as that of a withdrawn question, matches nothing and
        // no reply is called.
        for (qsizetype i = 0; i < queue.size(); ++i)
            if (queue[i].id == id) {
                // Taken out before its reply runs, so a reply that looks at the queue no longer
                // finds the question, and it cannot be answered twice.
                queue.takeAt(i).reply(answer);
                break;
            }
        modals.reconsider();
    }

    void ask(AskpassQuestion question)
    {
        // A question asked while another is shown waits behind it, as only the front gets a sheet.
        queue.append(std::move(question));
        modals.reconsider();
    }

    void withdraw(const QUuid& id)
    {
        // Removed without calling its reply, since the asker took the question back and wants no
        // answer.
        queue.removeIf([&](const AskpassQuestion& question) { return question.id == id; });
        modals.reconsider();
    }

    // Asks `prompt` with a reply that lands in `replies`.
    void askLocally(const AskpassPrompt& prompt)
    {
        ask({QUuid::createUuid(), prompt, [this](std::optional<QString> answer) { replies.append(answer); }});
    }

    AskpassSheet* shown()
    {
        // Sheets come and go through the event loop, so it is turned briefly before looking. The
        // result is null when nothing is shown or the sheet is hidden; call this again after each
        // answer instead of keeping the old pointer.
        turnFor(std::chrono::milliseconds(20));
        auto* sheet = qobject_cast<AskpassSheet*>(modals.shown());
        return sheet && sheet->isVisible() ? sheet : nullptr;
    }

    // Declared before the modals, which hold on to the window: members are built in this order and
    // destroyed in reverse.
    QMainWindow window;
    TabModals modals {window};
    QList<AskpassQuestion> queue;
    QList<std::optional<QString>> replies;
};

TEST_F(AskpassSheetTest, TypedAnswersGoOnceAndExactly)
{
    askLocally({u"ann@box"_qs, u"ann@box's password: "_qs, Kind::secret});
    askLocally({u"repo"_qs, u"Username for 'https://example.com': "_qs, Kind::plain});
    askLocally({u"ann@box"_qs, u"Password: "_qs, Kind::secret});

    AskpassSheet* first = shown();
    ASSERT_NE(first, nullptr);
    QLineEdit* field = first->field();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(field->hasFocus());
    // The spaces at both ends and in the middle must reach the reply unchanged, since they may be
    // part of a password.
    QTest::keyClicks(field, u" hunter 2 "_qs);
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(replies.size(), 1);
    EXPECT_EQ(replies[0], u" hunter 2 "_qs);
    // Read before the event loop turns again: the secret must leave the field as soon as it is
    // sent.
    EXPECT_TRUE(field->text().isEmpty());

    AskpassSheet* second = shown();
    ASSERT_NE(second, nullptr);
    // A new sheet for each question, so neither the typed text nor the hidden echo carries over to
    // the user name.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->field()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(second->field()->text().isEmpty());
    QTest::keyClicks(second->field(), u"ann"_qs);
    // The button must give the same result as Return did for the first question.
    second->defaultButton()->click();
    ASSERT_EQ(replies.size(), 2);
    EXPECT_EQ(replies[1], u"ann"_qs);

    AskpassSheet* third = shown();
    ASSERT_NE(third, nullptr);
    QTest::keyClick(third->field(), Qt::Key_Return); // nothing typed: the empty text is an answer
    ASSERT_EQ(replies.size(), 3);
    // An empty text, not std::nullopt: pressing Return on an empty password is different from
    // cancelling.
    EXPECT_EQ(replies[2], u""_qs);
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(AskpassSheetTest, HostKeysAreTrustedByReturnAndEscapeCancels)
{
    askLocally({u"ann@box"_qs, hostKeyPrompt, Kind::confirm});
    askLocally({u"ann@box"_qs, u"Password: "_qs, Kind::secret});
    askLocally({u"ann@box"_qs, u"Confirm user presence for key ED25519-SK"_qs, Kind::notice});

    AskpassSheet* confirm = shown();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->field(), nullptr);
    EXPECT_EQ(confirm->defaultButton()->text(), u"Trust and Connect");
    // With no field to type in, Return presses the default button, and the reply is the "yes" that
    // ssh waits for.
    QTest::keyClick(confirm, Qt::Key_Return);
    AskpassSheet* secret = shown();
    ASSERT_NE(secret, nullptr);
    QTest::keyClicks(secret->field(), u"typed"_qs);
    // Escape must drop what was typed: the field is emptied and the reply is std::nullopt, not
    // "typed".
    QTest::keyClick(secret->field(), Qt::Key_Escape);
    EXPECT_TRUE(secret->field()->text().isEmpty());
    AskpassSheet* notice = shown();
    ASSERT_NE(notice, nullptr);
    // A notice asks for nothing, so its one button can only dismiss it.
    EXPECT_EQ(notice->findChildren<QPushButton*>().size(), 1);
    QTest::keyClick(notice, Qt::Key_Escape);
    // Replies are in the order the questions were asked: trusted, cancelled, dismissed. A
    // dismissed notice counts as cancelled.
    EXPECT_EQ(replies, (QList<std::optional<QString>> {u"yes"_qs, std::nullopt, std::nullopt}));
}

// The whole way: ssh's program asks, the tab shows the sheet, the typed
// password is printed for ssh; a withdrawn notice takes its sheet away.
TEST_F(AskpassSheetTest, RealProgramGetsTheTypedPassword)
{
    TempDir folder;
    // The server's two callbacks feed the same queue as the local questions, so the sheet takes
    // the same path here.
    SSHAskpass server(test::builtProgram(QStringLiteral("quon-askpass")), folder.file(u"quon-askpass-sheet"_qs),
        {[this](AskpassQuestion question) { ask(std::move(question)); }, [this](QUuid id) { withdraw(id); }});
    const AskpassGrant grant = server.environment(u"ann@box"_qs);
    // The helper is started as ssh would start it, with the prompt as its argument; the host
    // checked below is not in that argument and comes from the grant made for it.
    QFuture<ToolOutput> run
        = ToolRun::run({server.helper(), {u"ann@box's password: "_qs}, std::nullopt, grant.environment()}, 4096);
    // The question comes from another process, so its arrival is awaited, not assumed after a
    // fixed time.
    ASSERT_TRUE(turnedUntil([&] { return shown() != nullptr; }));
    EXPECT_EQ(shown()->question().prompt.host, u"ann@box");
    QTest::keyClicks(shown()->field(), u"s3cret"_qs);
    QTest::keyClick(shown()->field(), Qt::Key_Return);
    settled(run);
    // The helper ends the answer with a newline; the sheet's reply has none.
    EXPECT_EQ(run.result().bytes, "s3cret\n");

    Environment environment = grant.environment();
    // OpenSSH sets this value for a message that needs no answer, which is why the prompt arrives
    // as a notice.
    environment.insert(u"SSH_ASKPASS_PROMPT"_qs, u"none"_qs);
    auto notice = ToolRun::spawn({server.helper(), {u"Confirm user presence"_qs}, std::nullopt, environment});
    ASSERT_TRUE(turnedUntil([&] { return shown() != nullptr; }));
    EXPECT_EQ(shown()->question().prompt.kind, Kind::notice);
    // Ending the helper is how ssh takes a notice back once the key was touched. Nobody answers
    // the sheet, so only the withdrawal can remove it and empty the queue.
    notice->signal(SIGTERM);
    notice->wait();
    EXPECT_TRUE(turnedUntil([&] { return shown() == nullptr && queue.isEmpty(); }));
}

TEST_F(AskpassSheetTest, Screenshots)
{
    // The long path has no spaces to wrap at, which shows how the sheet copes with a word wider
    // than its text.
    const struct {
        const char* name;
        AskpassPrompt prompt;
    } cases[] = {
        {"askpass-secret",
            {u"ann@build-server.example.com:2222"_qs, u"ann@build-server.example.com's password: "_qs, Kind::secret}},
        {"askpass-plain", {u"quondeck"_qs, u"Username for 'https://git.example.com': "_qs, Kind::plain}},
        {"askpass-confirm", {u"ann@[127.0.0.1]:2222"_qs, hostKeyPrompt, Kind::confirm}},
        {"askpass-notice",
            {u"ann@box"_qs,
                u"Confirm user presence for key ED25519-SK SHA256:Wq3n8vJ0yX5pQe7RkLm2TzB4cD9fGhJ1aS6uV0wXyZk"_qs,
                Kind::notice}},
        {"askpass-long-path",
            {u"ann@box"_qs,
                u"Enter passphrase for key '/home/ann/.ssh/keys/production/deploy-keys/2026/eu-central-cluster-a/id_ed25519_sk_deploy_rotation': "_qs,
                Kind::secret}},
        {"askpass-sudo",
            {u"sudo · root on this computer"_qs, u"Password for ann, to work as root:"_qs, Kind::secret, true}},
    };
    for (const auto& c : cases) {
        askLocally(c.prompt);
        AskpassSheet* sheet = shown();
        ASSERT_NE(sheet, nullptr) << c.name;
        // Confirmations and notices have no field to fill.
        if (sheet->field())
            QTest::keyClicks(sheet->field(), u"typed"_qs);
        EXPECT_TRUE(saveScreenshots(sheet, QString::fromLatin1(c.name))) << c.name;
        // Cancels the question so that the next case reaches the front; otherwise shown() would
        // find this one again.
        sheet->reject();
    }
}

} // namespace
