#pragma once

#include <QPromise>
#include <exception>
#include <type_traits>

namespace quon {

// Runs `job` and settles `promise` with its result or with the exception it
// threw; `result()` of the future then rethrows that very exception.
template<typename T, typename F> void settle(QPromise<T>& promise, F& job)
{
    try {
        if constexpr (std::is_void_v<T>) {
            job();
        } else {
            promise.addResult(job());
        }
    } catch (...) {
        promise.setException(std::current_exception());
    }
    promise.finish();
}

} // namespace quon
