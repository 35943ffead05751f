#pragma once

#include "core/base/UniqueFd.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quon {

class ErrorOutputTail;
class Subprocess;

// One thread beside a child: drains its error output to the end (an undrained
// pipe stalls ssh), reaps it the moment it exits, and carries out a stop
// request: SIGTERM to its group at once, SIGKILL two seconds later. No other
// thread ever closes a descriptor for this, so a read or write blocked on the
// child's pipes ends by end of file or EPIPE, never on a reused descriptor.
class ChildWatcher {
public:
    // Throws SpawnError when the child cannot be watched.
    ChildWatcher(Subprocess& process, ErrorOutputTail& errors);
    // Stops the child and waits until it is reaped.
    ~ChildWatcher();
    ChildWatcher(const ChildWatcher&) = delete;
    ChildWatcher& operator=(const ChildWatcher&) = delete;

    // Starts stopping the child; from any thread, idempotent.
    void terminate();
    // Whether the child has not exited yet.
    bool isRunning() const;
    // Waits until the child is reaped and its error output has ended, or the time is up.
    bool waitUntilFinished(std::chrono::milliseconds limit);

private:
    void run();
    void wake();

    Subprocess& m_process;
    ErrorOutputTail& m_errors;
    UniqueFd m_pidfd; // readable once the child has exited
    UniqueFd m_wakeup; // an eventfd: a stop was asked for
    std::atomic<bool> m_terminating {false};
    std::atomic<bool> m_leaving {false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    bool m_finished = false;
    std::thread m_thread;
};

} // namespace quon
