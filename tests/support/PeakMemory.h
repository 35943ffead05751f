#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

namespace quon::test {

// The most memory this process has held so far (VmHWM), in MiB; 0 when unknown.
inline double peakMemoryMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.sliced(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

} // namespace quon::test
