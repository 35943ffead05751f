// Comparing the two panels of a tab, and the diff and git output windows.
#include "core/fs/ArchiveFileSystem.h"
#include "model/git/DiffSession.h"
#include "model/settings/Appearance.h"
#include "model/settings/Theme.h"
#include "model/tab/TabDiff.h"
#include "model/tab/TabFixture.h"
#include "support/ArchiveFixtures.h"
#include "support/Screenshot.h"
#include "views/git/DiffWindow.h"
#include "views/git/GitOutputWindow.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "widgets/ElidedLabel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QTest>
#include <QTextBlock>
#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace quon::test {
namespace {

// One comparison as it was asked for. The defaulted equality lets a test compare the whole
// recorded list, order included, in one step.
struct Opened {
    DiffRunner::Mode mode;
    QString left;
    QString right;
    bool operator==(const Opened&) const = default;
};

// Gives each test two folders that cover the three cases a comparison can meet: same.txt is equal
// on both sides, x.txt differs in its second line, and only.txt exists in a alone.
class DiffTest : public TabFixture {
protected:
    DiffTest()
    {
        dir.write(u"a/same.txt"_s, "one\ntwo\n");
        dir.write(u"b/same.txt"_s, "one\ntwo\n");
        dir.write(u"a/x.txt"_s, "one\ntwo\n");
        dir.write(u"b/x.txt"_s, "one\nthree\n");
        dir.write(u"a/only.txt"_s, "here\n");
    }

    // A tab on the two folders whose comparisons are recorded, not shown.
    AppModel& recordingTab(const QString& left, const QString& right)
    {
        AppModel& tab = tabOn(left, right);
        // Replacing this hook keeps a real diff and its window from starting, so the test sees
        // just the mode and the two paths the tab settled on.
        tab.diffs().open = [this](DiffRunner::Mode mode, const QString& l, const QString& r) {
            opened.append({mode, l, r});
        };
        return tab;
    }

    // A window of a real comparison, once it has ended.
    static DiffWindow* finished(DiffRunner::Mode mode, const QString& left, const QString& right)
    {
        DiffWindow* window = DiffWindows::show(new DiffSession(mode, left, right));
        // The window may be deleted while the event loop turns. The guarded pointer then reads as
        // null and the wait runs out as a failed expectation, without touching a dead window.
        const QPointer<DiffWindow> alive(window);
        // A comparison that fails has ended too: the wait is over as soon as the state is anything
        // but running.
        EXPECT_TRUE(turnedUntil(
            [&] { return alive && alive->session().state().kind != DiffSession::State::Kind::running; }, 30s));
        return window;
    }

    // Processes whose command line names `path`.
    static int processesNaming(const QString& path)
    {
        int count = 0;
        // Not every folder in /proc is a process, and a process may end between the listing and
        // the open. In both cases cmdline fails to open and the entry is skipped.
        for (const QString& pid : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
            QFile cmdline(u"/proc/"_s + pid + u"/cmdline"_s);
            if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(path.toUtf8()))
                ++count;
        }
        return count;
    }

    // Filled by the hook that recordingTab() sets, in the order of the requests.
    QList<Opened> opened;
    // These are just paths; the folders themselves appear when the constructor writes files into
    // them. They are relied on as the exact prefix of the recorded paths.
    const QString a = dir.file(u"a"_s);
    const QString b = dir.file(u"b"_s);
};

TEST_F(DiffTest, TwoLocalPanelsCompareAtOnceInEveryMode)
{
    AppModel& tab = recordingTab(a, b);
    // A file comparison takes the name under the cursor and pairs it with the same name in the
    // other panel.
    pick(tab.left(), u"x.txt"_s);
    tab.runCommand(u"diff.file"_s);
    pick(tab.left(), u"only.txt"_s);
    tab.diffs().diff(DiffRunner::Mode::file);
    // The folder modes compare the panels' folders as a whole, so the cursor still being on
    // only.txt makes no difference.
    tab.runCommand(u"diff.dirsRec"_s);
    tab.runCommand(u"diff.dirs"_s);
    pick(tab.left(), u".."_s);
    tab.diffs().diff(DiffRunner::Mode::file); // nothing for the parent row
    tab.setActiveIsLeft(false);
    tab.diffs().diff(DiffRunner::Mode::directories); // the active side is the left one
    // Six requests, five records: the one on the parent row must not appear. The last pair is b
    // before a because the right panel was active by then.
    EXPECT_EQ(opened,
        (QList<Opened> {{DiffRunner::Mode::file, a + u"/x.txt"_s, b + u"/x.txt"_s},
            {DiffRunner::Mode::file, a + u"/only.txt"_s, b + u"/only.txt"_s},
            {DiffRunner::Mode::directoriesRecursive, a, b}, {DiffRunner::Mode::directories, a, b},
            {DiffRunner::Mode::directories, b, a}}));
    // Both sides are local, so nothing had to be copied first.
    EXPECT_FALSE(tab.localCopyRequest());
}

