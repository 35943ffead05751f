/*
 * Settles where the program keeps its state, and makes that folder on first use. `path`,
 * `database` and `problem` all read one cached result, so the first call to any of them fixes the
 * answer for the run; later changes to the environment or the working folder have no effect. A
 * failure leaves the path set and is reported through `problem`.
 */
#include "core/fs/StateFolder.h"

#include "core/base/FileName.h"

#include <QDir>
#include <cerrno>
#include <mutex>
#include <sys/stat.h>

namespace quon {

namespace {

struct Location {
    QString path;
    std::optional<StateFolderError> problem;
};

const Location& location()
{
    static const Location found = [] {
        Location result;
        result.path = StateFolder::locate([](const char* name) { return qgetenv(name); }, QDir::currentPath());
        try {
            StateFolder::make(result.path);
        } catch (const StateFolderError& error) {
            qWarning("%s", error.what());
            // Kept instead of thrown: an exception leaving the initializer would make the next
            // call run it all again.
            result.problem = error;
        }
        return result;
    }();
    return found;
}

QString absolute(const QByteArray& bytes, const QString& workingFolder)
{
    const QString text = FileName::decode(bytes);
    return QDir::cleanPath(text.startsWith(u'/') ? text : workingFolder + u'/' + text);
}

bool isFolder(const QByteArray& path)
{
    struct stat status { };
    return ::stat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

QString StateFolder::path()
{
    return location().path;
}

QString StateFolder::database()
{
    return path() + QStringLiteral("/state.sqlite");
}

std::optional<StateFolderError> StateFolder::problem()
{
    return location().problem;
}

QString StateFolder::locate(const std::function<QByteArray(const char*)>& variable, const QString& workingFolder)
{
    // "~" is not expanded here: an override is a plain path, as a shell would
    // have expanded it already.
    const QByteArray overridden = variable("QUON_STATE_DIR");
    // The override is the state folder itself; "/Quondeck" is added only to the data folder below.
    if (!overridden.isEmpty())
        return absolute(overridden, workingFolder);
    // XDG: a relative XDG_DATA_HOME is invalid and ignored.
    QByteArray data = variable("XDG_DATA_HOME");
    if (!data.startsWith('/'))
        data = variable("HOME") + "/.local/share";
    return absolute(data, workingFolder) + QStringLiteral("/Quondeck");
}

void StateFolder::make(const QString& folder)
{
    const QByteArray bytes = FileName::encode(folder);
    // Makes the parents first: "/a/b" gives "/a", then "/a/b". The search starts at 1 to pass over
    // the root slash.
    for (qsizetype slash = bytes.indexOf('/', 1);; slash = bytes.indexOf('/', slash + 1)) {
        const QByteArray prefix = slash < 0 ? bytes : bytes.left(slash);
        if (::mkdir(prefix.constData(), 0777) != 0 && errno != EEXIST)
            throw StateFolderError(folder, errno);
        if (slash < 0)
            break;
    }
    // EEXIST is also what mkdir gives for a plain file, so the end result is checked; a link to a
    // folder passes.
    if (!isFolder(bytes))
        throw StateFolderError(folder, ENOTDIR);
}

} // namespace quon
