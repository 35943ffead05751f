/*
 * Makes the drivers' thread pool on first use, capped at 64 threads, and never destroys it.
 */
#include "core/sql/SQLPool.h"

#include <QThreadPool>

namespace quon {

QThreadPool& sqlPool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        made->setObjectName(QStringLiteral("quondeck.sql"));
        made->setMaxThreadCount(64);
        return made;
    }();
    return *pool;
}

} // namespace quon
