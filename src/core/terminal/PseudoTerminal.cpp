#include "core/terminal/PseudoTerminal.h"

#include "core/base/FileName.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace quon {

namespace {

// Argument and environment vectors, made before the fork.
struct Vector {
    std::vector<QByteArray> storage;
    std::vector<char*> pointers;

    explicit Vector(const QList<QByteArray>& items) : storage(items.begin(), items.end())
    {
        for (QByteArray& item : storage)
            pointers.push_back(item.data());
        pointers.push_back(nullptr);
    }
    char** data() { return pointers.data(); }
};

// The kernel's struct sigaction, as rt_sigaction takes it.
struct KernelSigaction {
    sighandler_t handler;
    unsigned long flags;
    void (*restorer)();
    uint64_t mask;
};

void writeText(int fd, const char* text)
{
    const size_t length = std::strlen(text);
    [[maybe_unused]] const ssize_t written = ::write(fd, text, length);
}

// The child, between fork and exec: async-signal-safe calls only.
[[noreturn]] void runChild(int slave, const char* path, char** argv, char** envp, const char* directory)
{
    ::setsid();
    ::ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd)
        ::dup2(slave, fd);
    // Our ignored SIGPIPE and blocked signals would survive exec. The kernel's own
    // call reaches the signals the C library keeps for itself too, which a
    // parent may have left ignored.
    const KernelSigaction standard {SIG_DFL, 0, nullptr, 0};
    for (int signal = 1; signal <= 64; ++signal)
        ::syscall(SYS_rt_sigaction, signal, &standard, nullptr, sizeof standard.mask);
    sigset_t none;
    ::sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::syscall(SYS_close_range, 3u, ~0u, 0u);
    if (directory) [[maybe_unused]]
        const int ignored = ::chdir(directory);
    ::execve(path, argv, envp);
    const int reason = errno;
    writeText(2, "quondeck: cannot run ");
    writeText(2, path);
    writeText(2, ": ");
    const char* description = ::strerrordesc_np(reason);
    writeText(2, description ? description : "error");
    writeText(2, "\r\n");
    ::_exit(127);
}

winsize sizeOf(int columns, int rows)
{
    winsize size {};
    size.ws_col = static_cast<unsigned short>(std::clamp(columns, 1, 0xFFFF));
    size.ws_row = static_cast<unsigned short>(std::clamp(rows, 1, 0xFFFF));
    return size;
}

