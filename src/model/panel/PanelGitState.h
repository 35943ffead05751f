#pragma once

#include "core/git/GitRepository.h"
#include "core/git/GitRunner.h"
#include "core/git/GitStatus.h"
#include "model/git/GitRun.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>
#include <stop_token>

namespace quon {

class GitTrust;

// What a panel knows of the git working tree holding its folder: the
// repository, whether it is trusted, its last status, a mark per shown row and
// the last git action run there.
// Lives on the main thread; git runs as a child process. The status is read
// after every applied listing and every change of trust, at no other time.
class PanelGitState final : public QObject {
    Q_OBJECT

public:
    // Reads statuses with `runner`; follows every change `trust` announces.
    explicit PanelGitState(GitTrust& trust, GitRunner runner = {}, QObject* parent = nullptr);
    // Stops a run still going: no git child outlives its panel.
    ~PanelGitState() override;

    const std::optional<GitRepository>& repository() const { return m_repository; }
    bool repositoryTrusted() const { return m_trusted; }
    const std::optional<GitStatus>& gitStatus() const { return m_status; }
    const QHash<QString, GitMark>& gitMarks() const { return m_marks; }
    // The git the status is read with; actions run with it too unless told otherwise.
    const GitRunner& runner() const { return m_runner; }

    // The last run, kept until dismissed, replaced, or the panel leaves the
    // repository or stops trusting it.
    const std::optional<GitRun>& gitRun() const { return m_run; }
    bool gitRunning() const { return m_run && m_run->isRunning(); }
    void setGitRun(const std::optional<GitRun>& run);
    // The running run's stop; none when nothing runs.
    void setGitTask(std::optional<std::stop_source> task) { m_task = std::move(task); }
    void stopGit();

    // A listing of `folder` was applied, inside `repository` or in none, with
    // `rows` shown (".." included, in row order). Reads the status again.
    void applyListing(const std::optional<GitRepository>& repository, const QString& folder, const QStringList& rows);
    // The rows changed without a listing (a patch): a status read later marks these.
    void setRows(const QStringList& rows) { m_rows = rows; }
    // Search results belong to no repository.
    void enterSearch();

    // Starts reading the repository's status; a read still running is dropped.
    void refreshGitStatus();
    // Asks the trust store again and, when the answer changed, reads the status in the mode that now applies.
    void repositoryTrustChanged();

signals:
    // A field above changed: the rows are drawn again.
    void changed();
    // gitRun changed.
    void runChanged();

private:
    // A finished run belongs to the repository and trust it ran under.
    void dropFinishedRun();

    bool updateGitMarks();
    bool setStatus(const std::optional<GitStatus>& status);

    GitTrust& m_trust;
    const GitRunner m_runner;
    std::optional<GitRepository> m_repository;
    bool m_trusted = false;
    std::optional<GitStatus> m_status;
    QHash<QString, GitMark> m_marks;
    QString m_folder;
    QStringList m_rows;
    bool m_searching = false;
    int m_reads = 0; // only the read numbered so may publish
    std::optional<GitRun> m_run;
    std::optional<std::stop_source> m_task;
};

} // namespace quon
