/*
 * Drives real bash shells inside terminal panes and checks screen text, titles, size, focus,
 * processes and font size. The shell tests open a tab with openBash, send key events to the
 * session's view and poll with turnedUntil, because output, focus and process ends arrive through
 * the event loop some time after the key. Pane counts after a split or close command are checked
 * at once, since they change within the call. Confirmations land in the fixture's questions list
 * and wait in pendingConfirm until a test runs it. Many commands make the shell compute part of
 * the expected text, so that the echoed command line cannot match.
 */
#include "TerminalFixture.h"

#include "core/terminal/ProcessInfo.h"
#include "core/terminal/PseudoTerminal.h"
#include "model/program/TabsModel.h"
#include "support/PidList.h"
#include "support/Screenshot.h"
#include "support/Utf8.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWheelEvent>
#include <algorithm>
#include <csignal>

using namespace quon;
using namespace std::chrono_literals;
using quon::test::q;

namespace {

class TerminalPaneTest : public quon::test::TerminalFixture { };

// Plain Ctrl chords belong to the program in the pane, so the pane and tab commands add Shift.
// With D this one splits Qt::Horizontal, and with W it closes the tab.
const auto chord = Qt::ControlModifier | Qt::ShiftModifier;
// Adding Alt gives each key its second command: D splits Qt::Vertical, W closes just the pane, and
// the brackets switch tabs instead of panes.
const auto shiftedChord = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

} // namespace

// Follows output from the shell to the pane and the tab title, then follows a window resize the
// other way, down to what the shell reads as its terminal's size.
TEST_F(TerminalPaneTest, OutputTitlesAndSizeReachTheScreen)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    EXPECT_EQ(pane.title(), q("~"));
    // The echoed command holds marker-$((6*7)), so marker-42 can come only from the shell running
    // it. The title is sent with blanks around it and is expected trimmed. It is printed before
    // the marker, so it can be read as soon as the marker shows.
    typeLine(pane, q("printf '\\033]0;  my title \\007'; echo marker-$((6*7))"));
    ASSERT_TRUE(screenShows(pane, q("marker-42")));
    EXPECT_EQ(pane.title(), q("my title"));
    EXPECT_EQ(TabsModel::title(tab), q("my title"));
    // A title of blanks counts as none: the pane falls back to the title it had at launch.
    typeLine(pane, q("printf '\\033]0; \\007'"));
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.title() == q("~"); }));

    // tput asks the pseudo-terminal for its size, so a match with the screen's own columns and
    // rows shows that both hold the same grid.
    typeLine(pane, q("echo size=$(tput cols)x$(tput lines)"));
    const QString before = QStringLiteral("size=%1x%2").arg(pane.screen().columns()).arg(pane.screen().rows());
    ASSERT_TRUE(screenShows(pane, before));
    window->resize(1200, 700);
    // Takes the old column count out of the text: for size=80x24, mid(5) leaves 80x24 and the
    // section before the x is 80. Asking for the new size before the grid has changed could
    // compare two different moments.
    ASSERT_TRUE(
        quon::test::turnedUntil([&] { return pane.screen().columns() != before.mid(5).section(u'x', 0, 0).toInt(); }));
    typeLine(pane, q("clear; echo size=$(tput cols)x$(tput lines)"));
    EXPECT_TRUE(screenShows(pane, QStringLiteral("size=%1x%2").arg(pane.screen().columns()).arg(pane.screen().rows())));
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), q("terminal-one-pane")));
}

