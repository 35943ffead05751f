#pragma once

#include "core/base/NamespaceTr.h"
#include "core/git/GitStatus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace quon {

// What a panel's git bar can run in its repository, in the order of its buttons.
enum class GitAction { pull, commit, push };

// The argument lists of one run, each without "git" itself.
using GitSteps = QList<QStringList>;

namespace GitActions {

QUON_DECLARE_TR_FUNCTIONS(GitAction)

inline constexpr std::array<GitAction, 3> all {GitAction::pull, GitAction::commit, GitAction::push};

QString rawValue(GitAction action);
// Exactly "pull", "commit" or "push".
std::optional<GitAction> fromRaw(const QString& raw);

QString title(GitAction action);
QString progress(GitAction action);
QString help(GitAction action);

// The push step: it gives a branch without upstream one on the repository's
// push remote (`GitStatus::pushRemote`).
QStringList pushStep(const std::optional<GitStatus>& status);
// The one step an action runs by itself.
QStringList defaultStep(GitAction action, const std::optional<GitStatus>& status);
// Stages the chosen changes by the paths git can still find (none of a staged
// deletion, a staged rename by its new name alone; no add step when nothing is
// left to stage), commits only them (all of them without a path list when they
// are the whole status), then pushes when asked.
GitSteps commitSteps(const QList<GitChange>& chosen, const QList<GitChange>& all, const QString& message, bool push,
    const std::optional<GitStatus>& status);
// What the user sees of the steps: "git " and each step's first argument, joined by " · ".
QString commandLine(const GitSteps& steps);
// The header of one step in a transcript of several; an add step names only
// its first three arguments, however many paths follow.
QString stepHeader(const QStringList& step);

} // namespace GitActions

} // namespace quon
