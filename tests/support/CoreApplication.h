#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <functional>

namespace quon::test {

// The one QCoreApplication of a test program whose code under test settles
// futures through an event loop. Header-only, like guiApplication().
inline QCoreApplication& coreApplication()
{
    static int argc = 1;
    static char name[] = "quondeck-test";
    static char* argv[] = {name, nullptr};
    // A program that made its GUI application first keeps that one.
    static QCoreApplication* app
        = QCoreApplication::instance() ? QCoreApplication::instance() : new QCoreApplication(argc, argv);
    return *app;
}

// Turns the calling thread's event loop until `future` is settled.
template<typename Future> Future& settled(Future& future)
{
    coreApplication();
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future;
}

// Turns the calling thread's event loop until `condition` holds or `limit`
// has passed; whether it held.
inline bool turnedUntil(
    const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(10000))
{
    coreApplication();
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limit.count())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Turns the calling thread's event loop for `span`, for answers that must not come.
inline void turnFor(std::chrono::milliseconds span)
{
    turnedUntil([] { return false; }, span);
}

} // namespace quon::test
