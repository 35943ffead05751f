#pragma once

#include "core/base/Settle.h"

#include <QFuture>
#include <QThreadPool>
#include <memory>
#include <type_traits>

namespace quon {

// Runs `job` on a pool of background threads, the shared one unless another is
// given. Unlike QtConcurrent::run, the future rethrows the job's own exception,
// not a QUnhandledException.
template<typename F>
auto inBackground(F job, QThreadPool* pool = QThreadPool::globalInstance()) -> QFuture<std::invoke_result_t<F>>
{
    using T = std::invoke_result_t<F>;
    auto promise = std::make_shared<QPromise<T>>();
    QFuture<T> future = promise->future();
    promise->start();
    pool->start([promise, job = std::move(job)]() mutable { settle(*promise, job); });
    return future;
}

// Destroys `value` on a pool thread: freeing a large structure would hold the caller.
template<typename T> void releaseInBackground(T value, QThreadPool* pool = QThreadPool::globalInstance())
{
    auto* held = new T(std::move(value));
    pool->start([held] { delete held; });
}

// Lends the shared pool one more worker while a pool thread blocks, so nested
// waits never use up every worker and stall.
class ReleasedPoolSlot {
public:
    ReleasedPoolSlot() { QThreadPool::globalInstance()->releaseThread(); }
    ~ReleasedPoolSlot() { QThreadPool::globalInstance()->reserveThread(); }
    ReleasedPoolSlot(const ReleasedPoolSlot&) = delete;
    ReleasedPoolSlot& operator=(const ReleasedPoolSlot&) = delete;
};

// Waits for `future` on a pool thread, its slot lent to the pool meanwhile.
template<typename T> T awaitOnPool(QFuture<T> future)
{
    {
        const ReleasedPoolSlot released;
        future.waitForFinished();
    }
    if constexpr (!std::is_void_v<T>)
        return future.result();
}

} // namespace quon
