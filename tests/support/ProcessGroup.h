#pragma once

#include <QDir>
#include <QFile>
#include <QString>

namespace quon::test {

// The state letters (R, S, T, Z…) of the processes in the group `group`, from /proc.
inline QString groupStates(int group)
{
    QString states;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile file(QStringLiteral("/proc/") + name + QStringLiteral("/stat"));
        if (name.toInt() <= 0 || !file.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = file.readAll().split(')').last().split(' ');
        // After the command: state, parent, process group.
        if (fields.size() > 3 && fields[3].toInt() == group)
            states.append(QChar::fromLatin1(fields[1].at(0)));
    }
    return states;
}

// Every process of the group stopped: a shell that is starting a command
// waits uninterruptibly (D) on its stopped child.
inline bool groupStopped(int group)
{
    const QString states = groupStates(group);
    return states.contains(u'T') && !states.contains(u'R') && !states.contains(u'S');
}

} // namespace quon::test