TEST_F(DiffTest, TheWindowTellsHowTheComparisonEnded)
{
    // The folders a and b differ in x.txt and only.txt, so the case of identical folders needs a
    // pair of its own.
    dir.write(u"c/same.txt"_s, "one\ntwo\n");
    dir.write(u"d/same.txt"_s, "one\ntwo\n");
    // The cases follow diff's exit status: 0 for no differences, 1 for some, 2 for trouble, here
    // two folders that do not exist. Equal folders make diff print nothing, so the view has to
    // show a sentence of its own.
    const struct {
        DiffRunner::Mode mode;
        QString left, right, summary, text;
    } cases[] = {
        {DiffRunner::Mode::file, a + u"/same.txt"_s, b + u"/same.txt"_s, u"Identical"_s, u"are identical"_s},
        {DiffRunner::Mode::file, a + u"/x.txt"_s, b + u"/x.txt"_s, u"Different"_s, u"+three"_s},
        {DiffRunner::Mode::directoriesRecursive, dir.file(u"c"_s), dir.file(u"d"_s), u"Identical"_s,
            u"No differences."_s},
        {DiffRunner::Mode::directories, dir.file(u"nowhere"_s), dir.file(u"nothing"_s), u"diff exited with 2"_s,
            u"No such file or directory"_s},
    };
    for (const auto& c : cases) {
        DiffWindow* window = finished(c.mode, c.left, c.right);
        EXPECT_EQ(window->session().summary(), c.summary);
        // The label is checked beside the session, since it could lag behind the state it
        // displays.
        EXPECT_EQ(window->findChild<ElidedLabel*>(u"summary"_s)->text(), c.summary);
        const QString shown = window->view().textView()->text();
        EXPECT_TRUE(shown.contains(c.text)) << shown.toStdString();
        window->close();
    }
    DiffWindow* window = finished(DiffRunner::Mode::file, a + u"/x.txt"_s, b + u"/x.txt"_s);
    // The title keeps the last folder and the file name of each path, which is enough to tell the
    // sides apart.
    EXPECT_EQ(window->windowTitle(), u"Diff: a/x.txt ↔ b/x.txt"_s);
    EXPECT_TRUE(saveScreenshots(window, u"diff-window"_s));
    window->close();
}

// Added, removed and hunk lines in the text preview's colours, in both themes.
TEST_F(DiffTest, TheOutputIsColouredAsTheTextPreviewColoursADiff)
{
    DiffWindow* window = finished(DiffRunner::Mode::file, a + u"/x.txt"_s, b + u"/x.txt"_s);
    // The colours may come later than the text, so the end of the comparison is not enough to wait
    // for.
    ASSERT_TRUE(turnedUntil([&] { return window->view().isColoured(); }));
    PreviewTextView* text = window->view().textView();
    // The colour the block that starts with `start` is painted in, once it has been shown.
    const auto colourOf = [&](const QString& start) {
        QApplication::processEvents();
        // Walks the blocks and takes the first colour range of a match. Blocks without any range
        // are passed over, and if none fits, the invalid colour returned makes the comparison
        // fail.
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            if (block.text().startsWith(start) && !block.layout()->formats().isEmpty())
                return block.layout()->formats().first().format.foreground().color();
        return QColor();
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // The same window switches from light to dark, so this also checks that text already
        // coloured follows a change of palette.
        window->setPalette(dark ? Appearance::darkPalette() : Appearance::lightPalette());
        // The order of the prefixes does not matter, but their length does: the file header "--- "
        // starts with a minus like a removed line, yet has to get the keyword colour.
        for (const auto& [start, style] :
            {std::pair(u"-two"_s, Style::deleted), std::pair(u"+three"_s, Style::inserted),
                std::pair(u"@@ "_s, Style::attribute), std::pair(u"--- "_s, Style::keyword)})
            EXPECT_EQ(colourOf(start), Theme::syntaxColor(style)->resolve(dark)) << start.toStdString();
    }
    // An empty palette drops the window's own one, so the pictures follow the application's theme
    // again.
    window->setPalette(QPalette());
    EXPECT_TRUE(saveScreenshots(window, u"diff-window-coloured"_s));
    window->close();
}

