#pragma once

#include "core/base/Background.h"
#include "core/base/Deliver.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <type_traits>

namespace quon {

namespace detail {

template<typename T, typename F> auto continuationResult()
{
    if constexpr (std::is_invocable_v<F&, QFuture<T>>)
        return std::type_identity<std::invoke_result_t<F&, QFuture<T>>>();
    else if constexpr (std::is_void_v<T>)
        return std::type_identity<std::invoke_result_t<F&>>();
    else
        return std::type_identity<std::invoke_result_t<F&, T>>();
}

} // namespace detail

// The future of `transform` applied to what `future` ends with, run on a pool
// thread once it has ended; needs no event loop. `transform` takes the result,
// or the settled future itself to see its error too; otherwise an error
// passes on untouched. A future cancelled without an error gives a cancelled
// one and runs nothing.
//
// In place of QFuture::then: Qt 6.4 runs a continuation twice when it is
// attached while another thread finishes the future. Here nothing is attached;
// a pool thread waits, its slot lent to the pool meanwhile.
template<typename T, typename F>
auto thenInBackground(QFuture<T> future, F transform)
    -> QFuture<typename decltype(detail::continuationResult<T, F>())::type>
{
    using R = typename decltype(detail::continuationResult<T, F>())::type;
    auto promise = std::make_shared<QPromise<R>>();
    QFuture<R> next = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, future, transform = std::move(transform)]() mutable {
        try {
            const ReleasedPoolSlot released;
            future.waitForFinished();
        } catch (...) { // the error is the transform's or the next future's, below
        }
        if (!endedWithOutcome(future)) {
            promise->future().cancel();
            promise->finish();
            return;
        }
        auto job = [&]() -> R {
            if constexpr (std::is_invocable_v<F&, QFuture<T>>) {
                return transform(future);
            } else if constexpr (std::is_void_v<T>) {
                future.waitForFinished();
                return transform();
            } else {
                return transform(future.result());
            }
        };
        settle(*promise, job);
    });
    return next;
}

} // namespace quon
