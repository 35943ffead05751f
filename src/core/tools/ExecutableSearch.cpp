/*
 * Finds a tool by testing candidate paths with stat and access, without running one.
 */
#include "core/tools/ExecutableSearch.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"

#include <sys/stat.h>
#include <unistd.h>

namespace quon::ExecutableSearch {

bool isProgram(const QString& path)
{
    const QByteArray bytes = FileName::encode(path);
    struct stat info { };
    return ::stat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && ::access(bytes.constData(), X_OK) == 0;
}

std::optional<QString> find(const std::optional<QString>& configured, const QStringList& names,
    const std::optional<QString>& path, const QStringList& fallback)
{
    // A configured path that is no program is not an error; the search goes on as if none was
    // given.
    if (configured && !configured->isEmpty()) {
        const QString expanded = PathText::expandingTilde(*configured);
        if (isProgram(expanded))
            return expanded;
    }
    QStringList folders;
    // An empty `path` is not replaced by PATH: it leaves just the fallback folders.
    for (const QString& part : path.value_or(qEnvironmentVariable("PATH")).split(u':', Qt::SkipEmptyParts)) {
        if (part.startsWith(u'/'))
            folders.append(part);
    }
    folders << fallback;
    // Names a, b and folders /x, /y are tried as /x/a, /y/a, /x/b, /y/b.
    for (const QString& name : names) {
        for (const QString& folder : folders) {
            const QString candidate = PathText::appendingComponent(folder, name);
            if (isProgram(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

} // namespace quon::ExecutableSearch
