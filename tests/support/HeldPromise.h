#pragma once

#include <QFuture>
#include <QPromise>
#include <exception>
#include <memory>
#include <utility>

namespace quon::test {

// A future the test settles by hand: a value, or an error thrown to the one awaiting it.
template<typename T> struct Held {
    std::shared_ptr<QPromise<T>> promise = std::make_shared<QPromise<T>>();
    QFuture<T> future;
    Held()
    {
        future = promise->future();
        promise->start();
    }
    void answer(T value) const
    {
        promise->addResult(std::move(value));
        promise->finish();
    }
    template<typename Error> void fail(const Error& error) const
    {
        promise->setException(std::make_exception_ptr(error));
        promise->finish();
    }
};

} // namespace quon::test
