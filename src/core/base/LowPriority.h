#pragma once

#include "core/base/Background.h"

#include <QThreadPool>
#include <utility>

namespace quon {

// The pool for long work that nobody waits on keystroke by keystroke, such as
// colouring a long text again. Its threads run at a low priority, and so do the
// threads its work starts: a key typed meanwhile is handled at once instead of
// waiting for its turn behind them. It has a thread fewer than the cores the
// process may use.
QThreadPool& lowPriorityPool();

// The nice value of that work: the window's thread gets about nine parts of a
// shared core to its one, while the work still moves on beside busy programs of
// normal priority (at the lowest, 19, it would all but stop there).
constexpr int lowPriorityNice = 10;

// Gives the calling thread, and the threads it starts from now on, the low priority.
void lowerThreadPriority();

// Runs `job` on the low-priority pool, as inBackground does on the shared one.
template<typename F> auto atLowPriority(F job)
{
    return inBackground(
        [job = std::move(job)]() mutable {
            lowerThreadPriority();
            return job();
        },
        &lowPriorityPool());
}

} // namespace quon
