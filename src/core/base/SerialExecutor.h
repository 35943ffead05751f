#pragma once

#include "core/base/Settle.h"

#include <QFuture>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quon {

// One thread and one queue: the home of an actor (FileOperator, DirectorySizeCache,
// ArchiveCache). State owned by the actor is touched only from jobs run here, one
// at a time, in the order they were enqueued. Each job runs to its end before the
// next starts, so an actor whose jobs wait on a slow peer lives elsewhere: a
// database session runs coroutines on a thread of its own.
class SerialExecutor {
public:
    explicit SerialExecutor(const char* threadName);
    ~SerialExecutor(); // runs what is queued, then joins
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // Enqueues `job`; the future carries its result or the exception it threw.
    template<typename F> auto run(F job) -> QFuture<std::invoke_result_t<F>>
    {
        using T = std::invoke_result_t<F>;
        auto promise = std::make_shared<QPromise<T>>();
        QFuture<T> future = promise->future();
        promise->start();
        enqueue([promise, job = std::move(job)]() mutable { settle(*promise, job); });
        return future;
    }

    // True on the executor's own thread.
    bool isCurrent() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    void enqueue(std::function<void()> job);
    void loop();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_queue;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace quon
