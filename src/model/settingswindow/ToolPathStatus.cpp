/*
 * Judges the typed path of a tool, and supplies the search path and the chooser's start folder; it
 * keeps no state between calls.
 */
#include "model/settingswindow/ToolPathStatus.h"

#include "core/fs/PathText.h"
#include "core/tools/ExecutableSearch.h"

namespace quon::ToolPathStatus {

bool usable(const QString& path, std::optional<bool> foundAlone)
{
    if (path.isEmpty() && foundAlone)
        return *foundAlone;
    return !path.isEmpty() && ExecutableSearch::isProgram(PathText::expandingTilde(path));
}

std::optional<QString> searchPath()
{
    // A PATH that is set but empty gives an empty string, not none.
    return qEnvironmentVariableIsSet("PATH") ? std::optional(qEnvironmentVariable("PATH")) : std::nullopt;
}

QString chooserFolder(const QString& path)
{
    if (path.isEmpty())
        return QStringLiteral("/usr/bin");
    return PathText::deletingLastComponent(PathText::expandingTilde(path));
}

} // namespace quon::ToolPathStatus
