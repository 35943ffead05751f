#pragma once

#include "core/base/Then.h"

#include <QFuture>
#include <exception>
#include <optional>
#include <type_traits>

namespace quon {

// How a piece of work ended, as a value: its result or the exception it threw.
// A coroutine awaits this instead of the work itself, so no exception has to
// cross a co_await.
template<typename T> struct Outcome {
    std::optional<T> value;
    std::exception_ptr failure;
    bool succeeded() const { return !failure; }
};

template<> struct Outcome<void> {
    std::exception_ptr failure;
    bool succeeded() const { return !failure; }
};

// The outcome of calling `job` here and now.
template<typename F> auto outcomeOfCall(F job) -> Outcome<std::invoke_result_t<F>>
{
    Outcome<std::invoke_result_t<F>> outcome;
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<F>>)
            job();
        else
            outcome.value = job();
    } catch (...) {
        outcome.failure = std::current_exception();
    }
    return outcome;
}

// The outcome of `future`, settled on a pool thread once the work has ended.
template<typename T> QFuture<Outcome<T>> outcomeOf(QFuture<T> future)
{
    return thenInBackground(future, [](QFuture<T> done) {
        return outcomeOfCall([&done]() -> T {
            if constexpr (std::is_void_v<T>)
                done.waitForFinished();
            else
                return done.result();
        });
    });
}

// Whether `failure` is a stop by the user (quon::Cancelled).
bool isCancellation(const std::exception_ptr& failure);

} // namespace quon
