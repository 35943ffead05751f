#pragma once

#include <QtGlobal>
#include <chrono>
#include <functional>

namespace quon {

class OperationControl;
class Subprocess;

// Carries an operation's pause, resume and stop to a child's process group:
// pause is SIGSTOP, resume SIGCONT; a stop sends SIGCONT (a stopped process
// acts on SIGTERM only once it runs again), SIGTERM, and SIGKILL once
// `killAfter` has passed. The caller asks follow() each time it polls.
class ChildSteering {
public:
    ChildSteering(Subprocess& child, OperationControl* control, std::chrono::milliseconds killAfter);

    void follow();
    // The operation was stopped and the child was told to end.
    bool stopped() const { return m_terminated; }

private:
    using Clock = std::chrono::steady_clock;

    Subprocess& m_child;
    OperationControl* m_control;
    std::chrono::milliseconds m_killAfter;
    bool m_suspended = false;
    bool m_killed = false;
    bool m_terminated = false;
    Clock::time_point m_terminatedAt {}; // when m_terminated
};

// Reads the child's output until it closes, handing each piece to `take`,
// and follows `steering` after each read and at least every `pollMilliseconds`.
void readSteered(Subprocess& child, ChildSteering& steering, int pollMilliseconds,
    const std::function<void(const char* bytes, qsizetype size)>& take);

} // namespace quon