TEST_F(DiffTest, AMissingCounterpartIsComparedWithNothing)
{
    AppModel& tab = recordingTab(a, b);
    pick(tab.left(), u"only.txt"_s);
    tab.diffs().diff(DiffRunner::Mode::file);
    ASSERT_EQ(opened.size(), 1);
    // The right path is put together from the folder and the name, although no such file exists
    // there.
    EXPECT_EQ(opened[0].right, b + u"/only.txt"_s);
    EXPECT_TRUE(TabDiff::missingFile(u"only.txt"_s).endsWith(u"/quondeck-copy-missing/only.txt"_s));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(TabDiff::missingFile(u"only.txt"_s)).path()));
}

TEST_F(DiffTest, AFileInsideAnArchiveIsCopiedHereFirst)
{
    dir.write(u"zipped/x.txt"_s, "one\nfour\n");
    // The file is there to bring the folder into being. It is removed before e.zip is packed,
    // which therefore holds a folder with nothing in it.
    dir.write(u"zipped/empty/.keep"_s);
    // With -a, bsdtar picks the format from the name's suffix, so this writes a real zip.
    bsdtar({u"-a"_s, u"-cf"_s, dir.file(u"z.zip"_s), u"x.txt"_s, u"empty/"_s}, dir.file(u"zipped"_s));
    QFile::remove(dir.file(u"zipped/empty/.keep"_s));
    bsdtar({u"-a"_s, u"-cf"_s, dir.file(u"e.zip"_s), u"empty/"_s}, dir.file(u"zipped"_s));
    // Has to come before the panel enters the zip.
    ArchiveFileSystem::install();
    AppModel& tab = recordingTab(a, dir.path());
    tab.right().navigate(VirtualPath(dir.file(u"z.zip"_s), QString()));
    settle();
    ASSERT_TRUE(tab.right().isInsideArchive()) << tab.right().errorMessage().value_or(QString()).toStdString();
    ASSERT_TRUE(names(tab.right()).contains(u"x.txt"_s));
    pick(tab.left(), u"x.txt"_s);
    tab.diffs().diff(DiffRunner::Mode::file);
    // A file in an archive has no path diff could open, so the tab first asks whether it may make
    // a copy.
    ASSERT_TRUE(tab.localCopyRequest());
    EXPECT_TRUE(opened.isEmpty()) << "not before the copies exist";
    tab.confirmLocalCopies();
    ASSERT_TRUE(turnedUntil([&] { return !opened.isEmpty(); }));
    // The local side is compared in place; just the archive's side is replaced by a copy, which
    // keeps its name and must hold the archive's text, not that of b/x.txt.
    EXPECT_EQ(opened[0].left, a + u"/x.txt"_s);
    EXPECT_TRUE(opened[0].right.endsWith(u"/x.txt"_s));
    EXPECT_EQ(contents(opened[0].right), "one\nfour\n");

    // A folder of the archive that shows only its parent row has nothing to compare.
    tab.right().navigate(VirtualPath(dir.file(u"e.zip"_s), u"empty"_s));
    settle();
    ASSERT_EQ(names(tab.right()), (QStringList {u".."_s}));
    tab.diffs().diff(DiffRunner::Mode::directoriesRecursive);
    // The request fails at once with a message, without first asking for copies that would be
    // empty.
    EXPECT_EQ(tab.failure(), u"Nothing to diff in %1."_s.arg(tab.right().path()));
    EXPECT_FALSE(tab.localCopyRequest());
}

TEST_F(DiffTest, OutputBeyondTheLimitIsCut)
{
    QFile big(dir.file(u"big.txt"_s));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    const QByteArray line(1023, 'x');
    // 1023 letters and a newline make 1024 bytes, and 17 × 1024 such lines make 17 MiB, one more
    // than the limit of 16777216 bytes.
    for (int i = 0; i < 17 * 1024; ++i)
        big.write(line + '\n');
    big.close();
    dir.write(u"empty.txt"_s);
    // Against an empty file every line counts as added, so the output is larger than the big file
    // itself.
    DiffWindow* window = finished(DiffRunner::Mode::file, dir.file(u"empty.txt"_s), dir.file(u"big.txt"_s));
    EXPECT_EQ(window->session().summary(), u"Truncated at 16777216 bytes"_s);
    // Measured as UTF-8 because the limit is in bytes, while a QString counts UTF-16 units. The
    // cut has to fall exactly on the limit.
    EXPECT_EQ(window->session().state().result.output.toUtf8().size(), DiffRunner::outputLimit);
    window->close();
}

