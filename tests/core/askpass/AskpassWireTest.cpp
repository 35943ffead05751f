// quon-askpass against a listener of the test's own, to see its request
// byte for byte and to feed it replies the server would never write.
#include "AskpassFixture.h"

#include "core/askpass/AskpassSocket.h"
#include "core/base/FileName.h"
#include "core/base/WriteAll.h"
#include "support/CoreApplication.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <sys/socket.h>
#include <thread>

using namespace quon;
using namespace quon::test;

namespace {

// What one run leaves behind. An empty one comes back when the listener can't be set up.
struct Seen {
    QByteArray request;
    ToolOutput output;
};

// Runs the program once against a listener that records the request and answers `reply`.
Seen runAgainst(const TempDir& folder, const QByteArray& reply, const QStringList& arguments, const Environment& extra)
{
    // Runs in one folder share this path, and a socket's file outlives its listener. The old file
    // has to go first, or the next bind fails with the address in use.
    const QString path = folder.file(u"s"_qs);
    ::unlink(FileName::encode(path).constData());
    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address;
    socklen_t length = 0;
    AskpassSocket::address(FileName::encode(path), address, length);
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0
        || ::listen(listener.get(), 1) != 0)
        return {};
    Seen seen;
    // The socket listens before this thread and the program start, so the program can connect even
    // if accept has not been reached yet.
    std::thread peer([&] {
        const UniqueFd connection(::accept(listener.get(), nullptr, nullptr));
        char buffer[4096];
        // Reads to the end of the stream, so the reply goes out only after the program has closed
        // its sending side. A request that arrives in several pieces is put together here.
        for (ssize_t got; (got = ::read(connection.get(), buffer, sizeof buffer)) > 0;)
            seen.request.append(buffer, got);
        writeAll(connection.get(), reply);
    });
    Environment environment = Subprocess::currentEnvironment();
    // These two may be set where the tests run and would then show up in the request. They are
    // removed before `extra` goes in, so a case can still set either one.
    environment.remove(u"QUON_ASKPASS_HOST"_qs);
    environment.remove(u"SSH_ASKPASS_PROMPT"_qs);
    environment.insert(u"QUON_ASKPASS_SOCKET"_qs, path);
    environment.insert(u"QUON_ASKPASS_TOKEN"_qs, u"t0ken"_qs);
    for (auto it = extra.begin(); it != extra.end(); ++it)
        environment.insert(it.key(), it.value());
    seen.output = ToolRun::runBlocking({askpassProgram, arguments, std::nullopt, environment}, 4 << 20);
    // The thread writes `seen.request`, so it must have ended before the caller reads it.
    peer.join();
    return seen;
}

// Bytes that don't parse give an empty object, which then differs from the expected one. Comparing
// objects leaves the order of the fields open.
QJsonObject decoded(const QByteArray& request)
{
    return QJsonDocument::fromJson(request).object();
}

// Host and prompt are sent as empty texts when they are missing, but the hint is left out unless
// SSH_ASKPASS_PROMPT is set.
TEST(AskpassProgramRequest, CarriesPromptHostAndHint)
{
    TempDir folder;
    const Seen bare = runAgainst(folder, "{}", {}, {});
    EXPECT_EQ(decoded(bare.request),
        (QJsonObject {{u"token"_qs, u"t0ken"_qs}, {u"host"_qs, u""_qs}, {u"prompt"_qs, u""_qs}}));
    EXPECT_EQ(bare.output.status, 1); // the empty object: no answer

    // The hint variable is set but empty here, and the request must still carry it: set and unset
    // are different. Only the first argument becomes the prompt.
    const Seen full = runAgainst(folder, R"({"answer":"ok"})", {u"Password: "_qs, u"ignored"_qs},
        {{u"QUON_ASKPASS_HOST"_qs, u"bob@box"_qs}, {u"SSH_ASKPASS_PROMPT"_qs, u""_qs}});
    EXPECT_EQ(decoded(full.request),
        (QJsonObject {{u"token"_qs, u"t0ken"_qs}, {u"host"_qs, u"bob@box"_qs}, {u"prompt"_qs, u"Password: "_qs},
            {u"hint"_qs, u""_qs}}));
    EXPECT_EQ(full.output.bytes, "ok\n");
}

// Prompts are bytes from another program: the request stays valid JSON.
TEST(AskpassProgramRequest, EscapesControlCharactersAndReplacesInvalidUtf8)
{
    TempDir folder;
    const char raw[] = "a\"b\\c\x01\x1f\x7f\nd \xC3\xA9 \xFF \xC0\xAF \xED\xA0\x80 \xF0\x9F\x94\x91";
    // The size less one leaves out the literal's closing null byte.
    const QByteArray prompt(raw, sizeof raw - 1);
    // Arguments reach the program as the bytes they encode to.
    const Seen seen = runAgainst(folder, "{}", {FileName::decode(prompt)}, {});
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(seen.request, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << seen.request.constData();
    // One replacement character stands for each invalid byte: one for FF, two for the overlong C0
    // AF, three for the encoded surrogate ED A0 80. The valid é and the emoji come through whole.
    EXPECT_EQ(document.object().value(u"prompt").toString(),
        QString::fromUtf8("a\"b\\c\x01\x1f\x7f\nd \xC3\xA9 \xEF\xBF\xBD \xEF\xBF\xBD\xEF\xBF\xBD "
                          "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD \xF0\x9F\x94\x91"));
    // JSON lets a raw 0x7F stand, but the program is held to escaping it too. The check for a
    // newline also means that none ends the request.
    for (const char control : {'\x01', '\x1f', '\x7f', '\n'})
        EXPECT_FALSE(seen.request.contains(control)) << int(control);
}

// Exit status 0 takes one whole, valid object whose `answer` is a text; any other reply prints
// nothing and gives 1. An empty answer is still an answer and prints a bare newline.
TEST(AskpassProgramReply, ReadsOnlyAnAnswerText)
{
    TempDir folder;
    const struct {
        QByteArray reply;
        int status;
        QByteArray printed;
    } cases[] = {
        {R"({"answer":"a\u00e9\ud83d\udd11\n\/"})", 0, "a\xC3\xA9\xF0\x9F\x94\x91\n/\n"},
        {R"( { "other" : [1, {"x": null}, -2.5e3, true], "answer" : "" } )", 0, "\n"},
        {R"({"answer":"bad \x escape"})", 1, ""},
        {R"({"answer":"lone \ud83d"})", 1, ""},
        {R"({"answer":"lone \udd11"})", 1, ""},
        {R"({"answer":"short \u12"})", 1, ""},
        {R"({"answer":5})", 1, ""},
        {R"({"answer":null})", 1, ""},
        {R"({})", 1, ""},
        {R"(["answer"])", 1, ""},
        {R"({"answer":"x"} trailing)", 1, ""},
        {R"({"answer":"unterminated)", 1, ""},
        {"{\"answer\":\"raw\ncontrol\"}", 1, ""},
        {"", 1, ""},
        {"{\"answer\":\"" + QByteArray(1 << 20, 'a') + "\"}", 1, ""},
    };
    for (const auto& c : cases) {
        const Seen seen = runAgainst(folder, c.reply, {u"p"_qs}, {});
        // The message shows 80 bytes at most, which keeps the huge reply out of a failure's
        // output.
        EXPECT_EQ(seen.output.status, c.status) << c.reply.left(80).constData();
        EXPECT_EQ(seen.output.bytes, c.printed) << c.reply.left(80).constData();
    }
}

} // namespace