// A child inherits its parent's signal mask, ignored signals and open descriptors, so whatever the
// program leaves set or open would carry over into the user's shell.
TEST_F(TerminalPaneTest, TheShellStartsCleanAndPipesEndQuietly)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    // grep reads its own status, which shows what the shell hands on to a child. tr turns newlines
    // and tabs into blanks so that both masks can be matched as one string.
    typeLine(pane, q("grep -E 'SigIgn|SigBlk' /proc/self/status | tr '\\n\\t' '  '; echo"));
    EXPECT_TRUE(screenShows(pane, q("SigBlk: 0000000000000000 SigIgn: 0000000000000000")));
    // head leaves after one byte, and yes then writes into a closed pipe. With SIGPIPE at its
    // default it dies silently; were the signal ignored, it would report the failed write instead.
    // The rc is that of head, the last command in the pipe.
    typeLine(pane, q("clear; yes | head -c1; echo \" rc=$?\""));
    EXPECT_TRUE(screenShows(pane, q("y rc=0")));
    EXPECT_FALSE(screenText(pane).contains(q("Broken pipe")));
    // Only the standard descriptors and bash's own copy of the terminal (255).
    typeLine(pane, q("clear; echo fds: $(ls /proc/$$/fd)"));
    // $$ stays the pid of the shell itself even inside the substitution, so ls lists bash's
    // descriptors and not its own; echo puts the names on one row.
    EXPECT_TRUE(screenShows(pane, q("fds: 0 1 2 255")));
}

// A pane counts as busy for a foreground and for a background job alike. The second half checks
// which folder a split starts in, first with the shell's folder present and then with it deleted.
TEST_F(TerminalPaneTest, BusyProgramsAndWhereASplitOpens)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    EXPECT_EQ(pane.busyProgram(), std::nullopt);
    typeLine(pane, q("sleep 1000"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == q("sleep"); }));
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == std::nullopt; }));
    // The shell is back at its prompt here, yet the job it still holds makes the pane busy, as
    // closing the pane would concern that job too.
    typeLine(pane, q("sleep 1000 &"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == q("sleep"); }));
    typeLine(pane, q("kill %1"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == std::nullopt; }));

    const QString sub = dir.mkdir(q("sub"));
    typeLine(pane, q("cd sub"));
    // The split takes its folder from the shell's current one, so the cd must have taken effect
    // before the chord is sent.
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.currentDirectory() == sub; }));
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_D, chord);
    ASSERT_EQ(tab.terminals().terminals().size(), 2);
    EXPECT_EQ(tab.terminals().split(), Qt::Horizontal);
    TerminalSession& second = *tab.terminals().terminals()[1];
    EXPECT_EQ(second.launch().directory, sub);
    EXPECT_EQ(second.title(), q("~/sub"));
    EXPECT_EQ(tab.terminals().active(), &second);
    ASSERT_TRUE(quon::test::turnedUntil([&] { return second.started() && TerminalViews::of(second).hasFocus(); }));

    // Its folder removed, the first shell's split opens where it was launched.
    typeLine(second, q("exit"));
    // A bare exit passes on the status of the last command, here 0, and a second pane that ends
    // with 0 is removed without a notice.
    ASSERT_TRUE(quon::test::turnedUntil([&] { return tab.terminals().terminals().size() == 1; }));
    ASSERT_TRUE(QDir(sub).removeRecursively());
    // The first shell still stands in the deleted folder. Its current directory then reads as
    // nullopt, which makes the next split fall back to the launch folder.
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane.currentDirectory() == std::nullopt; }));
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_D, shiftedChord);
    ASSERT_EQ(tab.terminals().terminals().size(), 2);
    EXPECT_EQ(tab.terminals().split(), Qt::Vertical);
    EXPECT_EQ(tab.terminals().terminals()[1]->launch().directory, dir.path());
}

