#include "core/terminal/PseudoTerminal.h"
#include "core/terminal/ProcessInfo.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "support/Utf8.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <csignal>
#include <gtest/gtest.h>

using namespace quon;
using namespace std::chrono_literals;
using quon::test::q;

namespace {

// One program on a pseudo-terminal, with what it wrote and how it ended.
struct PtyRun {
    PseudoTerminal terminal;
    QByteArray output;
    std::optional<std::optional<int>> ended;

    PtyRun()
    {
        test::coreApplication();
        QObject::connect(&terminal, &PseudoTerminal::received, [this](const QByteArray& bytes) { output += bytes; });
        QObject::connect(&terminal, &PseudoTerminal::exited, [this](std::optional<int> status) { ended = status; });
    }
    bool start(const QString& executable, const QStringList& arguments, std::optional<QString> directory = {},
        int columns = 80, int rows = 24)
    {
        return terminal.start(
            {executable, arguments, std::nullopt, std::move(directory), {q("PATH=/usr/bin:/bin"), q("LANG=C.UTF-8")}},
            columns, rows);
    }
    bool script(const char* text) { return start(q("/bin/sh"), {q("-c"), q(text)}); }
    bool waitForEnd()
    {
        return test::turnedUntil([this] { return ended.has_value(); });
    }
    bool waitFor(const QByteArray& text)
    {
        return test::turnedUntil([this, &text] { return output.contains(text); });
    }
};

bool processGone(pid_t pid)
{
    return ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Gone, or ended and not yet reaped: an orphan waits for init to reap it.
bool processEnded(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return processGone(pid);
    const QByteArray text = stat.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

TEST(PseudoTerminalTest, TheChildStartsCleanInItsOwnSession)
{
    PtyRun run;
    // Default handlers, an empty mask, only the standard descriptors, a terminal of our size.
    ASSERT_TRUE(run.script("grep -E '^(SigIgn|SigBlk)' /proc/self/status; ls -1 /proc/self/fd; stty size; "
                           "test \"$(ps -o sid= -p $$)\" -eq $$ && echo own-session"));
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_EQ(*run.ended, 0);
    const QString text = QString::fromUtf8(run.output).replace(q("\r\n"), q("\n"));
    EXPECT_TRUE(text.contains(q("SigIgn:\t0000000000000000\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(q("SigBlk:\t0000000000000000\n"))) << text.toStdString();
    // ls itself opens one more descriptor for the listing.
    EXPECT_TRUE(text.contains(QRegularExpression(q("\n0\n1\n2\n3\n")))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression(q("\n4\n")))) << text.toStdString();
    EXPECT_TRUE(text.contains(q("24 80\n"))) << text.toStdString();
    EXPECT_TRUE(text.contains(q("own-session"))) << text.toStdString();
}

TEST(PseudoTerminalTest, ExitStatusesAndWhatWasWrittenLastArriveInOrder)
{
    struct Case {
        const char* name;
        const char* script;
        std::optional<int> status;
        const char* lastWords;
    };
    const Case cases[] = {
        {"clean", "printf done", 0, "done"},
        {"failed", "printf failed; exit 3", 3, "failed"},
        {"a closed pipe ends a writer silently", "yes | head -c1; printf \" $?\"", 0, "y 0"},
        {"killed by a signal", "printf bye; kill -KILL $$", std::nullopt, "bye"},
        {"a large last write", "head -c 3000000 /dev/zero | tr '\\0' x; printf end", 0, "xend"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyRun run;
        ASSERT_TRUE(run.script(c.script));
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(*run.ended, c.status);
        EXPECT_TRUE(run.output.endsWith(c.lastWords)) << run.output.right(40).toStdString();
    }
}

TEST(PseudoTerminalTest, AProgramThatCannotRunSaysWhyAndExitsWith127)
{
    quon::test::TempDir dir;
    for (const QString& program : {dir.file(q("missing")), dir.path()}) {
        SCOPED_TRACE(program.toStdString());
        PtyRun run;
        ASSERT_TRUE(run.start(program, {}));
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(*run.ended, 127);
        EXPECT_TRUE(run.output.contains(QByteArray(QByteArray("cannot run ") + program.toUtf8())))
            << run.output.toStdString();
    }
}

TEST(PseudoTerminalTest, StartsInItsFolderOrOursWhenThatCannotBeEntered)
{
    quon::test::TempDir dir;
    for (const auto& [folder, expected] :
        {std::pair {dir.path(), dir.path()}, std::pair {dir.file(q("gone")), QDir::currentPath()}}) {
        PtyRun run;
        ASSERT_TRUE(run.start(q("/bin/pwd"), {}, folder));
        ASSERT_TRUE(run.waitForEnd());
        EXPECT_EQ(QString::fromUtf8(run.output).trimmed(), expected);
    }
}

TEST(PseudoTerminalTest, TypedInputReachesTheProgramAndResizesFollow)
{
    PtyRun run;
    ASSERT_TRUE(run.script("read line; echo \"got:$line\"; read again; stty size"));
    ASSERT_TRUE(test::turnedUntil([&] { return run.terminal.foregroundGroup().has_value(); }));
    run.terminal.write("hello\r");
    ASSERT_TRUE(run.waitFor("got:hello"));
    run.terminal.resize(1, 1);
    run.terminal.resize(132, 50);
    run.terminal.write("\r");
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_TRUE(run.output.contains("50 132")) << run.output.toStdString();
}

// The process ids a shell printed as "name=pid" words.
QMap<QByteArray, pid_t> printedPids(const QByteArray& output)
{
    QMap<QByteArray, pid_t> pids;
    static const QRegularExpression word(QStringLiteral("([a-z]+)=([0-9]+)"));
    for (auto match = word.globalMatch(QString::fromUtf8(output)); match.hasNext();) {
        const auto found = match.next();
        pids.insert(found.captured(1).toUtf8(), pid_t(found.captured(2).toInt()));
    }
    return pids;
}

// Whether a job has become the program it runs: until its exec it is a copy of
// the shell, which takes a hang-up for the shell's own and drops it at the exec.
bool runsSleep(pid_t pid)
{
    return pid > 0 && ProcessInfo::name(pid) == q("sleep");
}

// Closing a terminal hangs it up as a terminal window does: the shell and the jobs that
// take the hang-up end, the jobs that chose to outlive it run on, and a shell that
// ignores it is ended after the grace time, alone.
TEST(PseudoTerminalTest, HangingUpEndsWhatTakesTheHangUpAndTheShellOnly)
{
    struct Case {
        const char* name;
        QStringList shell;
        QByteArray typed;
        QList<QByteArray> ending; // named in the output
        QList<QByteArray> outliving;
    };
    const Case cases[] = {
        {"an interactive shell", {q("/bin/bash"), q("--norc"), q("-i")},
            "nohup sleep 1000 >/dev/null 2>&1 & echo nohup=$!; (trap '' HUP; exec sleep 1001) & echo ignoring=$!; "
            "sleep 1002 & echo job=$!; sleep 1003 & echo front=$!; echo shell=$$; fg\r",
            {"front", "job", "shell"}, {"nohup", "ignoring"}},
        {"a shell that ignores the hang-up",
            {q("/bin/sh"), q("-c"),
                q("trap '' HUP; sleep 1004 & echo job=$!; "
                  "echo shell=$$; while :; do sleep 1; done")},
            "", {"shell"}, {"job"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PtyRun run;
        ASSERT_TRUE(run.start(c.shell.first(), c.shell.mid(1)));
        run.terminal.write(c.typed);
        ASSERT_TRUE(test::turnedUntil([&] { return printedPids(run.output).contains("shell"); }));
        const QMap<QByteArray, pid_t> pids = printedPids(run.output);
        for (const QByteArray& name : c.ending + c.outliving)
            ASSERT_GT(pids.value(name), 0) << name.constData();
        // A job still between fork and exec is the shell's copy, which swallows a hang-up.
        for (const QByteArray& name : c.ending + c.outliving) {
            if (name != "shell") {
                ASSERT_TRUE(test::turnedUntil([&] { return runsSleep(pids.value(name)); })) << name.constData();
            }
        }
        QElapsedTimer clock;
        clock.start();
        run.terminal.hangUp();
        EXPECT_FALSE(run.terminal.isRunning());
        for (const QByteArray& name : c.ending)
            EXPECT_TRUE(test::turnedUntil([&] { return processGone(pids.value(name)); }, 6s)) << name.constData();
        // Well past the grace time, after which a shell still there is ended.
        test::turnFor(std::max(2 * PseudoTerminal::hangUpGrace - std::chrono::milliseconds(clock.elapsed()), 0ms));
        for (const QByteArray& name : c.outliving) {
            EXPECT_FALSE(processGone(pids.value(name))) << name.constData();
            ::kill(pids.value(name), SIGKILL);
        }
        test::turnFor(100ms);
        EXPECT_FALSE(run.ended) << "a hang-up sends no exit";
    }
}

// A shell hung up while a job runs in its foreground hands the hang-up on to all its
// jobs. A second SIGHUP arriving while it does so ends it first: some rounds show it.
TEST(PseudoTerminalTest, ABusyShellHungUpHandsTheHangUpToItsJobsEveryTime)
{
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        PtyRun run;
        ASSERT_TRUE(run.start(q("/bin/bash"), {q("--norc"), q("-i")}));
        run.terminal.write("sleep 1000 & echo job=$!; sleep 1001\r");
        ASSERT_TRUE(test::turnedUntil([&] {
            const std::optional<pid_t> foreground = run.terminal.foregroundGroup();
            return foreground && runsSleep(*foreground) && runsSleep(printedPids(run.output).value("job"));
        }));
        const pid_t job = printedPids(run.output).value("job");
        run.terminal.hangUp();
        EXPECT_TRUE(test::turnedUntil([&] { return processEnded(job); }, 6s));
        ::kill(job, SIGKILL);
    }
}

TEST(PseudoTerminalTest, AFloodIsReadInBoundedTurns)
{
    PtyRun run;
    qsizetype largest = 0;
    QObject::connect(&run.terminal, &PseudoTerminal::received,
        [&](const QByteArray& bytes) { largest = std::max(largest, bytes.size()); });
    // Sixteen turns' worth: enough to need many turns, small enough that a
    // loaded machine still passes it through the terminal in a few seconds.
    ASSERT_TRUE(run.script("head -c 4000000 /dev/urandom"));
    ASSERT_TRUE(run.waitForEnd());
    EXPECT_GT(run.output.size(), 3'800'000); // the terminal turns some line ends into two bytes, none are lost
    // Every turn but the last drain stays within the limit.
    EXPECT_LE(largest, std::max<qsizetype>(PseudoTerminal::turnLimit + 65536, run.output.size() / 4));
}

TEST(ProcessInfoTest, FolderNameAndChildrenOfALiveProcess)
{
    quon::test::TempDir dir;
    PtyRun run;
    ASSERT_TRUE(run.start(q("/bin/sh"), {q("-c"), q("sleep 30 & wait")}, dir.path()));
    const auto firstChild = [&] {
        const auto children = ProcessInfo::children(run.terminal.pid());
        return children && !children->isEmpty() ? ProcessInfo::name(children->first()) : std::nullopt;
    };
    ASSERT_TRUE(test::turnedUntil([&] { return firstChild() == q("sleep"); }));
    EXPECT_EQ(ProcessInfo::workingFolder(run.terminal.pid()), dir.path());
    EXPECT_EQ(ProcessInfo::name(run.terminal.pid()), q("sh"));
    EXPECT_FALSE(ProcessInfo::workingFolder(0));
    EXPECT_FALSE(ProcessInfo::name(-1));
    run.terminal.hangUp();
}
