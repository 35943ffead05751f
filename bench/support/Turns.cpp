#include "support/Turns.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace quon::bench {

// Sleeps between events rather than spinning, so the waiting thread takes no
// processor from the workers being measured.
bool turnUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    QTimer tick; // wakes the loop for conditions that no event announces
    tick.start(1);
    while (!done()) {
        if (clock.elapsed() > 60'000)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

} // namespace quon::bench
