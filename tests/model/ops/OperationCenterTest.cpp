/*
 * Tests the center that tracks running operations, and the record it keeps for each, on time that
 * the tests set. In the fixture, advance() runs due wake-ups on the spot, and spies count how
 * often the window is wanted or dismissed. Progress is reported to an operation's control and
 * reaches its record with the next refresh, which is where snapshot, rate and remaining time are
 * read. The later tests leave the center out and call refresh() themselves with chosen times. Only
 * the measuring test waits for real background work.
 */
#include "model/ops/OperationCenter.h"
#include "ManualClock.h"
#include "support/TempDir.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace quon {
namespace {

using Instant = RunningOperation::Instant;

// The order of the members matters: they are built from top to bottom and destroyed in reverse, so
// the clock outlives the center that uses it, and the center outlives its spies.
class OperationCenterTest : public ::testing::Test {
protected:
    test::ManualClock clock;
    OperationCenter center {clock};
    QSignalSpy wanted {&center, &OperationCenter::windowWanted};
    QSignalSpy dismissed {&center, &OperationCenter::windowDismissed};
};

TEST_F(OperationCenterTest, AnOperationEndingWithinTheDelayNeverAsksForTheWindow)
{
    const auto quick = center.start(QStringLiteral("Copy"), {});
    EXPECT_TRUE(center.isRefreshing());
    // One millisecond short of the 0.4 s delay. The second advance passes that moment, when a
    // wake-up left over from the finished operation must not ask for the window.
    clock.advance(399ms);
    center.finish(quick);
    clock.advance(1s);
    EXPECT_EQ(wanted.count(), 0);
    // The dismissal comes when the list empties, even though the window was never asked for.
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(center.isRefreshing());
    EXPECT_TRUE(center.running().isEmpty());
}

// Each operation has its own delay: the first starts at 0 and asks at 0.4 s, the second starts at
// 0.2 s and asks at 0.6 s.
TEST_F(OperationCenterTest, OverlappingOperationsKeepTheWindowUntilTheLastEnds)
{
    const auto first = center.start(QStringLiteral("Copy"), QStringLiteral("/b"));
    clock.advance(200ms);
    const auto second = center.start(QStringLiteral("Move"), QStringLiteral("/c"));
    clock.advance(200ms);
    EXPECT_EQ(wanted.count(), 1); // the first has run 0.4 s
    clock.advance(200ms);
    EXPECT_EQ(wanted.count(), 2); // and each operation that outlives its delay asks again
    center.finish(first);
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_TRUE(center.isRefreshing());
    EXPECT_EQ(center.running(), QList {second});
    center.finish(second);
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_FALSE(center.isRefreshing());

    // A new start after the list emptied refreshes again.
    const auto third = center.start(QStringLiteral("Copy"), {});
    third->control()->report(QStringLiteral("a"), 1, 10);
    // One tick is enough to bring the 10 bytes into the record, but only if the ticks started
    // again after the list had been empty.
    clock.advance(200ms);
    EXPECT_EQ(third->snapshot().bytesDone, 10);
    center.finish(third);
}

TEST_F(OperationCenterTest, FinishingAnUnknownRecordChangesNothing)
{
    const auto running = center.start(QStringLiteral("Copy"), {});
    // It has the same title as the running operation, so finish() has to tell records apart by
    // identity and not by their text.
    const auto stranger = std::make_shared<RunningOperation>(QStringLiteral("Copy"), QString());
    center.finish(stranger);
    EXPECT_EQ(center.running(), QList {running});
    EXPECT_TRUE(center.isRefreshing());
    EXPECT_EQ(dismissed.count(), 0);
    center.finish(running);
}

TEST_F(OperationCenterTest, TicksCopyTheControlIntoTheRecordAndNotifyOnlyOnChange)
{
    const auto operation = center.start(QStringLiteral("Copy"), {});
    QSignalSpy changed(operation.get(), &RunningOperation::snapshotChanged);
    operation->control()->report(QStringLiteral("big.iso"), 0, 4096);
    clock.advance(200ms);
    EXPECT_EQ(operation->snapshot().currentItem, QStringLiteral("big.iso"));
    EXPECT_EQ(changed.count(), 1);
    clock.advance(600ms); // three more ticks, nothing moved
    EXPECT_EQ(changed.count(), 1);
    center.finish(operation);
}

TEST_F(OperationCenterTest, MeasuringCountsTheSourcesInTheBackground)
{
    test::TempDir dir;
    dir.write(QStringLiteral("tree/a"), QByteArray(100, 'a'));
    dir.write(QStringLiteral("tree/sub/b"), QByteArray(23, 'b'));
    const auto measured = center.start(QStringLiteral("Copy"), {}, {dir.file(QStringLiteral("tree"))});
    const auto unmeasured = center.start(QStringLiteral("Copy"), {});
    // The count runs outside the manual clock, so this keeps the event loop going until the total
    // arrives or the wait times out.
    QTRY_VERIFY(measured->control()->snapshot().totalFiles.has_value());
    EXPECT_EQ(measured->control()->snapshot().totalFiles, 2);
    // 100 bytes in a and 23 in sub/b, so folders are walked to the bottom.
    EXPECT_EQ(measured->control()->snapshot().totalBytes, 123);
    // Started without sources, so there was nothing to measure and the total stays unset.
    EXPECT_FALSE(unmeasured->control()->snapshot().totalBytes.has_value());
    center.finish(measured);
    center.finish(unmeasured);
}

// Instant is itself a duration, so a time is simply the seconds since zero.
Instant at(double seconds)
{
    return std::chrono::duration_cast<Instant>(std::chrono::duration<double>(seconds));
}

// Steady progress of `perSecond` bytes, refreshed every 0.2 s from `from` to `to`.
void run(RunningOperation& operation, double from, double to, int64_t perSecond)
{
    // Counting whole ticks keeps the steps exact where adding 0.2 again and again would drift.
    // Both ends are included: 0.2 to 1.0 gives ticks 1 to 5. The bytes are totals since time zero,
    // so a later call continues where an earlier one stopped.
    for (int tick = int(std::lround(from * 5)); tick <= int(std::lround(to * 5)); ++tick) {
        operation.control()->report(std::nullopt, 0, perSecond * tick / 5);
        operation.refresh(at(tick / 5.0));
    }
}

TEST(RunningOperationTest, RateAppearsAfterOneSecondAndAveragesTheLastFive)
{
    RunningOperation operation(QStringLiteral("Copy"), {});
    run(operation, 0.2, 1.0, 10'000'000);
    EXPECT_EQ(operation.rate(), std::nullopt); // samples span 0.8 s
    // Now the samples reach from 0.2 s to 1.2 s, a full second: 12,000,000 less 2,000,000 bytes
    // over 1 s.
    run(operation, 1.2, 1.2, 10'000'000);
    EXPECT_DOUBLE_EQ(*operation.rate(), 10'000'000);
    run(operation, 1.4, 30, 10'000'000);
    EXPECT_DOUBLE_EQ(*operation.rate(), 10'000'000);
}

TEST(RunningOperationTest, ASampleExactlyFiveSecondsOldStillCounts)
{
    RunningOperation operation(QStringLiteral("Copy"), {});
    run(operation, 0, 6, 10'000'000); // then it stalls at 60,000,000 bytes
    // Ticks 31 to 54 are 6.2 s to 10.8 s. Refreshing without a report still adds samples, all at
    // 60,000,000 bytes.
    for (int tick = 31; tick <= 54; ++tick)
        operation.refresh(at(tick / 5.0));
    // At 10.8 s the sample of 5.8 s (58,000,000 bytes) is exactly 5 s old.
    EXPECT_DOUBLE_EQ(*operation.rate(), 2'000'000.0 / 5);
    // The sample of 5.8 s is now too old. The oldest left is that of 6.0 s, already at 60,000,000
    // bytes, so the rate falls to zero.
    operation.refresh(at(11.0));
    EXPECT_DOUBLE_EQ(*operation.rate(), 0);
    EXPECT_EQ(operation.remaining(), std::nullopt); // no total, and no speed either
}

TEST(RunningOperationTest, PauseDropsTheRateUntilASecondAfterResuming)
{
    RunningOperation operation(QStringLiteral("Copy"), {});
    operation.control()->setTotals(1, 100'000'000);
    run(operation, 0, 2, 10'000'000);
    ASSERT_TRUE(operation.remaining().has_value());
    // 20,000,000 of 100,000,000 bytes are done, and the other 80,000,000 take 8 s at 10,000,000 a
    // second.
    EXPECT_DOUBLE_EQ(*operation.remaining(), 8.0);

    operation.control()->pause();
    operation.refresh(at(2.2));
    EXPECT_TRUE(operation.snapshot().isPaused);
    EXPECT_EQ(operation.rate(), std::nullopt);
    EXPECT_EQ(operation.remaining(), std::nullopt);

    operation.control()->resume();
    // Samples from before the pause must not count, or a rate would show at once. From 3.0 s to
    // 3.8 s is only 0.8 s; the sample at 4.0 s completes the second.
    run(operation, 3, 3.8, 10'000'000);
    EXPECT_EQ(operation.rate(), std::nullopt);
    run(operation, 4, 4, 10'000'000);
    EXPECT_DOUBLE_EQ(*operation.rate(), 10'000'000);
}

TEST(RunningOperationTest, RemainingNeedsAByteTotalAndAPositiveRate)
{
    struct Case {
        const char* what;
        std::optional<int64_t> total;
        int64_t doneAfterTwoSeconds;
        std::optional<double> remaining;
    };
    // Half way means 2000 bytes in 2 s, so 1000 a second and 2 s for the 2000 left. Past the total
    // the same sum would give -1 s, which is held at zero. A rate of zero or below gives no
    // answer.
    const Case cases[] = {
        {"no total", std::nullopt, 2000, std::nullopt},
        {"standing still", 10'000, 0, std::nullopt},
        {"going backwards", 10'000, -2000, std::nullopt},
        {"half way", 4000, 2000, 2.0},
        {"past the total", 1000, 2000, 0.0},
    };
    for (const Case& c : cases) {
        RunningOperation operation(QStringLiteral("Copy"), {});
        if (c.total)
            operation.control()->setTotals(1, *c.total);
        // The first sample, at zero bytes, is what the one at 2 s is measured against.
        operation.refresh(at(0));
        operation.control()->report(std::nullopt, 0, c.doneAfterTwoSeconds);
        operation.refresh(at(2));
        EXPECT_EQ(operation.remaining(), c.remaining) << c.what;
    }
}

} // namespace
} // namespace quon
