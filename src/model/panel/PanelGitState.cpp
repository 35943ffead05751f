/*
 * Keeps a panel's repository, trust answer, git status and row marks in step with the folder
 * shown. A listing or a change of trust updates the known fields at once and then starts a status
 * read, whose answer arrives later through deliver. Reads are numbered by one counter, and an
 * answer is used when it carries the latest number and the repository root is still the same.
 * Marks are derived from repository, folder, rows and status, so those are stored before
 * updateGitMarks runs.
 */
#include "model/panel/PanelGitState.h"

#include "core/base/Deliver.h"
#include "core/git/GitTrust.h"

namespace quon {

namespace {

// `folder` below `root` without a leading "/", "" for the root itself; none
// outside it. Compared by whole components, so "/a/bc" is not below "/a/b".
std::optional<QString> relativeTo(const QString& root, const QString& folder)
{
    if (folder == root)
        return QString();
    // A root of "/" already ends in the separator; adding another would give "//" and match
    // nothing. With root "/a/b", folder "/a/b/c/d" gives "c/d".
    const QString prefix = root.endsWith(u'/') ? root : root + u'/';
    if (!folder.startsWith(prefix))
        return std::nullopt;
    return folder.mid(prefix.size());
}

} // namespace

PanelGitState::PanelGitState(GitTrust& trust, GitRunner runner, QObject* parent)
    : QObject(parent), m_trust(trust), m_runner(std::move(runner))
{
    connect(&m_trust, &GitTrust::didChange, this, &PanelGitState::repositoryTrustChanged);
}

PanelGitState::~PanelGitState()
{
    stopGit();
}

void PanelGitState::setGitRun(const std::optional<GitRun>& run)
{
    if (m_run == run)
        return;
    m_run = run;
    emit runChanged();
}

void PanelGitState::stopGit()
{
    // This only asks the run to stop. m_run stays as it is until setGitRun reports the outcome,
    // and asking twice does no harm.
    if (m_task)
        m_task->request_stop();
}

void PanelGitState::dropFinishedRun()
{
    // A run still going is kept even when the panel leaves its repository.
    if (m_run && !m_run->isRunning())
        setGitRun(std::nullopt);
}

void PanelGitState::applyListing(
    const std::optional<GitRepository>& repository, const QString& folder, const QStringList& rows)
{
    bool changed = false;
    const auto rootOf = [](const std::optional<GitRepository>& r) { return r ? std::optional(r->root) : std::nullopt; };
    // Only the roots are compared here. A repository with the same root but other details keeps
    // its status, so its marks stay up until the new read answers.
    if (rootOf(repository) != rootOf(m_repository)) {
        changed |= setStatus(std::nullopt);
        dropFinishedRun();
    }
    if (m_repository != repository) {
        m_repository = repository;
        changed = true;
    }
    const bool trusted = repository && m_trust.isTrusted(*repository);
    // Stores the new answer and compares the old one in one step. The |= does not short-circuit,
    // so each update runs even when something has already changed.
    changed |= std::exchange(m_trusted, trusted) != trusted;
    m_searching = false;
    m_folder = folder;
    m_rows = rows;
    changed |= updateGitMarks();
    if (changed)
        emit this->changed();
    refreshGitStatus();
}

void PanelGitState::enterSearch()
{
    m_searching = true;
    bool changed = m_repository.has_value() || m_trusted;
    // With no repository, a status read still under way is discarded when it answers, so it cannot
    // put marks on search results.
    m_repository.reset();
    m_trusted = false;
    dropFinishedRun();
    changed |= setStatus(std::nullopt);
    changed |= updateGitMarks();
    if (changed)
        emit this->changed();
}

void PanelGitState::refreshGitStatus()
{
    // Counted before the repository is checked, so that moving to a folder without one also
    // outdates the read in progress.
    const int read = ++m_reads;
    if (!m_repository) {
        bool changed = setStatus(std::nullopt);
        changed |= updateGitMarks();
        if (changed)
            emit this->changed();
        return;
    }
    const QString root = m_repository->root;
    deliver(m_runner.status(root, m_trusted), this, [this, read, root](QFuture<std::optional<GitStatus>> done) {
        if (read != m_reads || !m_repository || m_repository->root != root)
            return; // overtaken by a newer read, or the panel moved to another repository
        std::optional<GitStatus> status;
        try {
            status = done.result();
        } catch (...) {
            // git could not be started: no status, and nothing to tell the user
        }
        if (!setStatus(status))
            return;
        updateGitMarks();
        emit changed();
    });
}

void PanelGitState::repositoryTrustChanged()
{
    const bool trusted = m_repository && m_trust.isTrusted(*m_repository);
    if (trusted == m_trusted)
        return;
    m_trusted = trusted;
    // Losing trust drops a finished run; gaining it keeps the run.
    if (!trusted)
        dropFinishedRun();
    refreshGitStatus();
    emit changed();
}

bool PanelGitState::updateGitMarks()
{
    QHash<QString, GitMark> marks;
    // If one of these is missing the marks stay empty, and the comparison below then clears the
    // old ones.
    if (!m_searching && m_repository && m_status)
        if (const std::optional<QString> relative = relativeTo(m_repository->root, m_folder))
            marks = m_status->marks(*relative, m_rows);
    if (marks == m_marks)
        return false;
    m_marks = marks;
    return true;
}

bool PanelGitState::setStatus(const std::optional<GitStatus>& status)
{
    if (m_status == status)
        return false;
    m_status = status;
    return true;
}

} // namespace quon
