#pragma once

#include "core/git/GitRepository.h"
#include "core/git/GitRunner.h"
#include "core/git/GitStatus.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <optional>

namespace quon {

class GitTrust;

// What a panel knows of the git working tree holding its folder: the
// repository, whether it is trusted, its last status and a mark per shown row.
// Lives on the main thread; git runs as a child process. The status is read
// after every applied listing and every change of trust, at no other time.
class PanelGitState final : public QObject {
    Q_OBJECT

public:
    // Reads statuses with `runner`; follows every change `trust` announces.
    explicit PanelGitState(GitTrust& trust, GitRunner runner = {}, QObject* parent = nullptr);

    const std::optional<GitRepository>& repository() const { return m_repository; }
    bool repositoryTrusted() const { return m_trusted; }
    const std::optional<GitStatus>& gitStatus() const { return m_status; }
    const QHash<QString, GitMark>& gitMarks() const { return m_marks; }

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

private:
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
};

} // namespace quon
