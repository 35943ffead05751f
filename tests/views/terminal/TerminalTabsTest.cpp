/*
 * Checks terminal tabs as parts of the whole program: where they open, what they ask before
 * closing, what an ended shell leaves, and how drops, pastes and odd output are handled. Most
 * tests open a second tab beside the fixture's files tab, since a lone tab behaves differently
 * when its shell ends. Questions and refusals are collected as title and message joined by a bar,
 * and pendingConfirm holds the latest confirmation for the test to run. Shell results are polled
 * through the event loop, while changes to the list of tabs made by direct calls are read straight
 * away.
 */
#include "TerminalFixture.h"

#include "core/base/Error.h"
#include "core/ops/OverwritePolicy.h"
#include "model/ops/OverwriteQueue.h"
#include "model/program/TabsModel.h"
#include "model/tab/AskpassQueue.h"
#include "support/RandomBytes.h"
#include "support/Screenshot.h"
#include "support/Utf8.h"
#include "views/terminal/TerminalBox.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QJsonArray>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <thread>

using namespace quon;
using namespace std::chrono_literals;
using quon::test::q;

namespace {

class TerminalTabsTest : public quon::test::TerminalFixture { };

} // namespace

// Starts from the files tab's real folder and compares it first with the launch data, available at
// once, then with the running shell's own folder, which has to be polled.
TEST_F(TerminalTabsTest, ANewTerminalTabOpensWhereTheFilesTabIsAndIsNeverSaved)
{
    AppModel& files = tabs->selected();
    const QString folder = files.activePanel().location().real;
    tabs->newTab(AppMode::terminal);
    AppModel& terminal = tabs->selected();
    ASSERT_NE(&terminal, &files);
    EXPECT_EQ(terminal.mode(), AppMode::terminal);
    ASSERT_EQ(terminal.terminals().terminals().size(), 1);
    EXPECT_EQ(terminal.terminals().current()->launch().directory, folder);
    EXPECT_EQ(TabsModel::title(terminal), q("~/a"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return terminal.terminals().current()->currentDirectory() == folder; }));

    // "tab.terminal" from the files tab goes to that terminal; from it, a new one opens where its shell is.
    tabs->select(files.id());
    EXPECT_TRUE(files.runCommand(q("tab.terminal")));
    EXPECT_EQ(tabs->selectedID(), terminal.id());
    tabs->save();
    const auto stored = defaults.json(q("tabs"));
    ASSERT_TRUE(stored && stored->isArray());
    // Two tabs are open at this point; the single stored entry is the files tab.
    EXPECT_EQ(stored->toArray().size(), 1);
}

// One busy terminal is met in three ways: quitting is refused, closing the tab asks, and closing
// the others from the files tab asks with a list.
TEST_F(TerminalTabsTest, BusyTabsAskBeforeClosingAndKeepTheProgramFromQuitting)
{
    AppModel& terminal = openBash(dir.path());
    TerminalSession& pane = *terminal.terminals().current();
    // The title is set before sleep starts. The wait below needs both, because the messages name
    // the title and the program.
    typeLine(pane, q("printf '\\033]0;builder\\007'; sleep 1000"));
    ASSERT_TRUE(
        quon::test::turnedUntil([&] { return pane.busyProgram() == q("sleep") && pane.title() == q("builder"); }));

    // Moves away from the terminal first, so that the check after mayClose can show that a refusal
    // brings the busy tab to the front.
    tabs->select(tabs->tabs().first()->id());
    EXPECT_FALSE(tabs->mayClose());
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_EQ(refusals.first(), q("Quondeck can't close yet|sleep is running in the terminal tab “builder”."));
    EXPECT_EQ(tabs->selectedID(), terminal.id());

    // Returns true although the tab is still there: the call has only put the question, and both
    // tabs remain until it is confirmed.
    EXPECT_TRUE(tabs->close(terminal.id(), false));
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions.first(), q("Close the tab “builder”?|sleep is running in it. Closing the tab ends it."));
    EXPECT_EQ(tabs->tabs().size(), 2);
    tabs->closeOthers(tabs->tabs().first()->id());
    ASSERT_EQ(questions.size(), 2);
    EXPECT_EQ(
        questions.last(), q("Close the other tab?|“builder”: sleep is running in it.\nClosing the tabs ends it."));
    // Runs the confirmation of closeOthers, which has replaced the one from close; the first
    // question is left unanswered. With the busy tab gone, quitting is allowed.
    pendingConfirm();
    EXPECT_EQ(tabs->tabs().size(), 1);
    EXPECT_TRUE(tabs->mayClose());
}

