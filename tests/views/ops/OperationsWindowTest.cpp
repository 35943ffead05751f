/*
 * Checks the window of running operations, from the delay before it appears to the wording of each
 * row. A test starts an operation at an OperationCenter, reports, pauses or stops through the
 * operation's control, and reads the effect from the widgets. The fixture's center runs on a
 * manual clock, so delays and row updates come only when a test advances it. The last two tests
 * use a center on the real clock instead, first with a simulated copy on a thread and then with a
 * copy of a real file.
 */
#include "views/ops/OperationsWindow.h"
#include "core/base/Error.h"
#include "core/ops/FileOperator.h"
#include "model/ops/ManualClock.h"
#include "model/ops/OperationCenter.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "views/ops/OperationRow.h"
#include "views/ops/OperationsView.h"
#include "widgets/ElidedLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <atomic>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <thread>

using namespace std::chrono_literals;

namespace quon {
namespace {

// Hidden windows are found too, so an empty list means that no window exists, not merely that none
// is shown.
QList<OperationsWindow*> operationsWindows()
{
    QList<OperationsWindow*> found;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* window = qobject_cast<OperationsWindow*>(widget))
            found.append(window);
    return found;
}

// Searches the row at any depth, so the tests do not depend on how its layout is nested.
QStringList labelTexts(QWidget* row)
{
    QStringList texts;
    for (QLabel* label : row->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QStringList lineTexts(QWidget* row)
{
    QStringList texts;
    for (ElidedLabel* line : row->findChildren<ElidedLabel*>())
        texts << line->text();
    return texts;
}

// Relies on the order of the tool buttons in the row: pause first, stop second. A new button ahead
// of them would make both helpers return the wrong one.
QToolButton* pauseButton(OperationRow* row)
{
    return row->findChildren<QToolButton*>().at(0);
}

QToolButton* stopButton(OperationRow* row)
{
    return row->findChildren<QToolButton*>().at(1);
}

// What `read` gives while paused. A worker finishes the step under way when
// the pause comes and only then waits, so the value may still grow once, by
// at most `step`, however late that worker gets a processor.
int64_t heldWithinOneStep(const std::function<int64_t()>& read, int64_t step)
{
    const int64_t atPause = read();
    // Long enough for a worker that ignores the pause to give itself away: the simulated copy
    // takes a step about every 5 ms, so it would go some 60 steps further and not one.
    QTest::qWait(300);
    const int64_t held = read();
    EXPECT_GE(held, atPause);
    EXPECT_LE(held - atPause, step);
    return held;
}

class OperationsWindowTest : public ::testing::Test {
protected:
    // Shown at a known place, since the operations window is positioned relative to this one.
    OperationsWindowTest()
    {
        mainWindow.setGeometry(100, 100, 1000, 700);
        mainWindow.show();
    }

    // The order of these members matters. The center keeps using the clock and must be destroyed
    // before it, and the main window goes first of all, with the operations windows that are its
    // children.
    test::ManualClock clock;
    OperationCenter center {clock};
    QMainWindow mainWindow;
};

TEST_F(OperationsWindowTest, AppearsOnlyForAnOperationStillRunningAfterTheDelay)
{
    // The center serves as the owner too, so the following lasts as long as the center does. The
    // main window is asked for through the function and not stored here.
    OperationsWindow::follow(center, &center, [this] { return &mainWindow; });
    const auto quick = center.start(QStringLiteral("Copy"), {});
    clock.advance(300ms);
    center.finish(quick);
    clock.advance(1s);
    EXPECT_TRUE(operationsWindows().isEmpty()); // never even made

    const auto slow = center.start(QStringLiteral("Copy"), {});
    // One millisecond short of the delay, so that together with the next step the limit of 400 ms
    // is pinned down exactly.
    clock.advance(399ms);
    EXPECT_TRUE(operationsWindows().isEmpty());
    clock.advance(1ms);
    ASSERT_EQ(operationsWindows().size(), 1);
    OperationsWindow* window = operationsWindows().first();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &mainWindow);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Operations"));
    // The window must not take the keyboard from the main window when it appears, neither on
    // showing nor later.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating));

    center.finish(slow);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(operationsWindows(), QList {window}); // kept for the next time
}

TEST_F(OperationsWindowTest, TheWindowGoesWithItsOwnerAndNothingFollowsTheCenterAfterIt)
{
    // An owner apart from the center, so that it can go while the center lives on.
    auto owner = std::make_unique<QObject>();
    OperationsWindow::follow(center, owner.get(), [this] { return &mainWindow; });
    const auto first = center.start(QStringLiteral("Copy"), {});
    clock.advance(400ms);
    ASSERT_EQ(operationsWindows().size(), 1);
    center.finish(first); // hidden and kept, off the main window

    // The window must be gone when reset() returns, as no event loop runs before the check.
    owner.reset();
    EXPECT_TRUE(operationsWindows().isEmpty());
    // A new operation past its delay shows that the center no longer reaches anything that would
    // make a window.
    const auto second = center.start(QStringLiteral("Copy"), {});
    clock.advance(400ms);
    EXPECT_TRUE(operationsWindows().isEmpty());
    center.finish(second);
}

TEST_F(OperationsWindowTest, SitsCentredNearTheMainWindowsBottomAndStaysWhereTheUserPutsIt)
{
    // Made directly and not through follow, so present() shows it without any delay.
    OperationsWindow window(center, [this] { return &mainWindow; });
    const auto operation = center.start(QStringLiteral("Copy"), {});
    window.present();
    const QRect main = mainWindow.frameGeometry();
    const QRect own = window.frameGeometry();
    EXPECT_EQ(own.center().x(), main.center().x());
    // The lower edge lies 48 pixels above that of the main window: with a frame from y 100 to 800
    // it is at 752. The sum is used because QRect::bottom() is one less than y plus height.
    EXPECT_EQ(own.y() + own.height(), main.y() + main.height() - 48);

    window.move(20, 30); // dragged away
    window.present();
    EXPECT_EQ(window.pos(), QPoint(20, 30));

    window.dismiss();
    window.present(); // shown again after hiding: placed again
    EXPECT_EQ(window.frameGeometry().center().x(), main.center().x());

    QMainWindow other;
    other.setGeometry(300, 50, 800, 500);
    other.show();
    OperationsWindow moving(center, [&other] { return &other; });
    // Puts the window under the old main window by hand. The flags are passed along because
    // setParent without them resets them, and the window would become an ordinary child widget.
    moving.setParent(&mainWindow, moving.windowFlags());
    moving.present(); // the main window changed: it moves over
    EXPECT_EQ(moving.parentWidget(), &other);
    EXPECT_EQ(moving.frameGeometry().center().x(), other.frameGeometry().center().x());
    center.finish(operation);
}

TEST_F(OperationsWindowTest, ListHeightFollowsTheRowsUpToALimitWithDividersBetween)
{
    OperationsView view(center);
    EXPECT_EQ(view.sizeHint(), QSize(560, 96));
    QList<std::shared_ptr<RunningOperation>> operations;
    operations << center.start(QStringLiteral("Copy"), {});
    // A single row does not raise the height above that of the empty list, so 96 is the lower
    // limit.
    EXPECT_EQ(view.sizeHint().height(), 96);
    EXPECT_TRUE(view.widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly).isEmpty());
    for (int i = 0; i < 4; ++i)
        operations << center.start(QStringLiteral("Copy %1").arg(i), {});
    // Five rows reach the upper limit of 400.
    EXPECT_EQ(view.sizeHint().height(), 400);
    ASSERT_EQ(view.rows().size(), 5);
    EXPECT_EQ(view.rows()[4]->operation(), operations[4]);
    int dividers = 0;
    // Labels are frames as well, so only horizontal lines are counted, and only direct children,
    // which leaves out what lies inside the rows.
    for (QFrame* frame : view.widget()->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
        dividers += frame->frameShape() == QFrame::HLine;
    // Dividers lie between rows and not after the last: five rows have four.
    EXPECT_EQ(dividers, 4);

    OperationRow* kept = view.rows()[1];
    center.finish(operations[0]);
    EXPECT_EQ(view.rows().first(), kept); // rows of running operations survive
    // The first operation is finished here a second time, so finish must put up with one that is
    // already gone.
    for (const auto& operation : operations)
        center.finish(operation);
    EXPECT_TRUE(view.rows().isEmpty());
}

TEST_F(OperationsWindowTest, ARowShowsStartingUntilTheEngineNamesAnItem)
{
    const auto operation = center.start(QStringLiteral("Copy 3 items"), {});
    OperationRow row(operation);
    EXPECT_TRUE(lineTexts(&row).contains(QStringLiteral("Starting…")));
    EXPECT_EQ(lineTexts(&row).filter(u"→").size(), 0); // no destination, no arrow
    auto* bar = row.findChild<QProgressBar*>();
    // With a maximum of 0 Qt draws a busy bar without a value.
    EXPECT_EQ(bar->maximum(), 0); // indeterminate without totals
    operation->control()->setTotals(4, 400);
    operation->control()->report(QStringLiteral("/a/one"), 1, 100);
    // The row does not follow each report but looks at the control at its next tick, which 200 ms
    // are enough to reach.
    clock.advance(200ms);
    EXPECT_EQ(bar->maximum(), 1000);
    // The bar counts in thousandths: 100 of 400 bytes are 0.25 and so 250. One of four files would
    // give the same, so this does not tell the two apart.
    EXPECT_EQ(bar->value(), 250);
    EXPECT_TRUE(lineTexts(&row).contains(QStringLiteral("/a/one")));
    EXPECT_TRUE(labelTexts(&row).contains(QStringLiteral("1 of 4 files · 100 of 400 bytes")));
    center.finish(operation);
}

// A part shown before it lay in its row flashed up as a window of its own and took the activation.
TEST_F(OperationsWindowTest, ARowShowsNoPartAsAWindowOfItsOwn)
{
    // Counts show events of widgets that are windows at that moment, as a widget without a parent
    // is.
    struct WindowShows : QObject {
        int count = 0;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            const auto* widget = qobject_cast<QWidget*>(watched);
            count += event->type() == QEvent::Show && widget && widget->isWindow();
            // Returning false lets the event go on to its receiver, so the filter only watches.
            return false;
        }
    } shows;
    // A filter on the application sees the events of all objects, including parts that do not
    // exist yet.
    qApp->installEventFilter(&shows);
    const auto operation = center.start(QStringLiteral("Copy"), QStringLiteral("/b"));
    OperationRow row(operation);
    // Taken off before row.show(): the row has no parent here, so it would itself count as a
    // window.
    qApp->removeEventFilter(&shows);
    EXPECT_EQ(shows.count, 0);
    row.show();
    const QList<ElidedLabel*> lines = row.findChildren<ElidedLabel*>();
    // The parts must not have escaped the count by staying hidden, so the destination line has to
    // be visible once the row is.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
        [](const ElidedLabel* line) { return line->isVisible() && line->text() == QStringLiteral("→ /b"); }));
    center.finish(operation);
}

