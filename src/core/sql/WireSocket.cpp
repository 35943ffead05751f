/*
 * Opens a TCP or Unix stream socket and moves bytes over it with deadlines, and lets another
 * thread break off a blocked call. The descriptor is non-blocking: send() and receive() try the
 * system call first and go to wait() only when it would block. wait() polls the socket together
 * with an eventfd that end() makes readable. m_ended holds -1 while the connection is open and
 * then the first reason given, which is checked before a system error is reported. A deadline
 * without a value means waiting without limit.
 */
#include "core/sql/WireSocket.h"

#include "core/sql/SQLError.h"

#include <QFile>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/un.h>
#include <thread>

namespace quon {

namespace {

using Clock = std::chrono::steady_clock;

SQLError socketFailure(int error)
{
    switch (error) {
    case ETIMEDOUT:
        return SQLError::timeout();
    case ECONNREFUSED:
        return SQLError::connection(QStringLiteral("nothing is listening there (connection refused)"));
    case EPIPE:
    case ECONNRESET:
        return SQLError::connection(QStringLiteral("the server closed the connection"));
    default: {
        // Null for a number the C library does not know; the message then shows the number.
        const char* text = ::strerrordesc_np(error);
        QString message = text ? QString::fromUtf8(text) : u"error " + QString::number(error);
        if (!message.isEmpty())
            message[0] = message[0].toLower();
        return SQLError::connection(message);
    }
    }
}

SQLError lookupFailure(int code)
{
    return SQLError::connection(u"host not found (DNS error " + QString::number(code) + u')');
}

// One asynchronous getaddrinfo. Its completion runs on a thread of the C
// library's, which frees the lookup when the waiter has given up on it.
struct HostLookup {
    // The request holds pointers into these strings and hints, so they must live as long as the
    // lookup runs.
    std::string name;
    std::string service;
    addrinfo hints {};
    gaicb request {};
    std::mutex mutex;
    std::condition_variable changed;
    // Both flags are guarded by the mutex. Together they settle who frees the lookup: the waiter
    // once it is finished, or the completion once it is abandoned.
    bool finished = false;
    bool abandoned = false;

    static void completed(sigval value)
    {
        auto* lookup = static_cast<HostLookup*>(value.sival_ptr);
        std::unique_lock lock(lookup->mutex);
        lookup->finished = true;
        if (lookup->abandoned) {
            // The mutex is part of the object, so it must be released before the delete.
            lock.unlock();
            if (lookup->request.ar_result)
                ::freeaddrinfo(lookup->request.ar_result);
            delete lookup;
            return;
        }
        // Notified with the lock held: the waiter cannot go on and delete the lookup, and this
        // condition variable with it, before the call returns.
        lookup->changed.notify_all();
    }
};

// Owns the result list, so it is released whether open() returns or throws.
struct AddressList {
    addrinfo* first = nullptr;
    ~AddressList()
    {
        if (first)
            ::freeaddrinfo(first);
    }
};

// The addresses of `host`, a name or an address ("[::1]" too), looked up
// within the deadline.
void lookUp(AddressList& out, const QString& host, int port, WireSocket::Deadline deadline, const std::stop_token& stop)
{
    QString name = host;
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    // A C string would end at an inner NUL and name another host.
    if (name.isEmpty() || name.contains(QChar(0)))
        throw lookupFailure(EAI_NONAME);

    // On the heap because the library may still be using it after this function has thrown.
    auto* lookup = new HostLookup;
    lookup->name = name.toStdString();
    lookup->service = std::to_string(port);
    lookup->hints.ai_family = AF_UNSPEC;
    lookup->hints.ai_socktype = SOCK_STREAM;
    lookup->hints.ai_protocol = IPPROTO_TCP;
    lookup->hints.ai_flags = AI_NUMERICSERV;
    lookup->request.ar_name = lookup->name.c_str();
    lookup->request.ar_service = lookup->service.c_str();
    lookup->request.ar_request = &lookup->hints;
    sigevent notice {};
    notice.sigev_notify = SIGEV_THREAD;
    notice.sigev_notify_function = &HostLookup::completed;
    notice.sigev_value.sival_ptr = lookup;
    gaicb* list[] = {&lookup->request};
    if (const int started = ::getaddrinfo_a(GAI_NOWAIT, list, 1, &notice); started != 0) {
        delete lookup;
        throw lookupFailure(started);
    }

    {
        // Made before the lock is taken: it runs at once, on this thread, when a stop came already.
        const std::stop_callback onStop(stop, [lookup] {
            // Taking the mutex keeps the stop from falling between the waiter's test of the
            // condition and its sleep, where the wake-up would be lost.
            const std::lock_guard wake(lookup->mutex);
            lookup->changed.notify_all();
        });
        // Declared after the callback and so released before it. The callback's destructor waits
        // for a running callback, which may itself need this mutex.
        std::unique_lock lock(lookup->mutex);
        while (!lookup->finished && !stop.stop_requested()) {
            if (!deadline)
                lookup->changed.wait(lock);
            else if (lookup->changed.wait_until(lock, *deadline) == std::cv_status::timeout)
                break;
        }
    }
    // The completion may have come since the wait ended, so finished is looked at again; a result
    // that arrived just after the deadline is still used.
    std::unique_lock lock(lookup->mutex);
    if (!lookup->finished) {
        // A lookup the library has not begun is ours to free; one under way is
        // freed by its completion.
        const bool cancelled = ::gai_cancel(&lookup->request) == EAI_CANCELED;
        // Set under the same lock as the test above, so the completion sees either a waiter or an
        // abandoned lookup, and exactly one side frees it.
        lookup->abandoned = !cancelled;
        lock.unlock();
        if (cancelled)
            delete lookup;
        if (stop.stop_requested())
            throw SQLError::cancelled();
        throw SQLError::timeout();
    }
    lock.unlock();
    const int result = ::gai_error(&lookup->request);
    // The list passes to the caller here; deleting the lookup does not release it.
    out.first = lookup->request.ar_result;
    delete lookup;
    if (result != 0)
        throw lookupFailure(result);
}

int remainingMilliseconds(WireSocket::Deadline deadline)
{
    // For poll, -1 means no time limit.
    if (!deadline)
        return -1;
    // Rounded up, so 0.3 ms left becomes 1 ms; rounding down to 0 would make poll return at once
    // and the caller spin until the deadline.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now()).count();
    return left <= 0 ? 0 : int(std::min<long long>(left, 1 << 30));
}

} // namespace

WireSocket::WireSocket(UniqueFd socket) : m_socket(std::move(socket)), m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!m_wake.valid())
        throw socketFailure(errno);
    // Set here as well as in connectTo(), because the constructor takes any descriptor and the
    // loops below rely on EAGAIN.
    const int flags = ::fcntl(m_socket.get(), F_GETFL);
    if (flags < 0 || ::fcntl(m_socket.get(), F_SETFL, flags | O_NONBLOCK) < 0)
        throw socketFailure(errno);
}

