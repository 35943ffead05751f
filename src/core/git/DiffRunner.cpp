/*
 * Builds diff's command line and runs it to a DiffResult. run copies the runner into a background
 * job that calls runBlocking, which builds the arguments through the member overload; that one
 * decides whether the ignore file applies and passes it to the static overload.
 */
#include "core/git/DiffRunner.h"

#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/tools/ToolRun.h"

#include <unistd.h>

namespace quon {

QString DiffRunner::defaultIgnoreFile()
{
    return PathText::expandingTilde(QStringLiteral("~/.diffignore"));
}

QStringList DiffRunner::arguments(
    Mode mode, const QString& left, const QString& right, const std::optional<QString>& ignoreFile)
{
    QStringList result {QStringLiteral("--tabsize=3")};
    switch (mode) {
    case Mode::file:
        // -N takes an absent file as empty and -a takes everything as text; the early return keeps
        // the exclusion list out of file comparisons.
        result << QStringLiteral("-NauwB") << QStringLiteral("--report-identical-files");
        return result << left << right;
    case Mode::directoriesRecursive:
        // -r is the only difference from `directories`: it descends into subfolders that both
        // sides share.
        result << QStringLiteral("-NaurwB");
        break;
    case Mode::directories:
        result << QStringLiteral("-NauwB");
        break;
    }
    if (ignoreFile)
        result << QStringLiteral("--exclude-from=") + *ignoreFile;
    return result << left << right;
}

QStringList DiffRunner::arguments(Mode mode, const QString& left, const QString& right) const
{
    // Looked at on every comparison: a list made or removed later counts at once.
    const bool readable = mode != Mode::file && access(FileName::encode(ignoreFile).constData(), R_OK) == 0;
    return arguments(mode, left, right, readable ? std::optional(ignoreFile) : std::nullopt);
}

QFuture<DiffResult> DiffRunner::run(Mode mode, const QString& left, const QString& right, std::stop_token stop) const
{
    // The job holds its own copy of the runner, so the original may be gone or changed before it
    // runs.
    return ToolRun::inBackground([runner = *this, mode, left, right, stop = std::move(stop)] {
        return runner.runBlocking(mode, left, right, stop);
    });
}

DiffResult DiffRunner::runBlocking(Mode mode, const QString& left, const QString& right, std::stop_token stop) const
{
    const ToolOutput output
        = ToolRun::runBlocking({binary, arguments(mode, left, right), std::nullopt, std::nullopt}, outputLimit, stop);
    // A cut run was being terminated: its own status would be the signal's.
    return DiffResult {output.truncated ? 1 : output.status, output.output, output.truncated};
}

} // namespace quon
