#pragma once

#include <QFuture>
#include <stdexcept>

namespace quon::test {

// The error of type `Error` that `future` ends with; throws when it ends any other way.
template<typename Error, typename T> Error failureOf(QFuture<T> future)
{
    try {
        future.waitForFinished();
    } catch (const Error& error) {
        return error;
    }
    throw std::runtime_error("the future did not fail as expected");
}

} // namespace quon::test
