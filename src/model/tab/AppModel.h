#pragma once

#include "core/base/Outcome.h"
#include "core/fs/FileEntry.h"
#include "core/fs/FileSystems.h"
#include "core/fs/ItemFootprint.h"
#include "core/fs/VirtualPath.h"
#include "core/ops/TransferDestination.h"
#include "core/ops/TransferLog.h"
#include "model/base/AppMode.h"
#include "model/commands/AppCommand.h"
#include "model/ops/FileAction.h"
#include "model/ops/LocalCopyRequest.h"
#include "model/ops/OverwriteQueue.h"
#include "model/ops/TransferRequest.h"
#include "model/settings/PanelSide.h"
#include "model/tab/LaunchRequest.h"
#include "model/tab/NewFolderRequest.h"
#include "model/tab/PendingOperation.h"
#include "model/tab/TabServices.h"
#include "model/tab/TabState.h"

#include <QFuture>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class ArchiveDeletion;
class ConversionBatches;
class AskpassQueue;
class DesktopActions;
class FileOperator;
class FileSearchEntry;
class LocalFileSystem;
class OperationControl;
class PanelModel;
class SQLModel;
class QuickAccessPlaces;
class RarRequests;
class RemotePlaces;
class RunningOperation;
class TerminalPanes;
class TabDiff;
class TabGit;
class TransferPlan;
class VolumeEjection;

