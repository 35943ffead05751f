#include "support/Turns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace quon::bench {

bool turnUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > 60'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace quon::bench
