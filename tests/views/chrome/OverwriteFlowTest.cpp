/*
 * Runs real copies onto existing files and answers the overwrite questions as a user would, then
 * checks the files on disk. The copy works in the background and waits at a conflict; its question
 * goes through the tab's queue to the presenter, which shows a sheet, and the answer travels back
 * the same way. The test's thread therefore has to keep the event loop turning while a copy runs,
 * which nextSheet() and the QTRY macros do.
 */
#include "core/base/Error.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "model/tab/TabFixture.h"
#include "support/Screenshot.h"
#include "views/chrome/TabDialogs.h"
#include "views/chrome/TabModals.h"
#include "views/ops/OverwriteSheet.h"

#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <utime.h>

using namespace quon;

namespace {

// Seconds since the epoch, as utime takes them. Only the distance to it matters: the rule test
// goes 100 seconds to either side.
constexpr int64_t noon = 1'700'000'000;

// A copy through the real engine meets existing files; the tab's queue and
// presenter show each question over a window and the answer reaches the worker.
class OverwriteFlowTest : public quon::test::TabFixture {
protected:
    OverwriteFlowTest()
    {
        window.show();
        for (const char* name : {"one", "two", "three"}) {
            // The differing contents show afterwards which file won. The questions come in the
            // order of this list.
            sources << dir.write(QStringLiteral("src/%1").arg(QLatin1String(name)), "new contents");
            dir.write(QStringLiteral("dst/%1").arg(QLatin1String(name)), "old");
        }
        TabDialogs::install(modals, tab);
        modals.setActive(true);
    }

    // Starts the copy of all sources under a control that asks through the tab.
    QFuture<void> copyAll()
    {
        // The policy has to be in place before the copy starts. The scope ends when copy() returns
        // its future, so the engine has to pick up the control during that call.
        control->setOverwrites(tab.overwriteQueue().policy(control));
        OperationControl::Scope scope(control);
        return engine.copy(sources, dir.file(QStringLiteral("dst")));
    }

    QByteArray contents(const QString& name) const
    {
        // If the file cannot be opened the result is empty, which matches neither "old" nor "new
        // contents", so the comparison fails.
        QFile file(dir.file(QStringLiteral("dst/") + name));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    OverwriteSheet* shown()
    {
        QCoreApplication::processEvents();
        auto* sheet = qobject_cast<OverwriteSheet*>(modals.shown());
        return sheet && sheet->isVisible() ? sheet : nullptr;
    }

    // Turns the event loop until a sheet is visible, for ten seconds at most. It returns null
    // after that, so callers assert on the result before using it.
    OverwriteSheet* nextSheet()
    {
        (void)QTest::qWaitFor([this] { return shown() != nullptr; }, 10000);
        return shown();
    }

    QStringList sources;
    QMainWindow window;
    AppModel& tab = makeTab(std::nullopt);
    TabModals modals {window};
    FileOperator engine;
    std::shared_ptr<OperationControl> control = std::make_shared<OperationControl>();
};

} // namespace

TEST_F(OverwriteFlowTest, EachAnswerReachesTheWorker)
{
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("one"));
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    // While the worker waits for an answer, the operation's progress names the file in question.
    EXPECT_EQ(control->snapshot().currentItem, QStringLiteral("Waiting on you: one"));
    EXPECT_TRUE(quon::test::saveScreenshots(sheet, QStringLiteral("tab-sheet-overwrite")));
    // Another tab selected meanwhile: the question waits and comes back.
    modals.setActive(false);
    EXPECT_EQ(shown(), nullptr);
    modals.setActive(true);
    sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("one"));
    QTest::keyClick(sheet, Qt::Key_Return); // overwrite "one"

    sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("two"));
    QTest::keyClick(sheet, Qt::Key_S); // skip "two"

    sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->question().conflict.target.name(), QStringLiteral("three"));
    // The two answers before this came by key; this one comes by the sheet's button.
    sheet->button(OverwriteAnswer::overwrite())->click();

    // Waited for with the event loop running, since waitForFinished() would block the thread that
    // has to deliver the answers. The call after it then rethrows any error of the copy.
    QTRY_VERIFY(copy.isFinished());
    copy.waitForFinished();
    EXPECT_EQ(contents(QStringLiteral("one")), "new contents");
    EXPECT_EQ(contents(QStringLiteral("two")), "old");
    EXPECT_EQ(contents(QStringLiteral("three")), "new contents");
    EXPECT_TRUE(tab.overwriteQueue().questions().isEmpty());
}

TEST_F(OverwriteFlowTest, ARuleAnswersTheRestWithoutAsking)
{
    // "two" is older at the target than at the source; "three" is newer there.
    const auto setTime = [](const QString& path, time_t when) {
        const utimbuf times {when, when};
        utime(QFile::encodeName(path).constData(), &times);
    };
    for (const QString& source : sources)
        setTime(source, noon);
    setTime(dir.file(QStringLiteral("dst/two")), noon - 100);
    setTime(dir.file(QStringLiteral("dst/three")), noon + 100);
    // Attached before the copy starts, so no change is missed. Three files conflict, yet only the
    // first is asked about.
    QSignalSpy queueChanges(&tab.overwriteQueue(), &OverwriteQueue::questionsChanged);
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    // The rule overwrites only targets older than their source: "two" at noon - 100 is replaced,
    // "three" at noon + 100 stays.
    QTest::keyClick(sheet, Qt::Key_U);
    QTRY_VERIFY(copy.isFinished());
    copy.waitForFinished();
    EXPECT_EQ(contents(QStringLiteral("one")), "old"); // same time: not older
    EXPECT_EQ(contents(QStringLiteral("two")), "new contents");
    EXPECT_EQ(contents(QStringLiteral("three")), "old");
    EXPECT_EQ(queueChanges.count(), 2); // one question came and went
    QTRY_COMPARE(modals.shown(), nullptr);
}

TEST_F(OverwriteFlowTest, EscapeAbortsAndEndsTheOperationAsStopped)
{
    QFuture<void> copy = copyAll();
    OverwriteSheet* sheet = nextSheet();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    QTRY_VERIFY(copy.isFinished());
    // The future carries the worker's exception and throws it again here, which is how a stopped
    // copy differs from a finished one.
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    EXPECT_TRUE(control->isCancelled());
    EXPECT_EQ(contents(QStringLiteral("one")), "old");
    QTRY_COMPARE(modals.shown(), nullptr);
}

TEST_F(OverwriteFlowTest, ClosingTheTabAbortsTheQuestionShownAndEveryLaterOne)
{
    QFuture<void> copy = copyAll();
    // Waits for the sheet, so that the tab is closed while a question is open.
    ASSERT_NE(nextSheet(), nullptr);
    tab.closeTab();
    QTRY_VERIFY(copy.isFinished());
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    QTRY_COMPARE(modals.shown(), nullptr);

    // A later operation of the closed tab is aborted without a sheet.
    control = std::make_shared<OperationControl>();
    // Runs under a fresh control, so this abort comes from the closed tab's queue and not from the
    // earlier cancellation.
    QFuture<void> later = copyAll();
    QTRY_VERIFY(later.isFinished());
    EXPECT_THROW(later.waitForFinished(), Cancelled);
    EXPECT_EQ(shown(), nullptr);
}
