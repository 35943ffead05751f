// Times one askpass round trip: quon-askpass started, its question sent,
// answered by the server at once, the answer printed and the program ended;
// beside starting /bin/true the same way.
#include "core/askpass/AskpassSocket.h"
#include "core/askpass/SSHAskpass.h"
#include "core/base/FileName.h"
#include "core/base/UniqueFd.h"
#include "core/base/WriteAll.h"
#include "support/Peer.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Times one askpass exchange three ways, with the same number of runs for each: the helper program
// started for real, /bin/true started through the same runOnce, and the socket traffic alone
// through exchangeOnce. main sets up a server whose callback replies at once and turns the grant's
// variables into the environment both programs start with. A second thread then does the timing
// while the main thread runs the event loop. That thread queues the quit, and its results are read
// only after it is joined.
constexpr int runs = 300;

// Starts `program` with `environment`, reads its output to the end and reaps it.
QByteArray runOnce(const QByteArray& program, const QByteArray& argument, char* const* environment)
{
    int output[2];
    // Both ends are close-on-exec, so the started program keeps only the copy that adddup2 puts on
    // its standard output; a copy made by dup2 does not carry that flag.
    if (::pipe2(output, O_CLOEXEC) != 0)
        std::exit(1);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(program.constData()), const_cast<char*>(argument.constData()), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &actions, nullptr, argv, environment) != 0)
        std::exit(1);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    // The write end has to be closed before this loop: read returns 0 only once no write end is
    // open, so it would otherwise block after the program has ended.
    QByteArray printed;
    char buffer[256];
    for (ssize_t got; (got = ::read(output[0], buffer, sizeof buffer)) > 0;)
        printed.append(buffer, got);
    ::close(output[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return printed;
}

// The exchange alone, without starting a program: connect, request, reply.
void exchangeOnce(const QByteArray& socketPath, const QByteArray& request)
{
    sockaddr_un address;
    socklen_t length = 0;
    quon::AskpassSocket::address(socketPath, address, length);
    const quon::UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), length) != 0
        || !quon::writeAll(fd.get(), request))
        std::exit(1);
    ::shutdown(fd.get(), SHUT_WR);
    // The shutdown ends the request but leaves this side readable. The reply is read to its end
    // and dropped.
    char buffer[256];
    while (::read(fd.get(), buffer, sizeof buffer) > 0) { }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const char* scratchText = std::getenv("QUON_BENCH_DIR");
    const QString scratch = QString::fromLocal8Bit(scratchText ? scratchText : "/tmp");
    const QString directory = scratch + QStringLiteral("/quon-askpass-bench");
    QDir(directory).removeRecursively();
    quon::SSHAskpass server(QStringLiteral(QUON_ASKPASS), directory,
        {[](quon::AskpassQuestion question) { question.reply(QStringLiteral("answer")); }, {}});

    const quon::AskpassGrant grant = server.environment(QStringLiteral("bench"));
    QList<QByteArray> variables;
    for (auto it = grant.environment().begin(); it != grant.environment().end(); ++it)
        variables.append(quon::FileName::encode(it.key()) + '=' + quon::FileName::encode(it.value()));
    // These pointers lead into the buffers of `variables`, which must stay unchanged while
    // programs are being started. posix_spawn finds the end of the list by its null pointer.
    std::vector<char*> environment;
    for (QByteArray& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);

    const QByteArray program = quon::FileName::encode(server.helper());
    double ours = 0;
    double peer = 0;
    double exchange = 0;
    const QByteArray request = "{\"token\":\""
        + grant.environment().value(QStringLiteral("QUON_ASKPASS_TOKEN")).toLatin1()
        + "\",\"host\":\"\",\"prompt\":\"Password: \"}";
    std::thread timing([&] {
        // An untimed run first checks the whole path: the callback's "answer" must come back with
        // a newline after it.
        if (runOnce(program, "Password: ", environment.data()) != "answer\n") {
            std::fprintf(stderr, "bench: quon-askpass gave no answer\n");
            std::exit(1);
        }
        ours = quon::bench::medianMs(runs, [&] { runOnce(program, "Password: ", environment.data()); });
        peer = quon::bench::medianMs(runs, [&] { runOnce("/bin/true", "", environment.data()); });
        exchange
            = quon::bench::medianMs(runs, [&] { exchangeOnce(quon::FileName::encode(server.socketPath()), request); });
        // Queued, so that quit runs on the main thread, inside its event loop.
        QMetaObject::invokeMethod(&application, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    application.exec();
    timing.join();
    quon::bench::report(QStringLiteral("askpass: round trip, started to answer printed"), ours,
        QStringLiteral("/bin/true started"), peer);
    std::printf("askpass: the exchange alone (no program started): %.2f ms\n", exchange);
    return 0;
}