// Gives the hung-up program the grace time to end, ends it if it is still
// there then, and reaps it. Other processes of its session are left alone:
// those the hang-up did not end chose to outlive it.
void finishHangUp(pid_t pid, int pidfd)
{
    std::thread([pid, pidfd] {
        const auto deadline = std::chrono::steady_clock::now() + PseudoTerminal::hangUpGrace;
        pollfd watch {pidfd, POLLIN, 0};
        int ready = 0;
        do {
            const auto left
                = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            ready = ::poll(&watch, 1, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        } while (ready < 0 && errno == EINTR);
        if (ready == 0)
            ::kill(pid, SIGKILL);
        siginfo_t info {};
        ::waitid(P_PIDFD, static_cast<id_t>(pidfd), &info, WEXITED);
        ::close(pidfd);
    }).detach();
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent) : QObject(parent) { }

PseudoTerminal::~PseudoTerminal()
{
    hangUp();
}

bool PseudoTerminal::start(const Program& program, int columns, int rows)
{
    if (m_pid > 0)
        return false;
    const QByteArray path = FileName::encode(program.executable);
    QList<QByteArray> arguments {FileName::encode(program.argumentZero.value_or(program.executable))};
    for (const QString& argument : program.arguments)
        arguments.append(FileName::encode(argument));
    QList<QByteArray> environment;
    for (const QString& entry : program.environment)
        environment.append(FileName::encode(entry));
    Vector argv(arguments);
    Vector envp(environment);
    const std::optional<QByteArray> directory
        = program.directory ? std::optional(FileName::encode(*program.directory)) : std::nullopt;

    // Both sides close on exec from the start: a copy of the master that a
    // program started meanwhile from another thread kept would stop the hang-up
    // when the terminal closes.
    UniqueFd masterFd(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    const int master = masterFd.get();
    char slaveName[64];
    if (!masterFd.valid() || ::grantpt(master) != 0 || ::unlockpt(master) != 0
        || ::ptsname_r(master, slaveName, sizeof slaveName) != 0)
        return false;
    UniqueFd slaveFd(::open(slaveName, O_RDWR | O_NOCTTY | O_CLOEXEC));
    const int slave = slaveFd.get();
    if (!slaveFd.valid())
        return false;
    const winsize size = sizeOf(columns, rows);
    ::ioctl(slave, TIOCSWINSZ, &size);
    termios modes {};
    if (::tcgetattr(slave, &modes) == 0) {
        modes.c_iflag |= IUTF8;
        modes.c_cc[VERASE] = 0x7F;
        ::tcsetattr(slave, TCSANOW, &modes);
    }

    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0)
        runChild(slave, path.constData(), argv.data(), envp.data(), directory ? directory->constData() : nullptr);
    slaveFd.reset();
    m_pidfd = UniqueFd(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    m_pid = pid;
    m_master = std::move(masterFd);
    if (!m_pidfd.valid()) {
        // Without a pidfd the child cannot be watched: end it now.
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        m_ended = true;
        closeMaster();
        return false;
    }
    ::fcntl(m_pidfd.get(), F_SETFD, FD_CLOEXEC);

    m_readable = new QSocketNotifier(m_master.get(), QSocketNotifier::Read, this);
    connect(m_readable, &QSocketNotifier::activated, this, [this] { readTurn(turnLimit); });
    m_writable = new QSocketNotifier(m_master.get(), QSocketNotifier::Write, this);
    m_writable->setEnabled(false);
    connect(m_writable, &QSocketNotifier::activated, this, &PseudoTerminal::flushInput);
    m_exit = new QSocketNotifier(m_pidfd.get(), QSocketNotifier::Read, this);
    connect(m_exit, &QSocketNotifier::activated, this, &PseudoTerminal::childEnded);
    return true;
}

void PseudoTerminal::readTurn(qsizetype limit)
{
    if (!m_master.valid())
        return;
    QByteArray chunk;
    qsizetype total = 0;
    char buffer[65536];
    while (total < limit) {
        const ssize_t got = ::read(m_master.get(), buffer, sizeof buffer);
        if (got > 0) {
            chunk.append(buffer, got);
            total += got;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        // EAGAIN: nothing more now. EIO or 0: no one holds the terminal's other side.
        if (got == 0 || errno != EAGAIN)
            m_readable->setEnabled(false);
        break;
    }
    if (!chunk.isEmpty())
        emit received(chunk);
}

void PseudoTerminal::childEnded()
{
    m_exit->setEnabled(false);
    // What the program wrote before it ended is shown before its end is told.
    readTurn(std::numeric_limits<qsizetype>::max());
    siginfo_t info {};
    if (::waitid(P_PIDFD, static_cast<id_t>(m_pidfd.get()), &info, WEXITED) != 0)
        info.si_code = CLD_KILLED;
    m_ended = true;
    m_pidfd.reset();
    emit exited(info.si_code == CLD_EXITED ? std::optional(info.si_status) : std::nullopt);
}

std::optional<pid_t> PseudoTerminal::foregroundGroup() const
{
    if (!m_master.valid())
        return std::nullopt;
    const pid_t group = ::tcgetpgrp(m_master.get());
    return group > 0 ? std::optional(group) : std::nullopt;
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    if (!m_master.valid() || bytes.isEmpty())
        return;
    m_pendingInput.append(bytes);
    flushInput();
}

void PseudoTerminal::flushInput()
{
    while (!m_pendingInput.isEmpty() && m_master.valid()) {
        const ssize_t written = ::write(m_master.get(), m_pendingInput.constData(), m_pendingInput.size());
        if (written > 0) {
            m_pendingInput.remove(0, written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN)
            m_pendingInput.clear();
        break;
    }
    if (m_writable)
        m_writable->setEnabled(!m_pendingInput.isEmpty());
}

void PseudoTerminal::resize(int columns, int rows)
{
    if (!m_master.valid())
        return;
    const winsize size = sizeOf(columns, rows);
    ::ioctl(m_master.get(), TIOCSWINSZ, &size);
}

void PseudoTerminal::closeMaster()
{
    delete m_readable;
    delete m_writable;
    m_readable = m_writable = nullptr;
    m_pendingInput.clear();
    m_master.reset();
}

void PseudoTerminal::hangUp()
{
    // Closing the master hangs the terminal up: the kernel sends SIGHUP and
    // SIGCONT to the program, the leader of its session, and SIGHUP to the
    // foreground job once the program has ended. Nothing more is sent from
    // here: bash hit by a second SIGHUP while it hands the first on to its jobs
    // ends at once and leaves them running.
    closeMaster();
    if (m_pid <= 0 || m_ended || !m_pidfd.valid())
        return;
    m_ended = true;
    delete m_exit;
    m_exit = nullptr;
    finishHangUp(m_pid, ::dup(m_pidfd.get()));
    m_pidfd.reset();
}

} // namespace quon
