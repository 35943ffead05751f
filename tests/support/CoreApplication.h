#pragma once

#include <QCoreApplication>

namespace quon::test {

// The one QCoreApplication of a test program whose code under test settles
// futures through an event loop. Header-only, like guiApplication().
inline QCoreApplication& coreApplication()
{
    static int argc = 1;
    static char name[] = "quondeck-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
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

} // namespace quon::test