// One window tab: its two file panels, its mode, the request slots that its
// sheets and alerts show, and the file commands that turn into refusals,
// questions and running operations. Lives on the main thread.
//
// Each operation runs as a coroutine on the main thread that waits on the
// engines: weigh the items, run the work, book folder sizes, bring both panels
// up to date, then finish. The tab is deleted only through release(), which
// waits until every running operation has done its bookkeeping.
class AppModel final : public QObject,
                       public TabPanels,
                       public FailureAlert,
                       public TabOperations,
                       public FileLaunching,
                       public FindTargets {
    Q_OBJECT

public:
    using Action = FileAction;
    using Resolution = TransferDestination::Resolution;
    // Opens local files; the program's own opener unless a test puts another.
    // Answers why a launch failed, if one did.
    using Opener = std::function<std::optional<QString>(const QStringList& paths, const QString& editorApp)>;

    // Without a state the tab is built from the older single-window settings.
    explicit AppModel(const std::optional<TabState>& state = std::nullopt, AppSettings* settings = nullptr,
        QObject* parent = nullptr);
    ~AppModel() override;

    // ---- The tab itself
    const QUuid& id() const { return m_id; }
    PanelModel& left() const override { return *m_left; }
    PanelModel& right() const override { return *m_right; }
    // The panel whose preview editor holds unsaved changes: one with the keyboard in
    // its preview first, then the active one, then the other.
    PanelModel* editedPanel() const;
    // The panel whose text preview shows its find bar, chosen in the same order.
    PanelModel* searchedPanel() const override;
    // The panel whose visible preview shows text that can be searched, chosen in the same order.
    PanelModel* searchablePanel() const override;
    bool hasUnsavedEdits() const;
    // Ends editing in the left, then the right panel, asking about unsaved changes:
    // `then` once both ended, `cancelled` when the user keeps an edit.
    void finishEditing(
        std::function<void()> then, std::function<void()> cancelled = [] {});
    AppSettings& settings() const override { return m_settings; }
    const std::shared_ptr<FileOperator>& operations() const { return m_operations; }
    const TabState& initialState() const { return m_initialState; }
    // Requests to the desktop's file manager for this tab's panels.
    DesktopActions& desktop() const { return *m_desktop; }
    // Pull, commit and push in the panels' repositories.
    TabGit& git() const { return *m_git; }
    // Comparing the two panels' files and folders.
    TabDiff& diffs() const { return *m_diffs; }
    // Ejecting volumes shown in this tab's panels.
    VolumeEjection& volumes() const { return *m_volumes; }
    // Deleting entries inside archives.
    ArchiveDeletion& archiveDeletion() const { return *m_archiveDeletion; }
    // Find Files: its sheet's slot and the searches it starts in the active panel.
    FileSearchEntry& fileSearch() const override { return *m_fileSearch; }
    // The tab's terminal panes.
    TerminalPanes& terminals() const { return *m_terminals; }
    // The SQL mode's model, made over the shared connection store when the tab
    // is first in SQL mode; null before.
    SQLModel* sqlIfMade();
    // The SQL model as it is: null until made.
    const SQLModel* sqlModel() const { return m_sql; }
    // Questions of ssh, sudo and git waiting on this tab.
    AskpassQueue& askpassQueue() const { return *m_askpassQueue; }
    // Other hosts, root mode and the terminal application.
    RemotePlaces& remotePlaces() const { return *m_remotePlaces; }
    // RAR archives made from a panel's items, and the RAR sheet's slot.
    RarRequests& rar() const { return *m_rar; }
    // Pictures converted and PDF files compressed by the stored presets.
    ConversionBatches& conversions() const { return *m_conversions; }

    bool activeIsLeft() const override { return m_activeIsLeft; }
    void setActiveIsLeft(bool activeIsLeft) override;
    AppMode mode() const override { return m_mode; }
    void setMode(AppMode mode);
    // Each side's last local folder.
    const QHash<PanelSide, QString>& home() const override { return m_home; }

    // ---- Request slots: a set slot shows its sheet or alert, which empties it.
    const std::optional<QString>& failure() const { return m_failure; } // the "Operation failed" alert
    void setFailure(const std::optional<QString>& failure) override;
    const std::optional<NewFolderRequest>& newFolder() const { return m_newFolder; }
    void setNewFolder(const std::optional<NewFolderRequest>& request);
    const std::optional<TransferRequest>& transferRequest() const { return m_transferRequest; }
    void setTransferRequest(const std::optional<TransferRequest>& request);
    const std::optional<PendingOperation>& pendingOperation() const { return m_pendingOperation; }
    void setPendingOperation(const std::optional<PendingOperation>& operation);
    const std::optional<LocalCopyRequest>& localCopyRequest() const { return m_localCopyRequest; }
    void setLocalCopyRequest(const std::optional<LocalCopyRequest>& request);
    const std::optional<LaunchRequest>& launchRequest() const { return m_launchRequest; }
    void setLaunchRequest(const std::optional<LaunchRequest>& request);
    bool paletteVisible() const { return m_paletteVisible; }
    void setPaletteVisible(bool visible);
    bool connectVisible() const { return m_connectVisible; }
    void setConnectVisible(bool visible);
    // Name clashes waiting for the user, oldest first; the head is shown.
    OverwriteQueue& overwriteQueue() { return m_overwriteQueue; }

    // A failure, a question or a confirmation waits: the tab strip marks the tab.
    bool needsAttention() const;

    // Installed by the tab list: saves every tab. Called by the delayed save.
    std::function<void()> stateChanged = [] {};
    Opener opener;
    // Installed by the tab list: the window's tab commands (new, close, next…).
    std::function<QList<AppCommand>()> tabCommands = [] { return QList<AppCommand>(); };

    // ---- Life
    // The tab's content is shown for the first time: restore or list both panels.
    void start();
    bool started() const { return m_started; }
    TabState tabState() const;
    // A panel now shows the local folder `path`.
    void noteLocalPlace(const QString& path, const PanelModel& panel);
    // Shuts the tab down: every queued question is aborted, now and later.
    void closeTab();
    bool closed() const { return m_closed; }
    // Closes the tab and deletes it once its running operations have finished
    // their bookkeeping. The only way to delete a tab whose operations run.
    void release();
    // Operations of this tab still running, bookkeeping included.
    int runningOperations() const { return m_running; }

    // ---- File commands on the active panel's items
    void perform(Action action);
    void deletePermanently();
    void confirmPendingOperation();
    void requestNewFolder();
    void openSelection() override;
    void copyPaths();
    void drop(const QStringList& paths, PanelModel& panel, bool copy);
    void drop(const QStringList& paths, int row, PanelModel& panel, bool copy);
    // What is at a typed destination; the destination sheet's probe.
    QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath& path);
    // A copy or move the user decided on, from the destination sheet or a drop.
    void transfer(Action action, const QList<VirtualPath>& sources, const Resolution& resolution);
    void createFolder(const QString& name, const VirtualPath& parent);
    void rename(int row, const QString& newName, PanelModel& panel);
    void answerOverwrite(const OverwriteQuestion& question, OverwriteAnswer answer);
    // The launch alert's confirming button: runs what it asked about.
    void confirmLaunch();
    // Hands local paths to the opener, with an application's desktop file or
    // else each with its default; a failed launch shows in the failure alert.
    void launch(const QStringList& paths, const QString& editorApp) override;
    void openTerminalTab(const TerminalLaunch& launch) override;

    // ---- Local copies of remote and archived items
    LocalCopyRequest::Group copyGroup(const QList<VirtualPath>& items, const PanelModel& panel) const override;
    void withLocalCopies(
        const QString& verb, const QList<LocalCopyRequest::Group>& groups, const LocalCopyRequest::Then& then) override;
    void withLocalFiles(const QList<VirtualPath>& items, const PanelModel& panel, const QString& verb,
        const std::function<void(const QStringList& paths)>& then) override;
    // The local-copy question's confirming button: copies, then goes on.
    void confirmLocalCopies();

    // ---- Small tab actions
    void zoomActivePanel(int steps);
    void changeFontSize(int points);
    void togglePreview(PanelModel& panel);
    void toggleRawPreview(PanelModel& panel);
    void showPreview(PanelModel& panel);
    void showHexPreview(PanelModel& panel);
    void toggleDockedPreview(PanelModel& panel);
    void toggleFullWindowPreview(PanelModel& panel);
    void syncOtherPanel();
    void rereadActivePanel();
    void enterArchiveCopy(const VirtualPath& archive, PanelModel& panel);
    // The commands of the tab's mode, as of now.
    QList<AppCommand> commands();
    // Runs the tab's or the window's command `id` when it is enabled, else
    // beeps; whether such a command exists.
    bool runCommand(const QString& id);
    // The Quick Access places as this tab offers them.
    QuickAccessPlaces& quickAccess() const { return *m_quickAccess; }

    // ---- For the tab's own feature classes
    std::shared_ptr<RunningOperation> registerOperation(
        const QString& title, const QString& destination, const QStringList& measuring) override;
    void unmarkEverywhere(const QList<VirtualPath>& items) override;
    QCoro::Task<void> refreshPanels(
        QList<VirtualPath> removed, QList<VirtualPath> added, QList<VirtualPath> unsure, Selection selecting) override;