TEST_F(OperationsWindowTest, PauseContinueAndStopReachTheControl)
{
    const auto operation = center.start(QStringLiteral("Copy"), QStringLiteral("/b"));
    OperationRow row(operation);
    QToolButton* pause = pauseButton(&row);
    QToolButton* stop = stopButton(&row);
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause"));
    EXPECT_EQ(pause->focusPolicy(), Qt::NoFocus);

    pause->click();
    EXPECT_TRUE(operation->control()->snapshot().isPaused); // at once
    clock.advance(200ms); // the row follows at the next tick
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Continue"));
    EXPECT_TRUE(labelTexts(&row).contains(QStringLiteral("0 files · 0 bytes · Paused")));

    pause->click();
    EXPECT_FALSE(operation->control()->snapshot().isPaused);
    clock.advance(200ms);
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Pause"));

    // Stopping cannot be undone, and the row stays until the operation is finished. Until then
    // both buttons are disabled, so neither can be clicked again.
    stop->click();
    EXPECT_TRUE(operation->control()->isCancelled());
    clock.advance(200ms);
    EXPECT_TRUE(labelTexts(&row).contains(QStringLiteral("Stopping…")));
    EXPECT_FALSE(pause->isEnabled());
    EXPECT_FALSE(stop->isEnabled());
    center.finish(operation);
}

