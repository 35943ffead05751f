/*
 * Watches one child process from a thread of its own. The loop in run() polls an eventfd for stop
 * requests, the pidfd for the child's exit and the child's error pipe for output. Other threads
 * reach it through atomic flags followed by a write to the eventfd, so the flags must be set
 * before the wake. Completion travels back through m_finished, guarded by m_lock and announced on
 * m_changed.
 */
#include "core/sftp/ChildWatcher.h"

#include "core/sftp/ErrorOutputTail.h"
#include "core/tools/SpawnError.h"
#include "core/tools/Subprocess.h"

#include <cerrno>
#include <csignal>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quon {

namespace {

constexpr std::chrono::seconds killDelay {2};

// Through syscall: glibc 2.36 declares pidfd_open without C linkage.
int pidfdOpen(pid_t pid)
{
    return int(::syscall(SYS_pidfd_open, pid, 0));
}

bool readable(int fd)
{
    pollfd entry {fd, POLLIN, 0};
    return ::poll(&entry, 1, 0) > 0;
}

} // namespace

ChildWatcher::ChildWatcher(Subprocess& process, ErrorOutputTail& errors)
    : m_process(process), m_errors(errors), m_pidfd(pidfdOpen(process.pid())),
      m_wakeup(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (!m_pidfd.valid() || !m_wakeup.valid())
        throw SpawnError(errno);
    // Started last, because run() uses both descriptors at once.
    m_thread = std::thread([this] { run(); });
}

ChildWatcher::~ChildWatcher()
{
    m_leaving = true;
    m_terminating = true;
    // Wakes unconditionally: an earlier terminate() may have spent its wake, and the loop must see
    // m_leaving to stop waiting for the error pipe.
    wake();
    m_thread.join();
}

void ChildWatcher::terminate()
{
    if (!m_terminating.exchange(true))
        wake();
}

void ChildWatcher::wake()
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(m_wakeup.get(), &one, sizeof one);
}

bool ChildWatcher::isRunning() const
{
    return !readable(m_pidfd.get());
}

bool ChildWatcher::waitUntilFinished(std::chrono::milliseconds limit)
{
    std::unique_lock guard(m_lock);
    return m_changed.wait_for(guard, limit, [this] { return m_finished; });
}

void ChildWatcher::run()
{
    const int errorsFd = m_process.errors();
    bool errorsOpen = errorsFd >= 0;
    bool reaped = false;
    bool killed = false;
    std::optional<std::chrono::steady_clock::time_point> killAt;
    char buffer[16384];
    // A grandchild may hold the error pipe open after the child is gone; when
    // the session goes, nobody waits for its words any more.
    while (!(reaped && (!errorsOpen || m_leaving))) {
        // With no kill pending, poll sleeps until a descriptor has something; otherwise it wakes
        // at the deadline, so 500 ms after SIGTERM about 1500 ms remain.
        int timeout = -1;
        if (killAt && !killed && !reaped)
            timeout = int(std::max<int64_t>(0,
                std::chrono::duration_cast<std::chrono::milliseconds>(*killAt - std::chrono::steady_clock::now())
                    .count()));
        pollfd entries[3] = {{m_wakeup.get(), POLLIN, 0}};
        nfds_t count = 1;
        int pidIndex = -1, errorsIndex = -1;
        // Descriptors that are done are left out, since a reaped child's pidfd or an ended pipe
        // would report ready on every poll and spin the loop.
        if (!reaped) {
            pidIndex = int(count);
            entries[count++] = {m_pidfd.get(), POLLIN, 0};
        }
        if (errorsOpen) {
            errorsIndex = int(count);
            entries[count++] = {errorsFd, POLLIN, 0};
        }
        if (::poll(entries, count, timeout) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (entries[0].revents) {
            uint64_t ignored;
            [[maybe_unused]] const ssize_t got = ::read(m_wakeup.get(), &ignored, sizeof ignored);
            // killAt doubles as the mark that SIGTERM was sent, so a second wake neither signals
            // again nor moves the deadline.
            if (m_terminating && !killAt) {
                m_process.signal(SIGTERM);
                killAt = std::chrono::steady_clock::now() + killDelay;
            }
        }
        if (killAt && !killed && !reaped && std::chrono::steady_clock::now() >= *killAt) {
            m_process.signal(SIGKILL);
            killed = true;
        }
        if (pidIndex >= 0 && entries[pidIndex].revents) {
            m_process.wait();
            reaped = true;
        }
        // Zero bytes is end of file; an interrupted or empty read is tried again after the next
        // poll.
        if (errorsIndex >= 0 && entries[errorsIndex].revents) {
            const ssize_t got = ::read(errorsFd, buffer, sizeof buffer);
            if (got > 0)
                m_errors.append(QByteArrayView(buffer, got));
            else if (got == 0 || (errno != EINTR && errno != EAGAIN))
                errorsOpen = false;
        }
        if (reaped && !errorsOpen) {
            std::lock_guard guard(m_lock);
            m_finished = true;
            m_changed.notify_all();
        }
    }
    // Still unreaped here only when poll failed; the child is then waited for directly.
    if (!reaped)
        m_process.wait();
    std::lock_guard guard(m_lock);
    m_finished = true;
    m_changed.notify_all();
}

} // namespace quon