// cat -v writes control bytes visibly: Alt+B arrives as ESC b, shown ^[b, and F10 as ESC [21~,
// shown ^[[21~. The chords, in contrast, act on panes and tabs.
TEST_F(TerminalPaneTest, ChordsDoTheirCommandsAndOtherKeysReachTheProgram)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& first = *tab.terminals().current();
    typeLine(first, q("cat -v"));
    ASSERT_TRUE(quon::test::turnedUntil([&] { return first.busyProgram() == q("cat"); }));
    QTest::keyClick(&TerminalViews::of(first), Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(&TerminalViews::of(first), Qt::Key_F10);
    QTest::keyClick(&TerminalViews::of(first), Qt::Key_Return);
    EXPECT_TRUE(screenShows(first, q("^[b^[[21~")));
    // Return has just ended the line, so Ctrl+D on an empty one means end of input to cat. The
    // pane count shows that the key without Shift did not split.
    QTest::keyClick(&TerminalViews::of(first), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return first.busyProgram() == std::nullopt; }));
    EXPECT_EQ(tab.terminals().terminals().size(), 1);

    QTest::keyClick(&TerminalViews::of(first), Qt::Key_D, chord);
    ASSERT_EQ(tab.terminals().terminals().size(), 2);
    TerminalSession& second = *tab.terminals().terminals()[1];
    ASSERT_TRUE(quon::test::turnedUntil([&] { return TerminalViews::of(second).hasFocus(); }));
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), q("terminal-split")));
    // The second pane is the last, so going to the next one wraps round to the first.
    QTest::keyClick(&TerminalViews::of(second), Qt::Key_BracketRight, chord);
    EXPECT_EQ(tab.terminals().active(), &first);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return TerminalViews::of(first).hasFocus(); }));
    QTest::keyClick(&TerminalViews::of(first), Qt::Key_W, shiftedChord);
    ASSERT_EQ(tab.terminals().terminals().size(), 1);
    EXPECT_EQ(tab.terminals().terminals().first(), &second);

    // Ctrl+Alt+Shift+] and [ go to the next and the previous tab.
    ASSERT_EQ(tabs->tabs().size(), 2);
    // The terminal tab is the last of two, so next wraps to the first tab and previous reaches
    // that same tab directly.
    QTest::keyClick(&TerminalViews::of(second), Qt::Key_BracketRight, shiftedChord);
    EXPECT_EQ(tabs->selectedID(), tabs->tabs().first()->id());
    tabs->select(tab.id());
    QTest::keyClick(&TerminalViews::of(second), Qt::Key_BracketLeft, shiftedChord);
    EXPECT_EQ(tabs->selectedID(), tabs->tabs().first()->id());
    tabs->select(tab.id());
    ASSERT_TRUE(quon::test::turnedUntil([&] { return TerminalViews::of(second).isVisible(); }));

    // With two tabs, Ctrl+Shift+W closes this one; with its program idle it asks nothing.
    QTest::keyClick(&TerminalViews::of(second), Qt::Key_W, chord);
    EXPECT_EQ(tabs->tabs().size(), 1);
    EXPECT_TRUE(questions.isEmpty());
}