TEST(OperationTextsTest, StatusLine)
{
    // The expected texts have commas between thousands, which depend on the default locale. It is
    // set back to the system's at the end for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using Snapshot = OperationControl::Snapshot;
    struct Case {
        Snapshot snapshot;
        std::optional<double> rate;
        std::optional<double> remaining;
        const char* expected;
    };
    // After the item's name a snapshot holds the files and bytes done, their totals, and the
    // paused and stopping flags. Totals left at zero drop the "of" part, and a rate loses its
    // fraction: 524288.9 becomes 524,288. Stopping replaces the whole line, even when a rate and a
    // time are given.
    const Case cases[] = {
        {{{}, 3, 1048576}, std::nullopt, std::nullopt, "3 files · 1,048,576 bytes"},
        {{{}, 3, 1048576}, 524288.9, std::nullopt, "3 files · 1,048,576 bytes · 524,288 bytes/s"},
        {{{}, 3, 1048576, 10, 5242880}, 524288, 8,
            "3 of 10 files · 1,048,576 of 5,242,880 bytes · 524,288 bytes/s · a few seconds left"},
        {{{}, 3, 1048576, 10, 5242880, true}, std::nullopt, std::nullopt,
            "3 of 10 files · 1,048,576 of 5,242,880 bytes · Paused"},
        {{{}, 3, 1048576, 10, 5242880, false, true}, 5, 5, "Stopping…"},
        // Only folders and links: no bytes to move, so neither bytes nor a rate.
        {{{}, 55422, 0, 100000, 0}, 0, 30, "55,422 of 100,000 files · about 30 s left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OperationRow::statusText(c.snapshot, c.rate, c.remaining), QString::fromUtf8(c.expected));
    QLocale::setDefault(QLocale::system());
}

TEST(OperationTextsTest, TimeLeft)
{
    // Below 10 there is no number. Up to a minute seconds are rounded to tens, so 29.5 gives 30
    // and 59.6 gives 60. Below an hour minutes are rounded, so 90 is 1.5 and gives 2. From 3600 on
    // minutes are cut off: 7199 is 1 h 59 min 59 s and gives 1 h 59 min.
    const std::pair<double, const char*> cases[] = {
        {0, "a few seconds left"},
        {9.9, "a few seconds left"},
        {10, "about 10 s left"},
        {29.5, "about 30 s left"},
        {59.6, "about 60 s left"},
        {60, "about 1 min left"},
        {90, "about 2 min left"},
        {3599, "about 60 min left"},
        {3600, "about 1 h 0 min left"},
        {3660, "about 1 h 1 min left"},
        {7199, "about 1 h 59 min left"},
    };
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(OperationRow::timeLeft(seconds), QString::fromUtf8(expected)) << seconds;
}

TEST_F(OperationsWindowTest, Screenshot)
{
    OperationsWindow window(center, [this] { return &mainWindow; });
    const auto copying = center.start(QStringLiteral("Copy 3 items"),
        QStringLiteral("/home/ann/Projects/quondeck/build/some/rather/deep/destination/folder"));
    const auto moving = center.start(QStringLiteral("Move report.txt"), {});
    const auto waiting = center.start(QStringLiteral("Copy 12 items"), QStringLiteral("/mnt/backup"));
    copying->control()->setTotals(10, 5242880);
    copying->control()->report(
        QStringLiteral("/home/ann/Projects/quondeck/src/app/ops/OperationsWindow.cpp"), 3, 1048576);
    waiting->control()->report(QStringLiteral("Waiting on you: notes.txt"), 1, 2048);
    // Paused so that the picture shows a row in that state beside a running one.
    moving->control()->pause();
    // Gives the center a series of values to work out a rate from: 104857 bytes every 200 ms,
    // about 524,285 bytes a second.
    for (int i = 0; i < 10; ++i) {
        copying->control()->report(std::nullopt, 3, 1048576 + i * 104857);
        clock.advance(200ms);
    }
    window.present();
    EXPECT_TRUE(test::saveScreenshots(&window, QStringLiteral("operations-window")));
    for (const auto& operation : {copying, moving, waiting})
        center.finish(operation);
}

// A worker copying in steps on its own thread, driven only by its control.
class SimulatedCopy {
public:
    explicit SimulatedCopy(std::shared_ptr<OperationControl> control) : m_control(std::move(control))
    {
        m_control->setTotals(1, total);
        // Started in the constructor's body and not in the member list, so that the counters
        // declared below are set up before the thread writes to them.
        m_thread = std::thread([this] {
            OperationControl::Scope scope(m_control);
            try {
                for (int64_t done = 0; done < total; done += step) {
                    // Waits here while the operation is paused and throws Cancelled once it is
                    // stopped. As it comes before the step, at most the step under way still lands
                    // after a pause.
                    m_control->checkpoint();
                    m_control->report(QStringLiteral("big.iso"), 0, done);
                    m_written = done;
                    std::this_thread::sleep_for(5ms);
                }
            } catch (const Cancelled&) {
                m_stopped = true;
            }
        });
    }
    // Waits for the worker, which ends by itself after some five seconds of steps or at once when
    // stopped. While it is paused this would wait forever, so a test continues or stops it first.
    ~SimulatedCopy() { m_thread.join(); }

    static constexpr int64_t total = int64_t(1) << 30;
    // 1,073,741 bytes, so the loop takes about a thousand steps.
    static constexpr int64_t step = total / 1000;
    // Atomic because the worker writes these while the test reads them from its own thread.
    std::atomic<int64_t> m_written = 0;
    std::atomic<bool> m_stopped = false;

private:
    std::shared_ptr<OperationControl> m_control;
    std::thread m_thread;
};

TEST_F(OperationsWindowTest, ARunningCopyOnTheRealClockCanBePausedResumedAndStopped)
{
    // Without a clock given, the center runs on real time, so the checks below wait with the event
    // loop turning.
    OperationCenter realCenter;
    OperationsWindow::follow(realCenter, &realCenter, [this] { return &mainWindow; });
    QElapsedTimer started;
    started.start();
    const auto operation = realCenter.start(QStringLiteral("Copy big.iso"), QStringLiteral("/b"));
    SimulatedCopy copy(operation->control());
    QTRY_VERIFY(!operationsWindows().isEmpty() && operationsWindows().last()->isVisible());
    EXPECT_GE(started.elapsed(), 400);
    OperationsWindow* window = operationsWindows().last();
    OperationRow* row = window->view()->rows().first();
    // A rate needs at least a second of progress before there is one, as the next check shows.
    QTRY_VERIFY(operation->rate().has_value());
    EXPECT_GE(started.elapsed(), 1000);

    pauseButton(row)->click();
    const int64_t whilePaused = heldWithinOneStep([&] { return copy.m_written.load(); }, SimulatedCopy::step);
    // A paused operation has no rate, not a rate of zero.
    EXPECT_EQ(operation->rate(), std::nullopt);
    pauseButton(row)->click();
    // Beyond the step that may have landed late: the copy goes on.
    QTRY_VERIFY(copy.m_written > whilePaused + SimulatedCopy::step);

    stopButton(row)->click();
    // Set only when the worker caught Cancelled, so a copy that simply ran to its end would not
    // pass.
    QTRY_VERIFY(copy.m_stopped);
    realCenter.finish(operation);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(OperationsWindowTest, ARealOneGibibyteCopyIsControlledFromTheWindow)
{
    test::TempDir dir;
    QFile big(dir.file(QStringLiteral("big.iso")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // Allocated, not a hole: a sparse file would be copied at once.
    ASSERT_EQ(::posix_fallocate(big.handle(), 0, int64_t(1) << 30), 0);
    big.close();
    OperationCenter realCenter;
    OperationsWindow::follow(realCenter, &realCenter, [this] { return &mainWindow; });
    QElapsedTimer started;
    started.start();
    const auto operation = realCenter.start(QStringLiteral("Copy big.iso"), dir.path(), {big.fileName()});
    operation->control()->pause(); // held at its first step until the window lets it go
    dir.mkdir(QStringLiteral("out"));
    FileOperator engine;
    QFuture<void> copy;
    {
        // The copy takes up the control that is current on this thread when it is called. The
        // scope may close right after, while the work goes on in the background.
        OperationControl::Scope scope(operation->control());
        copy = engine.copy({big.fileName()}, dir.file(QStringLiteral("out")));
    }
    QTRY_VERIFY(!operationsWindows().isEmpty() && operationsWindows().last()->isVisible());
    EXPECT_GE(started.elapsed(), 400);
    OperationRow* row = operationsWindows().last()->view()->rows().first();
    // The totals are there although the copy is still held, so counting does not wait for the
    // pause to end.
    QTRY_VERIFY(operation->snapshot().totalBytes == int64_t(1) << 30);
    EXPECT_EQ(pauseButton(row)->toolTip(), QStringLiteral("Continue"));

    pauseButton(row)->click(); // continue
    QTRY_VERIFY(operation->snapshot().bytesDone > 0);
    pauseButton(row)->click(); // pause again
    // Waits until the pause is visible, so that the value read next is already one taken while
    // paused.
    QTRY_VERIFY(operation->snapshot().isPaused);
    // The copier checks for a pause at least every 16 MiB.
    const int64_t held
        = heldWithinOneStep([&] { return operation->control()->snapshot().bytesDone; }, int64_t(16) << 20);
    // The copy must have been caught halfway; if it were complete, the stop below would have
    // nothing left to stop.
    EXPECT_LT(held, int64_t(1) << 30);

    stopButton(row)->click();
    QTRY_VERIFY_WITH_TIMEOUT(copy.isFinished(), 10000);
    // waitForFinished rethrows what ended the work, so a stopped copy can be told from one that
    // finished.
    EXPECT_THROW(copy.waitForFinished(), Cancelled);
    realCenter.finish(operation);
    EXPECT_FALSE(QFileInfo::exists(dir.file(QStringLiteral("out/big.iso")))); // the half copy is removed
}

} // namespace
} // namespace quon