std::unique_ptr<WireSocket> WireSocket::open(const QString& host, int port, const std::optional<QString>& socketPath,
    Deadline deadline, const std::stop_token& stop)
{
    if (socketPath) {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(*socketPath);
        // The path must be shorter than the field: the zeroed byte after it ends the string.
        if (path.isEmpty() || path.contains('\0') || size_t(path.size()) >= sizeof(address.sun_path))
            throw SQLError::connection(u"not a socket path: " + *socketPath);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        return connectTo(reinterpret_cast<const sockaddr*>(&address), sizeof address, deadline, stop);
    }
    AddressList addresses;
    lookUp(addresses, host, port, deadline, stop);
    // Counts the addresses still to try, including the current one.
    int left = 0;
    for (const addrinfo* a = addresses.first; a; a = a->ai_next)
        ++left;
    std::optional<SQLError> failure;
    for (const addrinfo* a = addresses.first; a; a = a->ai_next, --left) {
        // Each address gets its share of the time left, so one that never
        // answers leaves time for the others ("localhost" may give ::1 first).
        Deadline share = deadline;
        // With 30 s and three addresses the first gets 10 s. If it uses them all, the second gets
        // half of the remaining 20 s; if it is refused at once, about 15 s. The last gets
        // everything left.
        if (deadline && left > 1)
            share = Clock::now() + (*deadline - Clock::now()) / left;
        try {
            return connectTo(a->ai_addr, a->ai_addrlen, share, stop);
        } catch (const SQLError& error) {
            // Only a cancellation or the end of the whole deadline stops the search; running out
            // of one address's share leads on to the next.
            if (error.kind() == SQLError::Kind::cancelled || (deadline && Clock::now() >= *deadline))
                throw;
            failure = error;
        }
    }
    // Reports the last address's failure, or "host not found" when the list was empty.
    throw failure.value_or(lookupFailure(EAI_NONAME));
}

