/*
 * Callers on other threads hand jobs to a mutex-guarded queue, and one worker thread takes them
 * out and runs them in order. Destruction sets the stop flag, wakes the worker and joins it.
 */
#include "core/base/SerialExecutor.h"

#include <cstdio>
#include <pthread.h>

namespace quon {

// m_thread is declared last in the class, so the mutex, queue and flag exist before loop() uses
// them.
SerialExecutor::SerialExecutor(const char* threadName) : m_thread([this] { loop(); })
{
    // Linux limits thread names to 15 characters.
    char name[16] = {};
    std::snprintf(name, sizeof name, "%s", threadName);
    ::pthread_setname_np(m_thread.native_handle(), name);
}

SerialExecutor::~SerialExecutor()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SerialExecutor::enqueue(std::function<void()> job)
{
    {
        std::lock_guard lock(m_mutex);
        m_queue.push_back(std::move(job));
    }
    m_wake.notify_one();
}

void SerialExecutor::loop()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            // A stop ends the loop only once the queue is empty; until then the remaining jobs
            // still run.
            if (m_queue.empty())
                return;
            job = std::move(m_queue.front());
            m_queue.pop_front();
        }
        // Runs with the mutex released, so a job may enqueue another without deadlocking.
        job();
    }
}

} // namespace quon
