#pragma once

#include <QString>
#include <optional>

namespace quon {

// A git working tree found around a local folder. Finding one reads only the
// file system; nothing here starts git.
struct GitRepository {
    QString root; // the standardised top folder, the one holding ".git"
    QString gitDirectory; // root/.git, or the folder a ".git" file points to
    std::optional<QString> head; // what HEAD names; none when unreadable or empty

    QString name() const; // the last component of `root`

    // The nearest folder at or above `folder` that holds a ".git" folder, or a
    // ".git" file that resolves; up to and including "/".
    static std::optional<GitRepository> find(const QString& folder);

    // The branch HEAD names ("main", "feature/x"), a full reference name for
    // any other ref, or a detached commit as "abc1234 (detached)".
    static std::optional<QString> readHead(const QString& gitDirectory);

    // The git folder a ".git" file (a linked worktree's, a submodule's) names
    // with its "gitdir:" line, resolved against `folder`, the one holding it.
    static std::optional<QString> resolveGitFile(const QString& file, const QString& folder);

    bool operator==(const GitRepository&) const = default;
};

} // namespace quon
