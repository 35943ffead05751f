#include "core/base/LowPriority.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

int ownNice()
{
    return ::getpriority(PRIO_PROCESS, ::gettid());
}

// The helper threads a job starts (as colouring does) yield to the main thread as the job does.
TEST(LowPriority, AJobAndTheThreadsItStartsRunAtALowPriorityAndTheCallerKeepsItsOwn)
{
    const int before = ownNice();
    const auto [job, helper] = quon::atLowPriority([] {
        int started = 0;
        std::thread([&] { started = ownNice(); }).join();
        return std::pair {ownNice(), started};
    }).result();
    // A process started at a lower priority stays there.
    EXPECT_EQ(job, std::max(before, quon::lowPriorityNice));
    EXPECT_EQ(helper, job);
    EXPECT_EQ(ownNice(), before);
}

} // namespace
