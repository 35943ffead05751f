/*
 * Runs the askpass server: an accept thread takes connections and gives each a detached thread of
 * its own. That thread checks the peer, reads and decodes the request, looks up its token, queues
 * the question to the main thread and sleeps until an answer or a hang-up. The threads hold the
 * core by shared pointer, not the server object, so a question still open can finish after the
 * server is gone. Tokens are issued on the way out to a child and checked when its question comes
 * in.
 */
#include "core/askpass/SSHAskpass.h"

#include "core/askpass/AskpassAnswerSlot.h"
#include "core/askpass/AskpassError.h"
#include "core/askpass/AskpassExchange.h"
#include "core/askpass/AskpassSocket.h"
#include "core/askpass/AskpassTokens.h"
#include "core/fs/PathText.h"
#include "core/fs/Scratch.h"

#include <QCoreApplication>
#include <QUuid>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace quon {

struct SSHAskpass::Core {
    QString helper;
    QString directory;
    QString socketPath;
    Asker asker;
    std::shared_ptr<AskpassTokens> tokens = std::make_shared<AskpassTokens>();
    UniqueFd listener;
    // Written once by shutDown and not read back, so it stays readable and wakes the accept thread
    // even if that thread was busy at the time.
    UniqueFd stop {::eventfd(0, EFD_CLOEXEC)};
    std::atomic<int> serving {0};
    std::mutex closedLock;
    bool isClosed = false;
    std::thread acceptThread;
};

namespace {

using Clock = std::chrono::steady_clock;

// Runs `work` on the main thread; false when there is no application to run it.
bool onMainThread(std::function<void()> work)
{
    QCoreApplication* application = QCoreApplication::instance();
    // Queued, so the caller does not wait: the work runs when the main thread's event loop reaches
    // it.
    return application && QMetaObject::invokeMethod(application, std::move(work), Qt::QueuedConnection);
}

bool peerIsUs(int fd)
{
    ucred peer {};
    socklen_t length = sizeof peer;
    // The kernel supplies these credentials, so they do not depend on anything the program sends.
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && length == sizeof peer
        && peer.uid == ::geteuid();
}

// The whole request up to the program's end of writing; none after a read
// error, past the size limit, or when it does not arrive in time.
std::optional<QByteArray> readRequest(int fd, std::chrono::milliseconds limit)
{
    // One deadline covers the whole request; a program that sends a byte now and then does not
    // gain time with each read.
    const Clock::time_point deadline = Clock::now() + limit;
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        // Rounded up, so that 0.4 ms left becomes a wait of 1 ms; rounded down it would be 0 and
        // end the request early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        pollfd ready {fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, int(left));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, got);
        // Tested after each read, so the buffer holds at most 65536 + 4096 bytes; a request of
        // exactly 65536 bytes still passes.
        if (bytes.size() > AskpassRequest::largest)
            return std::nullopt;
    }
}

void sendAll(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        // Without MSG_NOSIGNAL, writing to a program that has gone would raise SIGPIPE, which by
        // default ends this whole process.
        const ssize_t sent = ::send(fd, bytes.constData() + done, size_t(bytes.size() - done), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return;
        done += sent;
    }
}