// Goes through three ends of a second pane: a failing exit keeps it with a notice, closing it
// while busy needs an answer, and exit 0 removes it.
TEST_F(TerminalPaneTest, PanesThatEndAndPanesClosedWhileBusy)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& first = *tab.terminals().current();
    tab.terminals().splitTerminal(Qt::Horizontal);
    TerminalSession* second = tab.terminals().terminals()[1];
    ASSERT_TRUE(quon::test::turnedUntil([&] { return second->started() && !second->screen().rowText(0).isEmpty(); }));
    typeLine(*second, q("exit 1"));
    // The narrow pane wraps the notice.
    EXPECT_TRUE(quon::test::turnedUntil([&] {
        return screenText(*second).remove(u'\n').contains(
            q("[Process exited with code 1 — Ctrl+Alt+Shift+W closes the pane]"));
    })) << screenText(*second).toStdString();
    EXPECT_EQ(tab.terminals().terminals().size(), 2);
    EXPECT_TRUE(quon::test::saveScreenshots(window.get(), q("terminal-end-notice")));
    // The shell has already ended, so even with false, which lets a busy pane ask, this closes at
    // once. The pointer must not be used again until it is set to the next pane.
    tab.terminals().closePane(second, false);
    ASSERT_EQ(tab.terminals().terminals().size(), 1);

    // A busy pane asks first, naming its title and its program; the pane and its jobs end without a trace.
    tab.terminals().splitTerminal(Qt::Horizontal);
    second = tab.terminals().terminals()[1];
    ASSERT_TRUE(quon::test::turnedUntil([&] { return second->started() && !second->screen().rowText(0).isEmpty(); }));
    // Leaves one job in the background and one in front, so the shell's session holds three
    // processes: bash and two sleeps. The question names the foreground job.
    typeLine(*second, q("sleep 2000 & sleep 1000"));
    // The foreground job is a copy of bash until it has become sleep.
    ASSERT_TRUE(quon::test::turnedUntil([&] {
        return screenText(*second).contains(q("sleep 2000 & sleep 1000")) && second->busyProgram() == q("sleep");
    }));
    quon::test::turnFor(300ms);
    tab.terminals().closePane(second, false);
    // closePane has only asked so far; the pane stays until pendingConfirm runs.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), q("Close the pane “~”?|sleep is running in it. Closing the pane ends it."));
    EXPECT_EQ(tab.terminals().terminals().size(), 2);
    const QList<pid_t> before = ProcessInfo::children(::getpid()).value_or(QList<pid_t>());
    pid_t shell = 0;
    // Both panes' shells are children of this process and stand in the same folder. Only the busy
    // one has at least three processes in its session, which tells it from the first pane's idle
    // shell.
    for (pid_t child : before)
        if (ProcessInfo::workingFolder(child) == dir.path() && quon::test::sessionMembers(child).size() >= 3)
            shell = child;
    ASSERT_GT(shell, 0);
    pendingConfirm();
    EXPECT_EQ(tab.terminals().terminals().size(), 1);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return quon::test::sessionMembers(shell).isEmpty(); }, 6s));
    // Signal 0 only tests whether the pid exists, and it still succeeds for a zombie, so a failure
    // means the parent has collected the shell.
    EXPECT_TRUE(quon::test::turnedUntil([&] { return ::kill(shell, 0) != 0; }, 6s)) << "reaped, not a zombie";

    // Exit 0 in the second of two panes removes it; the first takes the keys.
    tab.terminals().splitTerminal(Qt::Vertical);
    second = tab.terminals().terminals()[1];
    ASSERT_TRUE(quon::test::turnedUntil([&] { return second->started() && !second->screen().rowText(0).isEmpty(); }));
    typeLine(*second, q("exit 0"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return tab.terminals().terminals().size() == 1; }));
    EXPECT_EQ(tab.terminals().active(), &first);
}

