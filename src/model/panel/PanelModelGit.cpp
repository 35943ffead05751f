// The git state of the listed folder: repository, trust, status, marks and the
// runs of git actions.
#include "model/panel/PanelModel.h"

#include "core/askpass/SSHAskpass.h"
#include "core/base/Deliver.h"
#include "core/base/Error.h"
#include "core/tools/ToolRun.h"

namespace quon {

namespace {

// git as an action runs it: the panel's git, asking for passwords through the
// askpass server, labelled with the repository's name, while one runs.
std::pair<GitRunner, AskpassGrant> actionRunner(GitRunner runner, const QString& label)
{
    const SSHAskpass* askpass = SSHAskpass::shared();
    // Without an askpass server the runner goes back as it came, with an empty grant.
    if (!askpass)
        return {std::move(runner), AskpassGrant()};
    AskpassGrant grant = askpass->environment(label);
    Environment environment = grant.environment();
    // The panel's runner may carry more than this process's environment (a test's identity).
    for (auto it = runner.environment.cbegin(); it != runner.environment.cend(); ++it)
        if (!environment.contains(it.key()))
            environment.insert(it.key(), it.value());
    runner.environment = GitRunner::makeEnvironment(environment, askpass->helper());
    return {std::move(runner), std::move(grant)};
}

} // namespace

void PanelModel::refreshGitStatus()
{
    m_git.refreshGitStatus();
}

void PanelModel::repositoryTrustChanged()
{
    m_git.repositoryTrustChanged();
}

void PanelModel::runGit(GitAction action, const std::optional<GitSteps>& steps, const std::optional<GitRunner>& runner,
    std::function<void(const GitRun::State&)> then)
{
    // Trust may have changed since the folder was listed, so it is asked again before the test
    // below relies on it.
    repositoryTrustChanged();
    const std::optional<GitRepository> repository = m_git.repository();
    if (!repository || !m_git.repositoryTrusted() || m_git.gitRunning())
        return;
    // A runner passed in is used as it stands, without the askpass environment.
    auto [git, grant] = runner ? std::pair(*runner, AskpassGrant()) : actionRunner(m_git.runner(), repository->name());
    const GitSteps run = steps ? *steps : GitSteps {GitActions::defaultStep(action, m_git.gitStatus())};
    const QString root = repository->root;
    m_git.setGitRun(GitRun {action, GitActions::commandLine(run), root, GitRun::State::running()});
    // Copies of a stop source share one state: m_git keeps one to request the stop, the worker
    // watches its token, and the handler below asks whether a stop was requested.
    std::stop_source stop;
    m_git.setGitTask(stop);
    QFuture<GitRun::State> work = ToolRun::inBackground(
        [run, git = git, root, token = stop.get_token()] { return GitRun::runSteps(run, git, root, token); });
    // The handler owns the grant, which therefore outlives the background work that needs it.
    deliver(work, this,
        [this, root, binary = git.binary, stop, grant = std::move(grant), then = std::move(then)](
            QFuture<GitRun::State> done) {
            m_git.setGitTask(std::nullopt);
            // Stopped is the starting answer: it holds when a stop was requested, even if the
            // steps had finished, and when the work ends with Cancelled. Only an Error turns into
            // a failed state with its description.
            GitRun::State state = GitRun::State::stopped();
            if (!stop.stop_requested()) {
                try {
                    state = done.result();
                } catch (const Cancelled&) {
                } catch (const Error& error) {
                    state = GitRun::State::failed(GitRun::couldNotRun(binary, error.description()));
                }
            }
            finishGit(state, root);
            if (then)
                then(state);
        });
}

void PanelModel::stopGit()
{
    m_git.stopGit();
}

void PanelModel::dismissGitRun()
{
    // A run still going is kept, since finishGit has yet to write its end state into it.
    if (!m_git.gitRunning())
        m_git.setGitRun(std::nullopt);
}

void PanelModel::finishGit(const GitRun::State& state, const QString& root)
{
    const std::optional<GitRepository>& repository = m_git.repository();
    // The panel has moved to another repository or to none, so the run is forgotten and the
    // present folder is not listed again.
    if (!repository || repository->root != root) {
        m_git.setGitRun(std::nullopt);
        return;
    }
    if (std::optional<GitRun> run = m_git.gitRun()) {
        run->state = state;
        m_git.setGitRun(run);
    }
    // The action may have changed files in subfolders, so old totals are dropped before the new
    // listing is requested.
    invalidateDirectorySizes();
    navigate(m_location, std::nullopt, true, true);
}

QStringList PanelModel::listedNames() const
{
    QStringList names;
    names.reserve(m_allEntries.size());
    for (const FileEntry& entry : m_allEntries)
        names.append(entry.name);
    return names;
}

void PanelModel::gitChanged()
{
    publish(repositoryChanged);
    // During a batch the panel bumps the revision itself, once for all its changes.
    if (!m_batching)
        bumpRevision();
}

} // namespace quon
