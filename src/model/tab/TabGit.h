#pragma once

#include "model/git/GitAction.h"
#include "model/git/GitCommitRequest.h"
#include "model/git/GitRun.h"

#include <QHash>

#include <QObject>
#include <functional>
#include <optional>

namespace quon {

class FailureAlert;
class PanelModel;
class TabPanels;

// The git side of a tab: runs pull and push in a panel's repository, opens
// the commit sheet and runs its answer, refreshes the other panel when it
// shows the same repository, and records trust decisions.
class TabGit final : public QObject {
    Q_OBJECT

public:
    TabGit(TabPanels& tab, FailureAlert& alert, QObject* parent);

    // The commit sheet's slot.
    const std::optional<GitCommitRequest>& gitCommit() const { return m_commit; }
    void setGitCommit(const std::optional<GitCommitRequest>& request);

    // Whether `action` would do something in `panel` now: a trusted
    // repository, no run going, and for a commit a status with changes.
    static bool canRun(GitAction action, const PanelModel& panel);
    // The bar's buttons and the git commands: a commit opens the sheet.
    void runGit(GitAction action, PanelModel& panel);
    void runGit(GitAction action, const std::optional<GitSteps>& steps, PanelModel& panel);
    // The commit sheet's answer: closes it and commits, unless trust was
    // withdrawn or the panel left the repository meanwhile. The message comes
    // back in the repository's next sheet until a commit of it succeeds.
    void commit(const QList<GitChange>& chosen, const QString& message, bool push);
    void setRepositoryTrusted(bool trusted, PanelModel& panel);

signals:
    void gitCommitChanged();

private:
    void run(GitAction action, const std::optional<GitSteps>& steps, PanelModel& panel,
        std::function<void(const GitRun::State&)> ended);

    TabPanels& m_tab;
    FailureAlert& m_alert;
    std::optional<GitCommitRequest> m_commit;
    QHash<QString, QString> m_drafts; // by repository root: messages not committed yet
};

} // namespace quon
