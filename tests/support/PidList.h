#pragma once

#include <QFile>
#include <QList>
#include <QString>
#include <sys/types.h>

namespace quon::test {

// The process ids a launcher appended to `path` ("echo $$ >> path"), oldest first.
inline QList<pid_t> pidsIn(const QString& path)
{
    QFile file(path);
    QList<pid_t> pids;
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n'))
            if (!line.isEmpty())
                pids.append(pid_t(line.toInt()));
    return pids;
}

} // namespace quon::test
