/*
 * Checks that jobs run in order on one thread, that a result or an exception comes back through
 * the job's future, and that queued work is done before the executor is gone.
 */
#include "core/base/SerialExecutor.h"
#include "core/base/Error.h"

#include <atomic>
#include <gtest/gtest.h>
#include <vector>

TEST(SerialExecutor, RunsJobsInOrderOnOneThread)
{
    quon::SerialExecutor executor("quon-test");
    // `order` and `seen` have no lock: the jobs share one thread, and the test reads `order` only
    // after every future has given its result.
    std::vector<int> order;
    std::thread::id seen;
    QList<QFuture<int>> futures;
    for (int i = 0; i < 100; ++i)
        futures.append(executor.run([&, i] {
            EXPECT_TRUE(executor.isCurrent());
            if (i == 0)
                seen = std::this_thread::get_id();
            EXPECT_EQ(std::this_thread::get_id(), seen);
            order.push_back(i);
            return i * 2;
        }));
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(futures[i].result(), i * 2);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    EXPECT_FALSE(executor.isCurrent());
}

TEST(SerialExecutor, CarriesExceptionsToTheFuture)
{
    quon::SerialExecutor executor("quon-test");
    auto failing = executor.run([]() -> int { throw quon::Cancelled(); });
    EXPECT_THROW(failing.waitForFinished(), quon::Cancelled);
    // The executor goes on after a failed job.
    EXPECT_EQ(executor.run([] { return 7; }).result(), 7);
}

TEST(SerialExecutor, FinishesQueuedWorkBeforeDestruction)
{
    std::atomic<int> done = 0;
    {
        // Leaving this scope destroys the executor while jobs may still be queued. `done` is
        // declared outside it, so it outlives them.
        quon::SerialExecutor executor("quon-test");
        for (int i = 0; i < 50; ++i)
            executor.run([&] { ++done; });
    }
    EXPECT_EQ(done, 50);
}
