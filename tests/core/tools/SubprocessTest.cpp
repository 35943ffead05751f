/*
 * Runs real child processes, mostly /bin/sh scripts, to check how Subprocess starts, feeds,
 * signals and reaps them. A test builds options, starts a child, reads its output to the end and
 * then waits for its status. The scripts report on themselves, so what they print shows what
 * reached the child. Two tests change this process's environment or signal handling and put it
 * back before they check the outcome.
 */
#include "core/tools/Subprocess.h"

#include "support/TempDir.h"

#include <QByteArray>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace quon;

namespace {

// The shell is given by its full path, because a bare program name is not looked up in PATH.
Subprocess::Options shellOptions(const QString& script)
{
    Subprocess::Options options;
    options.program = QStringLiteral("/bin/sh");
    options.arguments = {QStringLiteral("-c"), script};
    return options;
}

// Returns only when no process holds the write end any more, or when reading fails; what came
// before a failure is still returned.
QByteArray readAll(int fd)
{
    QByteArray all;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no end of the output, so the read is tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return all;
        all.append(buffer, got);
    }
}

// Runs `options` to the end and returns what it printed, with its status.
std::pair<QByteArray, int> runToEnd(const Subprocess::Options& options)
{
    Subprocess child(options);
    // Read before waiting: a child that fills the pipe blocks until someone reads, and would never
    // exit.
    QByteArray printed = readAll(child.output());
    return {printed, child.wait()};
}

} // namespace

TEST(Subprocess, SpawnFailuresCarryTheSystemsErrorNumberAndText)
{
    test::TempDir dir;
    const QString notExecutable = dir.write(QStringLiteral("plain"), "echo hi\n");
    struct Case {
        const char* what;
        QString program;
        std::optional<QString> directory;
        // /bin/true exists, so in the "missing folder" case ENOENT can only come from the folder.
        int code;
    } cases[] = {
        {"missing program", dir.file(QStringLiteral("absent")), {}, ENOENT},
        {"missing folder", QStringLiteral("/bin/true"), dir.file(QStringLiteral("absent")), ENOENT},
        {"not executable", notExecutable, {}, EACCES},
        {"no search of PATH", QStringLiteral("true"), {}, ENOENT},
    };
    for (const Case& c : cases) {
        Subprocess::Options options;
        options.program = c.program;
        options.directory = c.directory;
        try {
            Subprocess child(options);
            ADD_FAILURE() << c.what << ": started";
        } catch (const SpawnError& error) {
            EXPECT_EQ(error.code(), c.code) << c.what;
            EXPECT_EQ(error.description(), QString::fromLocal8Bit(std::strerror(c.code))) << c.what;
        }
    }
}

TEST(Subprocess, ChildGetsOnlyItsStandardDescriptorsOwnSessionAndExactEnvironment)
{
    // A descriptor this process leaves inheritable must not reach the child.
    const int leaked = open("/dev/null", O_RDONLY);
    // Numbers 0 to 2 exist in the child anyway, so a leak would show only from 3 up.
    ASSERT_GE(leaked, 3);
    // $$ stays the shell's own pid inside the pipelines, so its descriptors are listed and not
    // those of ls. Field 6 of stat is the session id, which equals the pid in a session's leader.
    // PWD is left out because the shell sets it itself.
    auto options = shellOptions(QStringLiteral("ls /proc/$$/fd | tr '\\n' ' '; echo; "
                                               "[ \"$(cut -d' ' -f6 /proc/$$/stat)\" = $$ ] && echo own-session; "
                                               "pwd; env | grep -v '^PWD=' | sort"));
    test::TempDir dir;
    options.directory = dir.path();
    options.environment = Environment {{QStringLiteral("A"), QStringLiteral("1 2")}, {QStringLiteral("B"), {}}};
    const auto [printed, status] = runToEnd(options);
    close(leaked);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(printed, "0 1 2 \nown-session\n" + dir.bytes() + "\nA=1 2\nB=\n");
}