// Closing a tab ends its terminals first, then cancels its password and host-key
// prompts, then aborts its overwrite questions.
TEST_F(TerminalTabsTest, ClosingATabAnswersItsQuestionsInOrder)
{
    AppModel& terminal = openBash(dir.path());
    TerminalSession& pane = *terminal.terminals().current();
    QStringList order;
    // Each of the three parties adds its word to order at the moment it is let go, so the final
    // list is the sequence in which closing reached them.
    QObject::connect(&pane, &TerminalSession::isRunningChanged, [&] {
        if (!pane.isRunning())
            order << q("terminal");
    });
    // An empty answer means the prompt was cancelled. A real answer would add a different word and
    // make the comparison at the end fail.
    terminal.askpassQueue().add({QUuid::createUuid(), {q("ann@box"), q("Password:")},
        [&](const std::optional<QString>& answer) { order << (answer ? q("answered") : q("password")); }});
    QObject::connect(&terminal.overwriteQueue(), &OverwriteQueue::questionsChanged, [&] {
        if (terminal.overwriteQueue().questions().isEmpty())
            order << q("overwrite");
    });
    // A worker blocked on its question, as a copy meeting an existing file is.
    const std::shared_ptr<OverwritePolicy> policy = terminal.overwriteQueue().policy();
    const Conflict clash {{dir.file(q("new")), 1, 0, false}, {dir.file(q("old")), 2, 0, false}};
    bool aborted = false;
    // decide blocks its thread until the question is settled, so it needs a thread of its own
    // while this one keeps the event loop turning. Closing the tab makes it throw Cancelled.
    std::thread worker([&] {
        try {
            policy->decide(clash);
        } catch (const Cancelled&) {
            aborted = true;
        }
    });
    {
        // The tab must close before the join, or the join would wait for a question nobody
        // answers. As a guard it also runs when the ASSERT below returns early; destroying a
        // thread that is still joinable would end the test program.
        const auto close = qScopeGuard([&] {
            terminal.closeTab();
            worker.join();
        });
        ASSERT_TRUE(quon::test::turnedUntil([&] { return terminal.overwriteQueue().questions().size() == 1; }));
    }
    // The worker has been joined, so its write to aborted is finished and can be read without a
    // lock.
    EXPECT_TRUE(aborted);
    EXPECT_EQ(order, (QStringList {q("terminal"), q("password"), q("overwrite")}));
}

// Exit 0 closes the tab while another one is open. The last tab, and one whose program fails to
// run, stay and show the exit code instead.
TEST_F(TerminalTabsTest, AnEndedShellClosesItsTabOrLeavesANotice)
{
    AppModel& first = openBash(dir.path());
    typeLine(*first.terminals().current(), q("exit 0"));
    EXPECT_TRUE(quon::test::turnedUntil([&] { return tabs->tabs().size() == 1; }));

    // The only tab stays, with the notice; so does a program that cannot run.
    tabs->close(tabs->tabs().first()->id(), true);
    AppModel& last = openBash(dir.path());
    // Closes the tab in front of the new shell, which leaves the terminal as the only tab.
    tabs->close(tabs->tabs().first()->id(), true);
    ASSERT_EQ(tabs->tabs().size(), 1);
    typeLine(*last.terminals().current(), q("exit"));
    EXPECT_TRUE(
        screenShows(*last.terminals().current(), q("[Process exited with code 0 — Ctrl+Shift+W closes the tab]")));

    // The program path does not exist, so the error text shows up in the pane like ordinary output
    // and the exit code is 127, the one shells use for a command not found. With a second tab
    // open, it is the failure that keeps this tab.
    tabs->openTerminal(TerminalLaunch {dir.file(q("missing")), {}, std::nullopt, dir.file(q("gone")), {}, q("x")});
    TerminalSession& broken = *tabs->selected().terminals().current();
    EXPECT_TRUE(screenShows(broken, q("cannot run")));
    EXPECT_TRUE(quon::test::turnedUntil([&] {
        return screenText(broken).remove(u'\n').contains(
            q("[Process exited with code 127 — Ctrl+Shift+W closes the tab]"));
    })) << screenText(broken).toStdString();
}

