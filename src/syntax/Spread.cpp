/*
 * Hands out task numbers from one shared counter to the calling thread and its helpers until the
 * numbers run out or a shared stop flag is set. Helpers read the flag alone; the calling thread
 * also asks the caller's test and sets the flag for them.
 */
#include "syntax/Spread.h"

#include <atomic>
#include <chrono>
#include <future>
#include <system_error>
#include <vector>

namespace quon {

bool spread(int count, int threads, const IsCancelled& isCancelled, const SpreadTask& task)
{
    std::atomic<bool> stop = false;
    std::atomic<int> next = 0;
    const IsCancelled callerCancelled = [&] {
        if (stop.load(std::memory_order_relaxed))
            return true;
        if (!isCancelled())
            return false;
        stop = true;
        return true;
    };
    const IsCancelled helperCancelled = [&] { return stop.load(std::memory_order_relaxed); };
    const auto drain = [&](int slot, const IsCancelled& cancelled) {
        // The stop test comes before `next++`, so a stopped thread takes no number. With a count
        // of 3 and two threads, `next` ends at 5, as each thread draws one number past the end.
        for (int index = 0; !cancelled() && (index = next++) < count;)
            task(index, slot, cancelled);
    };
    std::vector<std::future<void>> helpers;
    for (int slot = 1; slot < std::min(threads, count); ++slot) {
        try {
            helpers.push_back(std::async(std::launch::async, drain, slot, std::cref(helperCancelled)));
        } catch (const std::system_error&) {
            break; // no more threads to be had: the ones running take the rest
        }
    }
    drain(0, callerCancelled);
    // The caller's test keeps being asked while the others finish.
    for (std::future<void>& helper : helpers) {
        while (helper.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            callerCancelled();
    }
    return !stop;
}

} // namespace quon
