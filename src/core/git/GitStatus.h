#pragma once

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace quon {

class BinaryFacts;

// One changed path of a status, relative to the repository root.
struct GitChange {
    QString path; // an untracked folder keeps git's trailing "/"
    std::optional<QString> originalPath; // the source of a rename or copy
    QChar index; // git's X: "." unchanged, "?" untracked
    QChar worktree; // git's Y
    bool conflicted = false;

    const QString& id() const { return path; }
    bool isUntracked() const { return index == u'?'; }
    bool isStaged() const { return index != u'.' && index != u'?' && !conflicted; }
    // The one letter a row shows: "U" conflicted, "?" untracked, else the
    // worktree letter unless unchanged, else the index letter.
    QChar code() const;
    QStringList pathspecs() const;

    bool operator==(const GitChange&) const = default;
};

// The git column of one listed row.
struct GitMark {
    enum class Kind { change, containsChanges };
    Kind kind = Kind::change;
    QChar code; // of a `change`

    static GitMark change(QChar code) { return {Kind::change, code}; }
    static GitMark containsChanges() { return {Kind::containsChanges, QChar()}; }
    bool operator==(const GitMark&) const = default;
};

struct GitStatus {
    std::optional<QString> branch; // none when detached
    std::optional<QString> upstream;
    int ahead = 0;
    int behind = 0;
    QList<GitChange> changes; // in git's order
    // The repository's remotes in git's order; none when they were not read.
    std::optional<QStringList> remotes;

    bool isClean() const { return changes.isEmpty(); }
    // Known to have no remote: there is nowhere to push.
    bool hasNoRemote() const { return remotes && remotes->isEmpty(); }
    // Where a push that sets the branch's upstream goes: "origin" when the
    // repository has it (or the remotes are not known), else its first remote.
    QString pushRemote() const;

    // "--no-optional-locks status --porcelain=v2 --branch -z"
    static const QStringList& arguments();

    // Porcelain v2 output with -z. Never fails: records that do not parse
    // are skipped.
    static GitStatus parse(const QByteArray& output);

    // The marks of the rows listed in `folder` (relative to the root, "" for
    // the root itself); names without changes have no entry.
    QHash<QString, GitMark> marks(const QString& folder, const QStringList& names) const;

    // The names of `git config -z --show-scope --name-only` output; none when
    // it is malformed.
    static std::optional<QStringList> filters(const QString& output);

    // Whether `version` (git's version output) is at least major.minor.
    static bool isAtLeast(int major, int minor, const QString& version);

    // Per executable: can it forbid fetching missing objects?
    static BinaryFacts& lazyFetchKnown();

    bool operator==(const GitStatus&) const = default;
};

} // namespace quon
