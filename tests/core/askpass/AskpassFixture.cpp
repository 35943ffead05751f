/*
 * Runs a real askpass server in a temporary folder and gives tests two ways to reach it: the
 * quon-askpass program, or a socket client driven by hand. Questions and withdrawals are collected
 * in the lists asked and withdrawn as the event loop turns. A test usually starts a client, waits
 * with askedCount, replies through the collected question and then takes the output with finished.
 */
#include "AskpassFixture.h"

#include "core/askpass/AskpassSocket.h"
#include "core/base/FileName.h"
#include "support/CoreApplication.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace quon::test {

void AskpassServerTest::SetUp()
{
    coreApplication();
    server = std::make_unique<SSHAskpass>(askpassProgram, folder.file(QStringLiteral("quon-askpass-test")),
        SSHAskpass::Asker {[this](AskpassQuestion question) { asked.append(std::move(question)); },
            [this](QUuid id) { withdrawn.append(id); }});
}

void AskpassServerTest::TearDown()
{
    // Questions the test left open are cancelled, so no program is left waiting.
    for (const AskpassQuestion& question : asked)
        question.reply(std::nullopt);
    // The server goes before the lists do. Left to the destructor, it would outlive them, being
    // declared first, and its callbacks write to them through this.
    server.reset();
}

bool AskpassServerTest::askedCount(qsizetype count)
{
    // Counts everything in the list, so a test that asks in rounds has to clear asked before each
    // one.
    return turnedUntil([&] { return asked.size() >= count; });
}

QFuture<ToolOutput> AskpassServerTest::runProgram(
    const AskpassGrant& grant, const std::optional<QString>& prompt, const Environment& extra)
{
    // The extra variables are inserted last and therefore override those of the grant.
    Environment environment = grant.environment();
    for (auto it = extra.begin(); it != extra.end(); ++it)
        environment.insert(it.key(), it.value());
    QStringList arguments;
    // Without a prompt the program gets no argument at all, which is not the same as an empty one.
    if (prompt)
        arguments << *prompt;
    return ToolRun::run({askpassProgram, arguments, std::nullopt, environment}, 1 << 20);
}

QByteArray AskpassServerTest::token(const AskpassGrant& grant) const
{
    return grant.environment().value(QStringLiteral("QUON_ASKPASS_TOKEN")).toLatin1();
}

UniqueFd connectTo(const QString& socketPath)
{
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un address;
    socklen_t length = 0;
    // An invalid descriptor stands for both failures, an address that cannot be made and a refused
    // connection; exchange reports either as <no connection>.
    if (!AskpassSocket::address(FileName::encode(socketPath), address, length)
        || ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0)
        return UniqueFd();
    return fd;
}

bool closedWithin(int fd, int seconds)
{
    // A timeout or a poll error counts as not closed. With 0 seconds this only looks at the
    // present state. Waiting data also gives false, and one byte of it is consumed.
    pollfd ready {fd, POLLIN, 0};
    if (::poll(&ready, 1, seconds * 1000) <= 0)
        return false;
    char byte;
    return ::read(fd, &byte, 1) == 0;
}

QByteArray exchange(const QString& socketPath, const QByteArray& request)
{
    const UniqueFd fd = connectTo(socketPath);
    if (!fd.valid())
        return QByteArrayLiteral("<no connection>");
    // A server that refuses the peer may close before the request is written: that is an answer too.
    for (qsizetype sent = 0; sent < request.size();) {
        // MSG_NOSIGNAL turns writing to a closed peer into an error; otherwise SIGPIPE would end
        // the whole test program.
        const ssize_t wrote = ::send(fd.get(), request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            break;
        sent += wrote;
    }
    ::shutdown(fd.get(), SHUT_WR);
    // Only the sending side was shut down, which marks the end of the request and still lets the
    // reply come in.
    QByteArray reply;
    char buffer[4096];
    pollfd ready {fd.get(), POLLIN, 0};
    while (::poll(&ready, 1, 5000) > 0) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        // A reset counts as closed just like end of file, so a refused request yields an empty
        // reply.
        if (got <= 0)
            return reply;
        reply.append(buffer, got);
    }
    return QByteArrayLiteral("<still open>");
}

QByteArray requestJson(const QByteArray& token, const QString& prompt, const QString& host)
{
    return QJsonDocument(
        QJsonObject {{u"token"_qs, QString::fromLatin1(token)}, {u"host"_qs, host}, {u"prompt"_qs, prompt}})
        .toJson(QJsonDocument::Compact);
}

ToolOutput finished(QFuture<ToolOutput> run)
{
    // The loop must turn until the run has ended. Calling result() straight away would block this
    // thread, and questions could no longer be delivered to it.
    settled(run);
    return run.result();
}

} // namespace quon::test
