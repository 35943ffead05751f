/*
 * Turns an operation's snapshot into signals for the child: follow() compares it with what was
 * sent before and signals only a change. readSteered calls it between reads on the reading thread,
 * so no timer is needed. Once a stop went out, later pauses and resumes are ignored.
 */
#include "core/tools/ChildSteering.h"

#include "core/ops/OperationControl.h"
#include "core/tools/Subprocess.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <unistd.h>

namespace quon {

ChildSteering::ChildSteering(Subprocess& child, OperationControl* control, std::chrono::milliseconds killAfter)
    : m_child(child), m_control(control), m_killAfter(killAfter)
{
}

void ChildSteering::follow()
{
    if (m_terminated) {
        // m_killed stays false when the signal fails, so the next call tries again.
        if (!m_killed && Clock::now() - m_terminatedAt > m_killAfter)
            m_killed = m_child.signal(SIGKILL);
        return;
    }
    if (!m_control)
        return;
    const OperationControl::Snapshot state = m_control->snapshot();
    if (state.isCancelled) {
        if (m_suspended)
            m_child.signal(SIGCONT);
        m_child.signal(SIGTERM);
        m_terminated = true;
        m_terminatedAt = Clock::now();
    } else if (state.isPaused != m_suspended) {
        m_child.signal(state.isPaused ? SIGSTOP : SIGCONT);
        m_suspended = state.isPaused;
    }
}

void readSteered(Subprocess& child, ChildSteering& steering, int pollMilliseconds,
    const std::function<void(const char* bytes, qsizetype size)>& take)
{
    char buffer[16384];
    for (;;) {
        pollfd ready {child.output(), POLLIN, 0};
        // A timeout or interrupted poll skips the read but still reaches follow(), so a silent
        // child can be stopped too.
        if (::poll(&ready, 1, pollMilliseconds) > 0) {
            const ssize_t read = ::read(child.output(), buffer, sizeof buffer);
            if (read == 0 || (read < 0 && errno != EINTR && errno != EAGAIN))
                break;
            if (read > 0)
                take(buffer, read);
        }
        steering.follow();
    }
}

} // namespace quon
