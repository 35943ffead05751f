#include "core/tools/ChildSteering.h"

#include "core/ops/OperationControl.h"
#include "core/tools/Subprocess.h"

#include <csignal>

namespace quon {

ChildSteering::ChildSteering(Subprocess& child, OperationControl* control, std::chrono::milliseconds killAfter)
    : m_child(child), m_control(control), m_killAfter(killAfter)
{
}

void ChildSteering::follow()
{
    if (m_terminated) {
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

} // namespace quon