signals:
    void activeIsLeftChanged();
    void modeChanged();
    void homeChanged();
    void failureChanged();
    void newFolderChanged();
    void transferRequestChanged();
    void pendingOperationChanged();
    void localCopyRequestChanged();
    void launchRequestChanged();
    void paletteVisibleChanged();
    void connectVisibleChanged();
    void closedChanged();
    void needsAttentionChanged();
    void runningOperationsChanged();
    // Anything of the SQL model: the tab's title and the SQL alerts follow it.
    void sqlChanged();

private:
    void operationStarted() override;
    void operationEnded() override;
    // The first panel that passes `test`: a panel with the keyboard in its preview, then the active, then the other.
    PanelModel* firstPanel(const std::function<bool(const PanelModel&)>& test) const;
    void scheduleStateSave();
    PanelModel* makePanel(PanelSide side, const QString& path);
    std::optional<QString> refused(Action action) const;
    std::shared_ptr<const LocalFileSystem> localFileSystem(std::shared_ptr<FileOperator> engine) const;
    void open(const QStringList& paths);
    // Trash or delete; inside an archive the archive is edited.
    void deleteItems(const QList<VirtualPath>& sources, bool permanently);
    // Shows in the failure alert what a finished operation left out, if anything.
    void reportLeftOut(const OperationControl& control);

    QCoro::Task<void> runTransfer(std::shared_ptr<TransferPlan> plan, WritableHandle local, WritableHandle destination,
        std::shared_ptr<RunningOperation> operation);
    // The work and the size bookkeeping of a transfer; its failure, if any.
    QCoro::Task<Outcome<void>> transferLocally(
        std::shared_ptr<TransferPlan> plan, std::shared_ptr<RunningOperation> operation);
    QCoro::Task<Outcome<void>> transferBetweenPlaces(std::shared_ptr<TransferPlan> plan, WritableHandle local,
        WritableHandle destination, std::shared_ptr<RunningOperation> operation, std::shared_ptr<TransferLog> log);
    QCoro::Task<void> runDeletion(QList<VirtualPath> sources, bool permanently, WritableHandle provider,
        std::shared_ptr<RunningOperation> operation);
    // The work and the size bookkeeping of a deletion; its failure, if any.
    QCoro::Task<Outcome<void>> deleteLocally(QList<VirtualPath> sources, bool permanently, WritableHandle provider,
        std::shared_ptr<OperationControl> control);
    QCoro::Task<Outcome<void>> deleteOneByOne(QList<VirtualPath> sources, WritableHandle provider,
        std::shared_ptr<OperationControl> control, std::shared_ptr<TransferLog> log);
    QCoro::Task<void> runCreateFolder(QString name, VirtualPath parent, WritableHandle provider, PanelModel* panel);
    QCoro::Task<void> runRename(VirtualPath item, QString newName, WritableHandle provider, PanelModel* panel);
    QCoro::Task<void> runLocalCopies(LocalCopyRequest request);

    QCoro::Task<void> refreshPanels(std::shared_ptr<TransferLog> log, bool deleting, bool moving);
    QCoro::Task<void> refreshPanel(PanelModel* panel, QList<VirtualPath> removed, QList<VirtualPath> added,
        QList<VirtualPath> unsure, Selection selecting);
    // Panels whose place `where` takes forget the folder sizes they show, so
    // they are measured again.
    void dropShownSizes(const std::function<bool(const VirtualPath&)>& where);
    // An uncertain outcome: root: totals start over when a root: place was touched.
    QCoro::Task<void> rootSizesStartOver(QList<VirtualPath> touched);

    AppSettings& m_settings;
    const TabState m_initialState;
    const QUuid m_id;
    const std::shared_ptr<FileOperator> m_operations;
    PanelModel* m_left = nullptr;
    PanelModel* m_right = nullptr;
    DesktopActions* m_desktop;
    TabGit* m_git;
    TabDiff* m_diffs;
    VolumeEjection* m_volumes;
    ArchiveDeletion* m_archiveDeletion;
    FileSearchEntry* m_fileSearch;
    TerminalPanes* m_terminals;
    SQLModel* m_sql = nullptr;
    AskpassQueue* m_askpassQueue;
    RemotePlaces* m_remotePlaces;
    RarRequests* m_rar;
    ConversionBatches* m_conversions;
    QuickAccessPlaces* m_quickAccess;

    bool m_activeIsLeft = true;
    AppMode m_mode = AppMode::files;
    QHash<PanelSide, QString> m_home;
    std::optional<QString> m_failure;
    std::optional<NewFolderRequest> m_newFolder;
    std::optional<TransferRequest> m_transferRequest;
    std::optional<PendingOperation> m_pendingOperation;
    std::optional<LocalCopyRequest> m_localCopyRequest;
    std::optional<LaunchRequest> m_launchRequest;
    bool m_paletteVisible = false;
    bool m_connectVisible = false;
    OverwriteQueue m_overwriteQueue;

    bool m_started = false;
    bool m_closed = false;
    bool m_releasing = false;
    int m_running = 0;
    QTimer m_stateSave;
};

} // namespace quon
