#pragma once

#include "core/git/GitStatus.h"
#include "core/tools/ToolRun.h"

#include <QFuture>
#include <optional>
#include <stop_token>

namespace quon {

// How git runs: one executable, one whole environment for every child, and
// at most `outputLimit` bytes of output kept from a run.
struct GitRunner {
    QString binary = defaultBinary();
    Environment environment = makeEnvironment(Subprocess::currentEnvironment(), std::nullopt);

    static QString defaultBinary() { return QStringLiteral("/usr/bin/git"); }
    static constexpr qint64 outputLimit = 4 * 1024 * 1024;

    // `base` with git kept from asking on a terminal or starting an editor,
    // and pathspecs taken literally (a file named "*" or ":(top)" is only
    // that file). `base` is this process's environment, or the askpass
    // server's child environment; `askpassProgram` is then the program git
    // must ask for passwords.
    static Environment makeEnvironment(Environment base, const std::optional<QString>& askpassProgram);

    // Throws SpawnError when git or the folder cannot be entered; every
    // started run comes back, whatever its status.
    QFuture<ToolOutput> run(const QStringList& arguments, const QString& folder, std::stop_token stop = {}) const;
    ToolOutput runBlocking(const QStringList& arguments, const QString& folder, std::stop_token stop = {}) const;

    // The status of the working tree at `root`: read plainly, with the
    // remotes, when trusted, else hardened (`quietStatus`). None when no
    // status could be read.
    QFuture<std::optional<GitStatus>> status(const QString& root, bool trusted) const;
    std::optional<GitStatus> readStatus(const QString& root, bool trusted) const;

    // The status without running anything the repository's configuration
    // names: no filter drivers, hooks, fsmonitor, submodules or fetches of
    // missing objects. None on a git too old to forbid those fetches.
    std::optional<GitStatus> quietStatus(const QString& root) const;

    bool operator==(const GitRunner&) const = default;

private:
    bool forbidsLazyFetch() const;
    std::optional<ToolOutput> tryRun(const QStringList& arguments, const QString& folder) const;
};

} // namespace quon
