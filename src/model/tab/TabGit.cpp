/*
 * Starts git runs for a panel and looks after the commit request between its question and its
 * answer. Actions other than commit go straight to run(), while a commit first parks a request in
 * `m_commit`, which commit() later takes, checks against the panel's present repository and turns
 * into steps. run() reloads the opposite panel when the run ends. Messages are kept by repository
 * root, so an unfinished one fills the next request.
 */
#include "model/tab/TabGit.h"

#include "core/git/GitTrust.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"

namespace quon {

TabGit::TabGit(TabPanels& tab, FailureAlert& alert, QObject* parent) : QObject(parent), m_tab(tab), m_alert(alert) { }

void TabGit::setGitCommit(const std::optional<GitCommitRequest>& request)
{
    // Requests are compared by id alone, and an absent one counts as the null id, so clearing an
    // empty slot emits nothing.
    const auto idOf = [](const std::optional<GitCommitRequest>& r) { return r ? r->id : QUuid(); };
    if (idOf(m_commit) == idOf(request))
        return;
    m_commit = request;
    emit gitCommitChanged();
}

bool TabGit::canRun(GitAction action, const PanelModel& panel)
{
    if (!panel.repository() || !panel.repositoryTrusted() || panel.gitRunning())
        return false;
    return action != GitAction::commit || (panel.gitStatus() && !panel.gitStatus()->isClean());
}

void TabGit::runGit(GitAction action, PanelModel& panel)
{
    if (!panel.repository() || !panel.repositoryTrusted())
        return;
    if (action != GitAction::commit) {
        runGit(action, std::nullopt, panel);
        return;
    }
    // canRun() also ensures that a status exists, which the dereference of gitStatus() below
    // depends on.
    if (canRun(action, panel)) {
        const GitRepository& repository = *panel.repository();
        setGitCommit(GitCommitRequest {
            QUuid::createUuid(), &panel, repository, *panel.gitStatus(), m_drafts.value(repository.root)});
    }
}

void TabGit::runGit(GitAction action, const std::optional<GitSteps>& steps, PanelModel& panel)
{
    run(action, steps, panel, {});
}

void TabGit::run(GitAction action, const std::optional<GitSteps>& steps, PanelModel& panel,
    std::function<void(const GitRun::State&)> ended)
{
    if (!panel.repository())
        return;
    const QString root = panel.repository()->root;
    const QPointer<PanelModel> other(&m_tab.opposite(panel));
    panel.runGit(action, steps, std::nullopt, [other, root, ended = std::move(ended)](const GitRun::State& state) {
        if (ended)
            ended(state);
        // Checked when the run ends, not when it starts, because the other panel may have been
        // destroyed or moved elsewhere meanwhile.
        if (!other || !other->location().isLocal() || !other->repository() || other->repository()->root != root)
            return;
        other->invalidateDirectorySizes();
        other->navigate(other->location(), std::nullopt, true, true);
    });
}

void TabGit::commit(const QList<GitChange>& chosen, const QString& message, bool push)
{
    if (!m_commit)
        return;
    // Copied first, because the next call empties `m_commit`.
    const GitCommitRequest request = *m_commit;
    setGitCommit(std::nullopt);
    PanelModel* panel = request.panel;
    if (!panel)
        return;
    // Comes before the repository and its trust are read, so that both checks below see the state
    // after this call.
    panel->repositoryTrustChanged();
    const std::optional<GitRepository>& now = panel->repository();
    // Another repository at the same place, or none: its files are not the ones the user picked.
    if (!now || now->root != request.repository.root || now->gitDirectory != request.repository.gitDirectory) {
        //: The commit sheet was answered after its panel went to another folder.
        m_alert.setFailure(tr("The panel has left the repository; nothing was committed."));
        return;
    }
    if (!panel->repositoryTrusted()) {
        //: A commit refused because the repository is not trusted (any more).
        m_alert.setFailure(tr("Pull, commit and push are off until you trust this repository"));
        return;
    }
    const QString root = request.repository.root;
    // Stored before the run, so a commit that fails keeps its message.
    m_drafts.insert(root, message);
    const GitSteps steps = GitActions::commitSteps(chosen, request.status.changes, message, push, request.status);
    const auto commitStep = std::find_if(
        steps.cbegin(), steps.cend(), [](const QStringList& step) { return step.value(0) == u"commit"; });
    // For steps add, commit, push the commit has index 1, giving 2: two successes drop the draft
    // even when the push fails. Without a commit step the number exceeds the step count and the
    // draft stays.
    const int committedAfter = int(commitStep - steps.cbegin()) + 1;
    run(GitAction::commit, steps, *panel, [self = QPointer(this), root, committedAfter](const GitRun::State& state) {
        if (self && state.kind == GitRun::State::Kind::done && state.succeededSteps >= committedAfter)
            self->m_drafts.remove(root);
    });
}

void TabGit::setRepositoryTrusted(bool trusted, PanelModel& panel)
{
    if (!panel.repository())
        return;
    if (trusted)
        panel.gitTrust().trust(*panel.repository());
    else
        panel.gitTrust().stopTrusting(*panel.repository());
    panel.repositoryTrustChanged();
}

} // namespace quon