// Dropped files become quoted shell words on the command line, without a Return, so the test can
// type on around them and then look at what the shell made of them.
TEST_F(TerminalTabsTest, DroppedPathsAreTypedAsExactWords)
{
    AppModel& terminal = openBash(dir.path());
    TerminalSession& pane = *terminal.terminals().current();
    // A newline, an escape sequence and a single quote in one name: each would split the word, act
    // on the terminal or end the quoting if typed as it is.
    const QString odd = dir.write(q("line\nbreak\x1b[31m it's"), "x");
    const QString plain = dir.write(q("two words"), "y\n");

    // On the tab: selected, typed into its current pane.
    tabs->select(tabs->tabs().first()->id());
    // printf repeats its format for each argument, so every word comes out in its own pair of
    // angle brackets.
    QTest::keyClicks(&TerminalViews::of(pane), q("printf '<%s>' "));
    tabs->dropFiles({odd, plain}, terminal.id(), false, false);
    EXPECT_EQ(tabs->selectedID(), terminal.id());
    // od prints byte by byte, a newline as \n and ESC as 033, and tr brings it all onto one line.
    // The expected text ends in > < /, the end of the first word and the start of the second path,
    // so the two files arrived as two arguments.
    QTest::keyClicks(&TerminalViews::of(pane), q("| od -An -c | tr -s ' ' | tr -d '\\n'; echo"));
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_Return);
    EXPECT_TRUE(screenShows(pane, q("l i n e \\n b r e a k 033 [ 3 1 m i t ' s > < /")))
        << screenText(pane).toStdString();

    // On the pane itself, as a drag from the file lists brings them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(plain)});
    typeLine(pane, q("clear"));
    QTest::keyClicks(&TerminalViews::of(pane), q("cat "));
    // A drop follows an accepted drag, so the enter event comes first and is checked on its own.
    QDragEnterEvent enter(QPoint(30, 30), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&TerminalViews::of(pane), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(30, 30), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&TerminalViews::of(pane), &drop);
    EXPECT_TRUE(drop.isAccepted());
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_Return);
    // Two things must show: the file's content y on a row of its own, and the path in single
    // quotes after cat. Newlines are removed for the second because a long path may wrap.
    EXPECT_TRUE(quon::test::turnedUntil([&] {
        const QString shown = screenText(pane);
        return shown.contains(q("\ny\n")) && QString(shown).remove(u'\n').contains(q("cat '") + plain + u'\'');
    })) << screenText(pane).toStdString();
}

