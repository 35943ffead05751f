#include "core/base/LowPriority.h"

#include <QThread>
#include <algorithm>
#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

namespace quon {

QThreadPool& lowPriorityPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setObjectName(QStringLiteral("quondeck.lowpriority"));
        // One core is left for the main thread.
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        return made;
    }();
    return *pool;
}

void lowerThreadPriority()
{
    // Linux keeps a nice value per thread, and a new thread starts with its maker's.
    // A program started at a lower priority still is never raised.
    thread_local const bool lowered = [] {
        errno = 0;
        const int now = ::getpriority(PRIO_PROCESS, ::gettid());
        return (errno == 0 && now >= lowPriorityNice) || ::setpriority(PRIO_PROCESS, ::gettid(), lowPriorityNice) == 0;
    }();
    (void)lowered;
}

} // namespace quon
