#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QPointer>
#include <utility>

namespace quon {

// Hands the settled `future` to `handler` on the main thread while `receiver`
// still exists, and drops it once the receiver is gone; called at once when
// the future has settled already. The continuation runs
// in the application's context: Qt 6.4 asserts when a continuation's own
// context object dies before the future ends.
template<typename T, typename Receiver, typename Handler>
void deliver(QFuture<T> future, Receiver* receiver, Handler handler)
{
    future.then(QCoreApplication::instance(),
        [receiver = QPointer<Receiver>(receiver), handler = std::move(handler)](QFuture<T> settled) mutable {
            if (receiver)
                handler(settled);
        });
}

} // namespace quon