std::unique_ptr<WireSocket> WireSocket::connectTo(
    const sockaddr* address, socklen_t size, Deadline deadline, const std::stop_token& stop)
{
    const int family = address->sa_family;
    UniqueFd fd(::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid())
        throw socketFailure(errno);
    const int raw = fd.get();
    // Declared before the callback, so the callback is removed while the socket still exists, on
    // return as well as on a throw.
    auto socket = std::make_unique<WireSocket>(std::move(fd));
    // The socket itself, not the pointer, which is empty once returned.
    const std::stop_callback onStop(stop, [ends = socket.get()] { ends->end(End::cancelled); });
    while (::connect(raw, address, size) < 0) {
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            // Writable means only that the attempt is over; SO_ERROR tells whether it succeeded.
            socket->wait(POLLOUT, deadline);
            int error = 0;
            socklen_t length = sizeof error;
            if (::getsockopt(raw, SOL_SOCKET, SO_ERROR, &error, &length) < 0)
                error = errno;
            if (error != 0)
                throw socketFailure(error);
            break;
        }
        // A Unix socket with a full backlog refuses at once: try again shortly.
        if (errno == EAGAIN && family == AF_UNIX) {
            // This path never reaches wait(), so it checks for an end and for the deadline itself
            // between its 10 ms pauses.
            socket->throwIfEnded();
            if (remainingMilliseconds(deadline) == 0)
                throw SQLError::timeout();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        throw socketFailure(errno);
    }
    // A stop may have shut the socket down just as it connected.
    socket->throwIfEnded();
    // These options are for TCP only. Their results are ignored, since the connection works
    // without them.
    if (family == AF_INET || family == AF_INET6) {
        const int on = 1;
        const int idle = 60;
        ::setsockopt(raw, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(raw, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
        ::setsockopt(raw, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    }
    return socket;
}

void WireSocket::send(const char* data, qsizetype size, Deadline deadline)
{
    while (size > 0) {
        throwIfEnded();
        // May take only part: if 4096 of 10000 bytes go, the loop continues with 5904.
        // MSG_NOSIGNAL makes a broken connection an EPIPE error instead of a signal that would end
        // the process.
        const ssize_t sent = ::send(m_socket.get(), data, size_t(size), MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= sent;
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            wait(POLLOUT, deadline);
        } else if (errno != EINTR) {
            // end() shuts the socket down, which can surface here as EPIPE; checking first reports
            // the cancellation rather than a server that closed.
            throwIfEnded();
            throw socketFailure(errno);
        }
    }
}

// Returns as soon as at least one byte is there, not when the buffer is full. The maximum must be
// above 0, as a zero-length read would look like the server's close.
qsizetype WireSocket::receive(char* into, qsizetype max, Deadline deadline)
{
    for (;;) {
        throwIfEnded();
        const ssize_t got = ::recv(m_socket.get(), into, size_t(max), 0);
        if (got > 0)
            return got;
        if (got == 0) {
            throwIfEnded();
            throw SQLError::connection(QStringLiteral("the server closed the connection"));
        }
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            wait(POLLIN, deadline);
        else if (errno != EINTR) {
            throwIfEnded();
            throw socketFailure(errno);
        }
    }
}

bool WireSocket::hasPending() const
{
    // Peeks without consuming or blocking. A closed connection and an error both give false.
    char byte;
    return ::recv(m_socket.get(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
}

void WireSocket::end(End why)
{
    int expected = -1;
    // Only the first call counts, so a later end cannot change the reason. It is stored before the
    // wake-up, so a woken thread finds it.
    if (!m_ended.compare_exchange_strong(expected, int(why)))
        return;
    // Nothing here reads the eventfd back, so it stays readable and later waits return at once
    // too.
    const uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(m_wake.get(), &one, sizeof one);
    ::shutdown(m_socket.get(), SHUT_RDWR);
}

void WireSocket::wait(short events, Deadline deadline) const
{
    for (;;) {
        pollfd fds[2] = {{m_socket.get(), events, 0}, {m_wake.get(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, remainingMilliseconds(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            throw socketFailure(errno);
        // Checked before the poll result, so an end wins over a ready socket or a timeout.
        throwIfEnded();
        if (ready == 0) {
            // The poll time is capped at about 12 days, so running out need not mean that the
            // deadline has passed.
            if (remainingMilliseconds(deadline) == 0)
                throw SQLError::timeout();
            continue;
        }
        // Error and hang-up events return as well; the caller's next send or receive then gets the
        // actual error.
        return;
    }
}

void WireSocket::throwIfEnded() const
{
    if (m_ended.load() >= 0)
        failEnded();
}

void WireSocket::failEnded() const
{
    if (m_ended.load() == int(End::cancelled))
        throw SQLError::cancelled();
    throw SQLError::connection(QStringLiteral("the connection is closed"));
}

} // namespace quon