TEST_F(TerminalTabsTest, HostileOutputAndInputLeaveThePaneWorking)
{
    AppModel& terminal = openBash(dir.path());
    TerminalSession& pane = *terminal.terminals().current();
    // Random bytes, a 10 MB line, cut sequences; then queries that must get no answer.
    // The random bytes hold queries a terminal does answer (device attributes, the
    // cursor position): those answers are read away before the next line is typed.
    // They may also shift into the line-drawing set, which `clear` keeps as any
    // terminal does, so the line shifts back (SI, then ASCII as G0) before it echoes.
    const std::uint32_t seed = quon::test::testSeed();
    // Adds the seed to any failure message below, so that a failing run can be repeated with the
    // same bytes.
    SCOPED_TRACE(quon::test::seedTrace(seed));
    dir.write(q("noise"), quon::test::randomBytes(seed, 10485760));
    // The two printf calls send one colour sequence in two pieces, ESC [3 and then 1m, so the
    // parser has to keep its state between them. The sum in the last echo keeps done-2 out of the
    // typed line.
    typeLine(pane,
        q("cat noise; head -c 10000000 /dev/zero | tr '\\0' x; printf '\\033[3'; "
          "printf '1mred\\033[0m\\n'; stty sane; read -t 1 -r -s -n 1000000 answered; printf '\\017\\033(B'; clear; "
          "echo done-$((1+1))"));
    // Twenty megabytes through the screen: on a loaded machine more than the usual ten seconds.
    ASSERT_TRUE(screenShows(pane, q("done-2"), std::chrono::minutes(1)));
    // These sequences ask for the clipboard and the window title. An answer would arrive as if
    // typed, so read waits a second for one, and empty brackets mean that none came.
    typeLine(
        pane, q("clear; printf '\\033]52;c;?\\007\\033[21t'; read -t 1 -r -n 64 answer; echo \"answer=[${answer}]\""));
    EXPECT_TRUE(screenShows(pane, q("answer=[]")));

    // A paste cannot end its bracket early.
    typeLine(pane, q("clear; bind 'set enable-bracketed-paste on'"));
    // ESC [201~ is the marker that ends a bracketed paste. The expected text has the two halves
    // directly joined, so the whole marker has been dropped and not just its ESC.
    QGuiApplication::clipboard()->setText(q("echo pasted\x1b[201~; echo escaped"));
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&TerminalViews::of(pane), Qt::Key_Return);
    EXPECT_TRUE(screenShows(pane, q("pasted; echo escaped")));

    // A box too small neither sizes nor starts its terminal.
    TerminalSession small(TerminalLaunch::shell(dir.path(), q("/bin/bash")), settings);
    // Declared after the session it shows, so it is destroyed first.
    TerminalBox box(small);
    box.resize(32, 26);
    box.show();
    // Gives the event loop time for a start, so that finding the session not started means
    // something.
    quon::test::turnFor(100ms);
    EXPECT_FALSE(small.started());
    box.resize(200, 100);
    EXPECT_TRUE(quon::test::turnedUntil([&] { return small.started(); }));
    // No tab owns this session, so the test ends its shell itself.
    small.terminate();
}

// The menu holds up the sender of the event until it closes, so it is read by a timer that fires
// while it is open.
TEST_F(TerminalTabsTest, ThePanesMenuOffersSplitAndClose)
{
    AppModel& terminal = openBash(dir.path());
    TerminalSession& pane = *terminal.terminals().current();
    QStringList seen;
    const auto readMenu = [&seen] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* menu = qobject_cast<QMenu*>(shown); menu && menu->isVisible()) {
                // Separators become a dash and the entries are joined by bars, which turns the
                // menu's order and grouping into one comparable string.
                QStringList texts;
                for (QAction* action : menu->actions())
                    texts.append(action->isSeparator() ? q("-") : action->text());
                seen.append(texts.join(u'|'));
                EXPECT_TRUE(quon::test::saveScreenshots(menu, q("terminal-menu")));
                // Closing the menu lets the sendEvent call below return.
                menu->close();
            }
    };
    // Must be set before the event is sent, as nothing after sendEvent runs while the menu is
    // open.
    QTimer::singleShot(200ms, readMenu);
    QContextMenuEvent event(
        QContextMenuEvent::Mouse, QPoint(40, 40), TerminalViews::of(pane).mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(&TerminalViews::of(pane), &event);
    // One entry proves that exactly one visible menu was found when the timer fired; first() below
    // relies on it.
    ASSERT_EQ(seen.size(), 1);
    EXPECT_TRUE(seen.first().startsWith(q("Copy|Paste|-|Split Left and Right|Split Top and Bottom|-|")))
        << seen.first().toStdString();
}