// Closing a pane hangs it up as closing a terminal window does: the shell ends, and the jobs
// that chose to outlive a hang-up run on past the grace time after which a shell would be killed.
TEST_F(TerminalPaneTest, ClosingAPaneEndsTheShellAndLeavesJobsThatOutliveAHangUp)
{
    AppModel& tab = openBash(dir.path());
    tab.terminals().splitTerminal(Qt::Horizontal);
    TerminalSession* pane = tab.terminals().terminals()[1];
    ASSERT_TRUE(quon::test::turnedUntil([&] { return pane->started() && !pane->screen().rowText(0).isEmpty(); }));
    // Sets up three ways to outlive a hang-up: nohup, a trap that stays ignored across exec, and
    // disown, which takes the job off the list bash passes the hang-up to. exec keeps the
    // subshell's pid, so $! still names the sleep.
    typeLine(*pane,
        q("clear; nohup sleep 1000 >/dev/null 2>&1 & a=$!; (trap '' HUP; exec sleep 1001) & b=$!; "
          "sleep 1002 & c=$!; disown $c; echo \"jobs: $$ $a $b $c.\""));
    // The closing full stop proves the last number is complete: without it, a screen read halfway
    // through the output could yield a shortened pid.
    static const QRegularExpression printed(q("jobs: (\\d+) (\\d+) (\\d+) (\\d+)\\."));
    QRegularExpressionMatch match;
    ASSERT_TRUE(quon::test::turnedUntil([&] { return (match = printed.match(screenText(*pane))).hasMatch(); }));
    const pid_t shell = pid_t(match.captured(1).toInt());
    const QList<pid_t> jobs {
        pid_t(match.captured(2).toInt()), pid_t(match.captured(3).toInt()), pid_t(match.captured(4).toInt())};
    // These jobs are meant to survive their pane, so the test has to kill them itself. The guard
    // is set before the next assertion, since a failing ASSERT returns early.
    const auto cleanUp = qScopeGuard([&jobs] {
        for (pid_t job : jobs)
            ::kill(job, SIGKILL);
    });
    // Each job has set itself up once it runs as sleep: nohup and the subshell ignore the
    // hang-up before they become sleep, and a hang-up before that would end them.
    ASSERT_TRUE(quon::test::turnedUntil([&jobs] {
        return std::all_of(
            jobs.begin(), jobs.end(), [](pid_t job) { return ProcessInfo::name(job) == QStringLiteral("sleep"); });
    }));

    // The jobs are the shell's children: closing asks first, and the answer closes.
    QTest::keyClick(&TerminalViews::of(*pane), Qt::Key_W, shiftedChord);
    ASSERT_EQ(questions.size(), 1);
    pendingConfirm();
    EXPECT_EQ(tab.terminals().terminals().size(), 1);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return ::kill(shell, 0) != 0; }, 6s)) << "ended and reaped";
    // Waiting twice the grace time lets a delayed kill happen, if one were coming, before the jobs
    // are probed.
    quon::test::turnFor(2 * PseudoTerminal::hangUpGrace);
    for (pid_t job : jobs)
        EXPECT_EQ(::kill(job, 0), 0) << job << " runs on";
}

// Five seconds of endless output must leave the scrollback within its limit and the event loop
// free enough for Ctrl+C to get through.
TEST_F(TerminalPaneTest, AFloodStopsAtCtrlCAndKeepsItsMemory)
{
    AppModel& tab = openBash(dir.path());
    TerminalSession& pane = *tab.terminals().current();
    typeLine(pane, q("yes"));
    quon::test::turnFor(5s);
    EXPECT_EQ(pane.busyProgram(), q("yes"));
    EXPECT_LE(pane.screen().scrollbackLines(), TerminalScreen::scrollbackLimit);
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return pane.busyProgram() == std::nullopt; }));
}

TEST_F(TerminalPaneTest, CtrlWithTheWheelStepsTheFontWithinItsBounds)
{
    AppModel& tab = openBash(dir.path());
    QuonTerminalView& view = TerminalViews::of(*tab.terminals().current());
    // Starts one step under the upper bound: the first notch gives 48 and the second leaves it
    // there. Below, 9 goes to 8 and two further notches change nothing.
    settings.setTerminalFontSize(47);
    const auto wheel = [&view](int notches, Qt::KeyboardModifiers modifiers) {
        // Qt counts 120 units of angle for one wheel notch, so the sign of notches gives the
        // direction. sendEvent delivers at once, which is why the setting can be read without
        // polling.
        QWheelEvent event(QPointF(20, 20), view.mapToGlobal(QPointF(20, 20)), {}, QPoint(0, 120 * notches),
            Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    };
    wheel(1, Qt::ControlModifier);
    wheel(1, Qt::ControlModifier);
    EXPECT_EQ(settings.terminalPointSize(), 48);
    settings.setTerminalFontSize(9);
    for (int i = 0; i < 3; ++i)
        wheel(-1, Qt::ControlModifier);
    EXPECT_EQ(settings.terminalPointSize(), 8);
    wheel(-1, Qt::NoModifier);
    EXPECT_EQ(settings.terminalPointSize(), 8);
}
