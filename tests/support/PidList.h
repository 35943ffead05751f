#pragma once

#include <QDir>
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

// Every process whose session is `session`, as /proc tells.
inline QList<pid_t> sessionMembers(pid_t session)
{
    QList<pid_t> out;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const int candidate = entry.toInt();
        QFile stat(QStringLiteral("/proc/%1/stat").arg(candidate));
        if (candidate <= 0 || !stat.open(QIODevice::ReadOnly))
            continue;
        // Fields after the name, which may itself hold spaces and brackets: state, ppid, pgrp, session.
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 3 && fields.at(3).toInt() == session)
            out.append(candidate);
    }
    return out;
}

} // namespace quon::test
