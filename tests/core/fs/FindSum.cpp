/*
 * Runs the system's find command on a folder and adds up the sizes it prints.
 */
#include "FindSum.h"

#include <QProcess>

namespace quon::test {

qint64 findSum(const QString& dir)
{
    QProcess find;
    find.start(QStringLiteral("find"),
        {dir, QStringLiteral("-type"), QStringLiteral("f"), QStringLiteral("-printf"), QStringLiteral("%s\\n")});
    find.waitForFinished();
    qint64 sum = 0;
    // The final newline leaves an empty piece, which converts to 0.
    for (const QByteArray& line : find.readAllStandardOutput().split('\n'))
        sum += line.toLongLong();
    return sum;
}

} // namespace quon::test