// Waits until the answer is given or the program hangs up. The program shut
// its writing side when it sent the request, so POLLRDHUP is up already: only
// the full hang-up (POLLHUP: the program ended) tells that it went.
bool waitForAnswer(int connection, int wake)
{
    // No events are asked for on the connection, yet poll still reports a hang-up or an error
    // there.
    pollfd watched[2] = {{connection, 0, 0}, {wake, POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // Tested before the connection, so an answer that arrives together with a hang-up counts
        // as given.
        if (watched[1].revents & POLLIN)
            return true;
        if (watched[0].revents)
            return false;
    }
}

void serve(const std::shared_ptr<SSHAskpass::Core>& core, int connection)
{
    if (!peerIsUs(connection))
        return;
    const std::optional<QByteArray> bytes = readRequest(connection, SSHAskpass::requestTime);
    if (!bytes)
        return;
    const std::optional<AskpassRequest> request = AskpassRequest::decode(*bytes);
    if (!request)
        return;
    const std::optional<AskpassTokens::Holder> holder = core->tokens->holder(request->token);
    if (!holder)
        return;

    // Shared by this thread and the question's reply function, so a reply that comes after this
    // thread has ended still finds a live slot.
    const auto slot = std::make_shared<AskpassAnswerSlot>();
    if (!slot->isValid())
        return;
    // The label and root mode come from the token's holder; the host named in the request is not
    // used here.
    const AskpassQuestion question {QUuid::createUuid(),
        {holder->label, request->prompt, AskpassPrompt::kindOf(request->prompt, request->hint), holder->rootMode},
        [slot](std::optional<QString> answer) { slot->give(std::move(answer)); }};
    const auto ask = core->asker.ask;
    // With nobody to ask, the slot gets an empty answer at once: the wait below ends and the
    // program receives {}.
    if (!ask || !onMainThread([ask, question] { ask(question); }))
        slot->give(std::nullopt);

    const bool answered = waitForAnswer(connection, slot->wakeFd());
    // Closed before the question is withdrawn, so a reply made in between is dropped. The outer
    // optional tells whether a reply came at all, the inner one whether it held a text or
    // cancelled.
    std::optional<std::optional<QString>> answer = slot->close();
    if (!answered || !answer) {
        const auto withdraw = core->asker.withdraw;
        // Queued from the same thread as the question itself, so the main thread sees `ask` before
        // `withdraw`.
        if (withdraw)
            onMainThread([withdraw, id = question.id] { withdraw(id); });
        return;
    }
    QByteArray reply = encodeReply(*answer);
    sendAll(connection, reply);
    wipe(reply);
    if (*answer)
        wipe(**answer);
}

void startServing(const std::shared_ptr<SSHAskpass::Core>& core, UniqueFd connection)
{
    // fetch_add returns the count before this connection: 0 to 31 go on, while 32 is one too many,
    // so the count is taken back and the connection closes on return.
    if (core->serving.fetch_add(1) >= SSHAskpass::mostConnections) {
        --core->serving;
        return;
    }
    try {
        // Detached, because the wait for the user has no limit and shutDown must not hang on it.
        // The copy of `core` keeps the shared state alive until the thread ends.
        std::thread([core, connection = std::move(connection)] {
            serve(core, connection.get());
            --core->serving;
        }).detach();
    } catch (const std::system_error&) {
        --core->serving;
    }
}

void acceptLoop(const std::shared_ptr<SSHAskpass::Core>& core)
{
    pthread_setname_np(pthread_self(), "quon-askpass");
    pollfd watched[2] = {{core->listener.get(), POLLIN, 0}, {core->stop.get(), POLLIN, 0}};
    for (;;) {
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return;
        // Looked at before the listener, so that no further connection is accepted once the stop
        // was signalled.
        if (watched[1].revents)
            return;
        if (!(watched[0].revents & POLLIN))
            continue;
        // On Linux an accepted socket does not inherit the listener's non-blocking mode, so
        // sendAll waits for room instead of failing with EAGAIN.
        UniqueFd connection(::accept4(core->listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        // When descriptors run out, the connection stays in the queue and poll returns at once;
        // without the rest below, the loop would spin.
        if (connection.valid())
            startServing(core, std::move(connection));
        else if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // out of descriptors: a moment's rest
        else if (errno != EINTR && errno != EAGAIN && errno != ECONNABORTED)
            return;
    }
}

std::unique_ptr<SSHAskpass>& sharedServer()
{
    static std::unique_ptr<SSHAskpass> server;
    return server;
}

} // namespace

SSHAskpass::SSHAskpass(QString helper, QString directory, Asker asker) : m_core(std::make_shared<Core>())
{
    m_core->helper = std::move(helper);
    m_core->directory = std::move(directory);
    m_core->socketPath = m_core->directory + u"/s";
    m_core->asker = std::move(asker);
    if (!m_core->stop.valid())
        throw AskpassError(errno, m_core->directory);
    // Must come before the thread starts, as acceptLoop copies the descriptor once at its
    // beginning. If it throws, there is no thread to stop yet, and the destructor does not run.
    m_core->listener = AskpassSocket::listen(m_core->directory);
    m_core->acceptThread = std::thread([core = m_core] { acceptLoop(core); });
}

SSHAskpass::~SSHAskpass()
{
    shutDown();
}

SSHAskpass* SSHAskpass::shared()
{
    return sharedServer().get();
}

bool SSHAskpass::start(const QString& helper, Asker asker)
{
    // With a server already running, the new helper and asker are ignored.
    if (sharedServer())
        return true;
    const QString base = AskpassSocket::base();
    AskpassSocket::sweepLeftovers(base);
    // Eight hexadecimal digits keep the path short: the prefix, the digits and "/s" take 13 + 8 +
    // 2 = 23 of the 103 bytes allowed.
    const QString directory = PathText::appendingComponent(
        base, AskpassSocket::folderPrefix + QUuid::createUuid().toString(QUuid::Id128).left(8));
    try {
        // If the constructor throws, nothing is assigned: `shared` stays null and a later `start`
        // may try again.
        sharedServer() = std::make_unique<SSHAskpass>(helper, directory, std::move(asker));
    } catch (const Error& error) {
        qWarning("Passwords cannot be asked in the window: %s", error.what());
        return false;
    }
    return true;
}

void SSHAskpass::forgetShared()
{
    sharedServer().reset();
}

AskpassGrant SSHAskpass::grant(const QString& label, bool rootMode)
{
    const SSHAskpass* server = shared();
    return server ? server->environment(label, rootMode) : AskpassGrant();
}

AskpassGrant SSHAskpass::environment(const QString& labelled, bool rootMode) const
{
    {
        const std::lock_guard guard(m_core->closedLock);
        if (m_core->isClosed)
            return AskpassGrant();
    }
    const std::optional<QByteArray> token = m_core->tokens->issue({labelled, rootMode});
    if (!token)
        return AskpassGrant();
    Environment environment = Subprocess::currentEnvironment();
    for (const char* program : {"SSH_ASKPASS", "SUDO_ASKPASS", "GIT_ASKPASS"})
        environment.insert(QString::fromLatin1(program), m_core->helper);
    // With "force", ssh uses the helper even when it has a terminal to ask on.
    environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("force"));
    environment.insert(QStringLiteral("QUON_ASKPASS_SOCKET"), m_core->socketPath);
    environment.insert(QStringLiteral("QUON_ASKPASS_TOKEN"), QString::fromLatin1(*token));
    environment.insert(QStringLiteral("QUON_ASKPASS_HOST"), labelled);
    // The grant takes the token book as a weak pointer, so a grant held for long does not keep it
    // alive.
    return AskpassGrant(m_core->tokens, *token, std::move(environment));
}

// The order matters: the flag first, so later calls get plain grants; then the wake-up and the
// join; only then is the listener closed. Closed earlier, its number could be reused for another
// file while the accept thread still polls it. Serving threads are not waited for.
void SSHAskpass::shutDown()
{
    {
        const std::lock_guard guard(m_core->closedLock);
        if (m_core->isClosed)
            return;
        m_core->isClosed = true;
    }
    // An eventfd takes writes of 8 bytes, hence the fixed 64-bit type.
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t wrote = ::write(m_core->stop.get(), &one, sizeof one);
    if (m_core->acceptThread.joinable())
        m_core->acceptThread.join();
    m_core->listener.reset();
    Scratch::remove(m_core->directory, AskpassSocket::folderPrefix, PathText::deletingLastComponent(m_core->directory));
}

const QString& SSHAskpass::helper() const
{
    return m_core->helper;
}

const QString& SSHAskpass::socketPath() const
{
    return m_core->socketPath;
}

const QString& SSHAskpass::directory() const
{
    return m_core->directory;
}

} // namespace quon
