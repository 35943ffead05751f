#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QPointer>
#include <utility>

namespace quon {

// Whether `future` ended with a result or an error, not cancelled without one.
template<typename T> bool endedWithOutcome(QFuture<T> future)
{
    if (!future.isCanceled())
        return true;
    try {
        future.waitForFinished(); // rethrows the error that cancelled it, if any
    } catch (...) {
        return true;
    }
    return false;
}

// Hands the settled `future` to `handler` on the receiver's thread, which is
// the caller's, while `receiver` still exists, and drops it once the receiver
// is gone; called at once when the future has settled already. A future
// cancelled without an error reaches no handler.
//
// A watcher rather than QFuture::then: Qt 6.4 runs a continuation twice when it
// is attached while another thread finishes the future, and the second run
// starts a promise that the first one moved away.
template<typename T, typename Receiver, typename Handler>
void deliver(QFuture<T> future, Receiver* receiver, Handler handler)
{
    if (future.isFinished()) {
        if (endedWithOutcome(future))
            handler(future);
        return;
    }
    // Not the receiver's child: a handler may delete the receiver while the watcher is signalling.
    auto* watcher = new QFutureWatcher<T>;
    QObject::connect(receiver, &QObject::destroyed, watcher, &QObject::deleteLater);
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
        [watcher, receiver = QPointer<Receiver>(receiver), handler = std::move(handler)]() mutable {
            watcher->deleteLater();
            const QFuture<T> settled = watcher->future();
            if (receiver && endedWithOutcome(settled))
                handler(settled);
        });
    watcher->setFuture(future);
}

} // namespace quon