TEST_F(DiffTest, ClosingTheWindowEndsTheComparison)
{
    // diff waits on a FIFO that nobody writes: it stays at work until it is ended.
    const QString held = dir.file(u"held"_s);
    ASSERT_EQ(::mkfifo(held.toUtf8().constData(), 0600), 0);
    // Not through finished(), which would wait for an end that does not come.
    DiffWindow* window = DiffWindows::show(new DiffSession(DiffRunner::Mode::file, held, b + u"/x.txt"_s));
    const QPointer<DiffWindow> open(window);
    const QPointer<DiffSession> session(&window->session());
    // Waits until diff is really running; closing earlier would not show that a process at work is
    // ended.
    ASSERT_TRUE(turnedUntil([&] { return processesNaming(held) > 0; }));
    ASSERT_EQ(session->state().kind, DiffSession::State::Kind::running);
    int changes = 0;
    QObject::connect(session, &DiffSession::stateChanged, [&] { ++changes; });
    QTest::keyClick(window, Qt::Key_Escape);
    // Carries out the deletions queued by deleteLater() right here, so the next line can tell
    // whether the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open) << "the window goes at once";
    // The process may outlast the window for a moment, so its end is waited for.
    EXPECT_TRUE(turnedUntil([&] { return processesNaming(held) == 0; }, 5s));
    // Ending the process must not be announced as a new state once the window has closed.
    EXPECT_EQ(changes, 0);
}

TEST_F(DiffTest, TheTextSizeStaysWithinItsBounds)
{
    DiffWindow* window = finished(DiffRunner::Mode::file, a + u"/x.txt"_s, b + u"/x.txt"_s);
    DiffSession& session = window->session();
    auto* smaller = window->findChild<QAbstractButton*>(u"smaller"_s);
    auto* larger = window->findChild<QAbstractButton*>(u"larger"_s);
    auto* reset = window->findChild<QAbstractButton*>(u"reset"_s);
    // Without a size of its own the text has nothing to go back to.
    EXPECT_FALSE(reset->isEnabled());
    // One step above the lower bound: the click reaches 6, and there the button has to switch
    // itself off.
    session.zoom(PreviewZoom::set(7));
    smaller->click();
    EXPECT_EQ(session.fontSize(), 6);
    EXPECT_FALSE(smaller->isEnabled());
    // Half a point below the upper bound, so the click has to stop at 72 and not go past it.
    session.zoom(PreviewZoom::set(71.5));
    larger->click();
    EXPECT_EQ(session.fontSize(), 72);
    EXPECT_FALSE(larger->isEnabled());
    EXPECT_EQ(window->view().textView()->font().pointSizeF(), 72);
    EXPECT_TRUE(reset->isEnabled());
    reset->click();
    // The size is optional, and empty means that the default applies. Reset clears it and does not
    // store the default as a number.
    EXPECT_FALSE(session.fontSize());
    EXPECT_FALSE(reset->isEnabled());

    // The text preview's zoom keys zoom the text too.
    QTest::keyClick(window->view().textView(), Qt::Key_Plus, Qt::ControlModifier | Qt::AltModifier);
    // An empty optional equals no number, so this holds only if the key stored a size.
    EXPECT_EQ(session.fontSize(), session.currentSize());
    EXPECT_TRUE(session.fontSize());
    EXPECT_EQ(reset->toolTip(), u"Text size of the list (Ctrl+Alt+0)"_s);
    QTest::keyClick(window->view().textView(), Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(session.fontSize());
    window->close();
}

TEST_F(DiffTest, OutputWindowsCloseOneByOne)
{
    const GitRun run {GitAction::pull, u"git pull"_s, u"/r/site"_s, GitRun::State::done({})};
    const GitRepository repository {u"/r/site"_s, u"/r/site/.git"_s, u"main"_s};
    // The same run is shown twice on purpose: the second call must open a window of its own and
    // not reuse the first.
    GitOutputWindow* first = GitOutputWindow::show(run, repository);
    GitOutputWindow* second = GitOutputWindow::show(run, repository);
    // The title is made of the command, the last part of the folder's path and the branch.
    EXPECT_EQ(first->windowTitle(), u"git pull — site (main)"_s);
    EXPECT_EQ(second->windowTitle(), first->windowTitle());
    // The run printed nothing, and the view says so where it would otherwise be blank.
    EXPECT_EQ(first->view().textView()->text(), u"(nothing printed)"_s);
    const GitRun failed {GitAction::push, u"git push"_s, u"/r/site"_s,
        GitRun::State::done(
            {1, u"! [rejected] main -> main (fetch first)\nerror: failed to push some refs\n"_s, false, {}})};
    GitOutputWindow* third = GitOutputWindow::show(failed, repository);
    EXPECT_TRUE(saveScreenshots(third, u"git-output-window"_s));
    third->close();
    // Taken before the key press, because the plain pointer to the first window dangles once that
    // window is deleted.
    const QPointer<GitOutputWindow> one(first), two(second);
    QTest::keyClick(first, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(one);
    ASSERT_TRUE(two);
    // The list of open tool windows must still hold the second window after the first has left it.
    EXPECT_TRUE(ToolWindow::open().contains(second));
    second->close();
}

} // namespace
} // namespace quon::test
