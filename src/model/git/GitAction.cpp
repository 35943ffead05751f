#include "model/git/GitAction.h"

#include <QSet>

namespace quon::GitActions {

namespace {

QSet<QString> pathsOf(const QList<GitChange>& changes)
{
    QSet<QString> paths;
    for (const GitChange& change : changes)
        paths.insert(change.path);
    return paths;
}

// The paths of a change that "add" can still find in the index or the
// working tree: a staged deletion is in neither, nor is the old name of a
// rename already in the index.
QStringList stageable(const GitChange& change)
{
    QStringList paths;
    if (change.index != u'D')
        paths.append(change.path);
    if (change.originalPath && change.index != u'R')
        paths.append(*change.originalPath);
    return paths;
}

// The paths of a change that a commit of named paths can find in HEAD or, once
// staged, in the index: a file added to the index and then deleted is in neither.
QStringList committable(const GitChange& change)
{
    const bool newInIndex = change.index == u'A' || change.index == u'R' || change.index == u'C';
    QStringList paths;
    if (!(newInIndex && change.worktree == u'D'))
        paths.append(change.path);
    if (change.originalPath)
        paths.append(*change.originalPath);
    return paths;
}

} // namespace

QString rawValue(GitAction action)
{
    switch (action) {
    case GitAction::pull:
        return QStringLiteral("pull");
    case GitAction::commit:
        return QStringLiteral("commit");
    case GitAction::push:
        return QStringLiteral("push");
    }
    return {};
}

std::optional<GitAction> fromRaw(const QString& raw)
{
    for (GitAction action : all)
        if (rawValue(action) == raw)
            return action;
    return std::nullopt;
}

QString title(GitAction action)
{
    switch (action) {
    case GitAction::pull:
        //: git action
        return tr("Pull");
    case GitAction::commit:
        //: git action
        return tr("Commit…");
    case GitAction::push:
        //: git action
        return tr("Push");
    }
    return {};
}

QString progress(GitAction action)
{
    switch (action) {
    case GitAction::pull:
        //: Shown in the git bar while a pull runs.
        return tr("Pulling…");
    case GitAction::commit:
        //: Shown in the git bar while a commit runs.
        return tr("Committing…");
    case GitAction::push:
        //: Shown in the git bar while a push runs.
        return tr("Pushing…");
    }
    return {};
}

QString help(GitAction action)
{
    switch (action) {
    case GitAction::pull:
        //: Tooltip of the git bar's Pull button.
        return tr("git pull: bring the branch up to date with its upstream");
    case GitAction::commit:
        //: Tooltip of the git bar's Commit button.
        return tr("Pick the changes to add, write the message, commit — and push, if you like");
    case GitAction::push:
        //: Tooltip of the git bar's Push button.
        return tr("git push: send the branch's commits to its upstream");
    }
    return {};
}

QStringList pushStep(const std::optional<GitStatus>& status)
{
    if (status && status->branch && !status->upstream)
        return {QStringLiteral("push"), QStringLiteral("-u"), status->pushRemote(), QStringLiteral("HEAD")};
    return {QStringLiteral("push")};
}

QStringList defaultStep(GitAction action, const std::optional<GitStatus>& status)
{
    if (action == GitAction::push)
        return pushStep(status);
    return {rawValue(action)};
}

GitSteps commitSteps(const QList<GitChange>& chosen, const QList<GitChange>& all, const QString& message, bool push,
    const std::optional<GitStatus>& status)
{
    QStringList specs;
    QStringList adding;
    QStringList committing;
    for (const GitChange& change : chosen) {
        specs += change.pathspecs();
        adding += stageable(change);
        committing += committable(change);
    }
    const bool whole = pathsOf(chosen) == pathsOf(all);
    GitSteps steps;
    // "add" with no path at all would stage the whole working tree.
    if (!adding.isEmpty())
        steps.append(QStringList {QStringLiteral("add"), QStringLiteral("-A"), QStringLiteral("--")} + adding);
    QStringList commit {QStringLiteral("commit"), QStringLiteral("-m"), message};
    // Without paths the commit would take everything staged: when none of the chosen ones can be named,
    // git is left to refuse them.
    if (!whole)
        commit += QStringList {QStringLiteral("--")} + (committing.isEmpty() ? specs : committing);
    steps.append(commit);
    if (push)
        steps.append(pushStep(status));
    return steps;
}

QString commandLine(const GitSteps& steps)
{
    QStringList parts;
    for (const QStringList& step : steps)
        parts.append(QStringLiteral("git ") + step.value(0));
    return parts.join(QStringLiteral(" · "));
}

QString stepHeader(const QStringList& step)
{
    QStringList shown = step;
    if (step.value(0) == u"add" && step.size() > 3)
        shown = step.mid(0, 3) << QStringLiteral("…");
    return QStringLiteral("$ git ") + shown.join(u' ') + u'\n';
}

} // namespace quon::GitActions