TEST(Subprocess, WithoutAnEnvironmentTheChildInheritsOurs)
{
    // The byte \xff is not valid UTF-8, so it arrives intact only if the environment is handed on
    // without decoding it as such.
    setenv("QUON_SUBPROCESS_PROBE", "inherited \xff", 1);
    const auto [printed, status] = runToEnd(shellOptions(QStringLiteral("printf %s \"$QUON_SUBPROCESS_PROBE\"")));
    unsetenv("QUON_SUBPROCESS_PROBE");
    EXPECT_EQ(printed, "inherited \xff");
    EXPECT_EQ(Subprocess::currentEnvironment().value(QStringLiteral("LANG")), QString::fromLocal8Bit(getenv("LANG")));
}

TEST(Subprocess, SeparateStreamsForInputAndErrors)
{
    // Closing the input ends the child's reading on either kind of stream.
    for (const auto input : {Subprocess::Input::Pipe, Subprocess::Input::Socket}) {
        SCOPED_TRACE(int(input));
        auto options = shellOptions(QStringLiteral("cat; echo oops >&2"));
        options.input = input;
        options.errors = Subprocess::Errors::Pipe;
        Subprocess child(options);
        ASSERT_EQ(write(child.input(), "hello", 5), 5);
        // cat ends only at the end of its input; with the input still open the next read would
        // wait forever.
        child.closeInput();
        EXPECT_EQ(readAll(child.output()), "hello");
        EXPECT_EQ(readAll(child.errors()), "oops\n");
        EXPECT_EQ(child.wait(), 0);
    }
}

TEST(Subprocess, ChildGetsTheDefaultSigpipeAction)
{
    // This process ignores SIGPIPE; `yes` must still die quietly of it.
    ignoreSigpipe();
    // The status is that of head, the last in the pipeline. With SIGPIPE ignored, yes would get a
    // write error and complain about it.
    const auto [printed, status] = runToEnd(shellOptions(QStringLiteral("yes | head -n 1")));
    EXPECT_EQ(printed, "y\n");
    EXPECT_EQ(status, 0);
}

TEST(Subprocess, SignalReachesTheWholeGroupAndStopsAfterTheReap)
{
    // The grandchild holds the pipe too: the read ends only when it dies.
    Subprocess child(shellOptions(QStringLiteral("sleep 30 & echo started; wait")));
    char first[8] = {};
    // "started\n" is 8 bytes. The shell prints it after forking the sleep, so the signal finds
    // both processes.
    ASSERT_EQ(read(child.output(), first, sizeof first), 8);
    EXPECT_TRUE(child.signal(SIGTERM));
    EXPECT_EQ(readAll(child.output()), "");
    EXPECT_EQ(child.wait(), SIGTERM);
    EXPECT_TRUE(child.isReaped());
    // Once reaped, the pid may belong to another process, so nothing may be sent to it.
    EXPECT_FALSE(child.signal(SIGTERM));
}

TEST(Subprocess, FailedWaitIsNeverReadAsSuccess)
{
    // With SIGCHLD ignored the kernel reaps children itself and waitpid fails.
    struct sigaction ignore {
    }, previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGCHLD, &ignore, &previous);
    // The child really exits with 0, so a wait that hid its failure could pass for success.
    const auto [printed, status] = runToEnd(shellOptions(QStringLiteral("exit 0")));
    sigaction(SIGCHLD, &previous, nullptr);
    EXPECT_EQ(status, Subprocess::unknownStatus);
}

TEST(Subprocess, ChildDestroyedUnwaitedIsKilledAndReaped)
{
    pid_t pid;
    {
        Subprocess child(shellOptions(QStringLiteral("sleep 30")));
        pid = child.pid();
    }
    // A running child would give 0 here and an unreaped one its pid; -1 with ECHILD means that
    // neither is left.
    EXPECT_EQ(waitpid(pid, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}
