/*
 * Turns launch arguments into absolute paths, leaving out the program's own name at index 0.
 */
#include "model/program/LaunchArguments.h"

#include "core/base/FileName.h"

#include <QDir>

namespace quon::LaunchArguments {

QStringList paths(int argc, char** argv, const QString& workingFolder)
{
    QStringList result;
    for (int i = 1; i < argc; ++i) {
        const QString argument = FileName::decode(QByteArray(argv[i]));
        // An empty argument would otherwise become the working folder itself.
        if (argument.isEmpty())
            continue;
        const QString absolute = QDir::isAbsolutePath(argument) ? argument : workingFolder + u'/' + argument;
        // With "/home/a" as working folder, "../b" becomes "/home/b".
        result.append(QDir::cleanPath(absolute));
    }
    return result;
}

} // namespace quon::LaunchArguments
