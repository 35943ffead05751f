/*
 * Builds one tab's state and keeps it consistent: two panels, a mode, the sheet and alert slots,
 * and the helpers that work on them through this object. A setter drops an unchanged value, stores
 * a new one and then signals it, so a slot reading the model sees the new state. Changes worth
 * keeping go through scheduleStateSave(), which does nothing until start() has run; tabState()
 * gives the snapshot to store. At the end of its life release() closes the tab, and the count kept
 * by operationStarted() and operationEnded() decides when the object may go.
 */
#include "model/tab/AppModel.h"

#include "core/fs/BulkLister.h"
#include "core/ops/FileOperator.h"
#include "core/sql/ConnectionStore.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/FileTableColumns.h"
#include "model/sql/SQLModel.h"
#include "model/tab/ArchiveDeletion.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/ConversionBatches.h"
#include "model/tab/DesktopActions.h"
#include "model/tab/FileOpener.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/QuickAccessPlaces.h"
#include "model/tab/RarRequests.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TabDiff.h"
#include "model/tab/TabGit.h"
#include "model/tab/TerminalPanes.h"
#include "model/tab/VolumeEjection.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace quon {

namespace {

// The delay after the last change before the tabs are saved.
constexpr int stateSaveDelay = 500;

} // namespace

// Members initialise in the order the header declares them, and several depend on it: the id comes
// from the initial state, and the remote places take the askpass queue by reference. The helpers
// receive this object while both panel pointers are still null, so a helper's constructor must not
// call left() or right().
AppModel::AppModel(const std::optional<TabState>& state, AppSettings* settings, QObject* parent)
    : QObject(parent), opener(&FileOpener::open), m_settings(settings ? *settings : AppSettings::shared()),
      m_initialState(state ? *state : TabState::legacy(m_settings, m_settings.defaults())), m_id(m_initialState.id),
      m_operations(std::make_shared<FileOperator>()), m_desktop(new DesktopActions(*this, this)),
      m_git(new TabGit(*this, *this, this)), m_diffs(new TabDiff(*this, *this, *this, this)),
      m_volumes(new VolumeEjection(*this, *this, *this, this)),
      m_archiveDeletion(new ArchiveDeletion(*this, *this, m_settings, this)),
      m_fileSearch(new FileSearchEntry(*this, *this, m_settings, this)),
      m_terminals(new TerminalPanes(*this, m_settings, this)), m_askpassQueue(new AskpassQueue(this)),
      m_remotePlaces(new RemotePlaces(*this, *this, *this, m_settings, *m_askpassQueue, this)),
      m_rar(new RarRequests(*this, *this, *this, m_settings, this)),
      m_conversions(new ConversionBatches(*this, *this, *this, m_settings, this)),
      m_quickAccess(new QuickAccessPlaces(
          *this, [this](const VirtualPath& place) { return kind(place); }, this))
{
    m_home.insert(PanelSide::left, m_initialState.leftHome);
    m_home.insert(PanelSide::right, m_initialState.rightHome);
    m_left = makePanel(PanelSide::left, m_initialState.leftHome);
    m_right = makePanel(PanelSide::right, m_initialState.rightHome);
    m_activeIsLeft = m_initialState.activeIsLeft;
    // A tab of a kind this program cannot show opens on its places as a files tab.
    m_mode = isAvailable(m_initialState.mode) ? m_initialState.mode : AppMode::files;

    // Each further change restarts the single-shot timer, so a burst ends in one save: changes at
    // 0 and 300 ms save once, at 800 ms.
    m_stateSave.setSingleShot(true);
    m_stateSave.setInterval(stateSaveDelay);
    connect(&m_stateSave, &QTimer::timeout, this, [this] {
        if (m_started)
            stateChanged();
    });
    // Both queues count in needsAttention() but change without passing through a setter here, so
    // their signals are forwarded.
    connect(&m_overwriteQueue, &OverwriteQueue::questionsChanged, this, &AppModel::needsAttentionChanged);
    connect(m_askpassQueue, &AskpassQueue::questionsChanged, this, &AppModel::needsAttentionChanged);
}

AppModel::~AppModel()
{
    // Deleted with its owner (at quit): no worker may stay blocked on a question.
    m_overwriteQueue.close();
}

PanelModel* AppModel::makePanel(PanelSide side, const QString& path)
{
    const PanelLayout layout = m_settings.layout(side);
    // A stored sort column that yields no sort key falls back to the name.
    const EntrySort sort
        = FileTableColumns::sortEntryKey(layout.sortColumn, FileTableColumns::columns()).value_or(EntrySort::name);
    PanelServices services;
    services.settings = &m_settings;
    auto* panel = new PanelModel(path, sort, layout.sortAscending, std::make_shared<BulkLister>(), services, this);
    // The panels are children, destroyed by the QObject base after the AppModel part is gone. The
    // guarded pointer is null by then, so a late callback does nothing.
    const QPointer<AppModel> self(this);
    panel->stateChanged = [self] {
        if (self)
            self->scheduleStateSave();
    };
    panel->opensArchiveCopy = [self, panel](const VirtualPath& archive) {
        if (self)
            self->enterArchiveCopy(archive, *panel);
    };
    return panel;
}

void AppModel::setActiveIsLeft(bool activeIsLeft)
{
    if (m_activeIsLeft == activeIsLeft)
        return;
    m_activeIsLeft = activeIsLeft;
    emit activeIsLeftChanged();
    scheduleStateSave();
}

void AppModel::setMode(AppMode mode)
{
    if (m_mode == mode || !isAvailable(mode))
        return;
    m_mode = mode;
    emit modeChanged();
    scheduleStateSave();
}

void AppModel::setFailure(const std::optional<QString>& failure)
{
    if (m_failure == failure)
        return;
    m_failure = failure;
    emit failureChanged();
    emit needsAttentionChanged();
}

void AppModel::setNewFolder(const std::optional<NewFolderRequest>& request)
{
    if (m_newFolder == request)
        return;
    m_newFolder = request;
    emit newFolderChanged();
}

void AppModel::setTransferRequest(const std::optional<TransferRequest>& request)
{
    // Requests are compared by id alone: setting one with the same id but other contents is
    // ignored and the old contents stay. Two empty slots count as the same, and the ids are read
    // only when both sides hold a request.
    const bool same
        = m_transferRequest.has_value() == request.has_value() && (!request || m_transferRequest->id == request->id);
    if (same)
        return;
    m_transferRequest = request;
    emit transferRequestChanged();
}

void AppModel::setPendingOperation(const std::optional<PendingOperation>& operation)
{
    if (m_pendingOperation == operation)
        return;
    m_pendingOperation = operation;
    emit pendingOperationChanged();
    emit needsAttentionChanged();
}

void AppModel::setLocalCopyRequest(const std::optional<LocalCopyRequest>& request)
{
    const bool same
        = m_localCopyRequest.has_value() == request.has_value() && (!request || m_localCopyRequest->id == request->id);
    if (same)
        return;
    m_localCopyRequest = request;
    emit localCopyRequestChanged();
}

void AppModel::setLaunchRequest(const std::optional<LaunchRequest>& request)
{
    if (m_launchRequest == request)
        return;
    m_launchRequest = request;
    emit launchRequestChanged();
    emit needsAttentionChanged();
}

void AppModel::setPaletteVisible(bool visible)
{
    if (m_paletteVisible == visible)
        return;
    m_paletteVisible = visible;
    emit paletteVisibleChanged();
}

void AppModel::setConnectVisible(bool visible)
{
    if (m_connectVisible == visible)
        return;
    m_connectVisible = visible;
    emit connectVisibleChanged();
}

bool AppModel::needsAttention() const
{
    // The setters of the three slots read here emit needsAttentionChanged themselves; a new
    // condition needs the same. The new folder, transfer and local copy requests do not mark the
    // tab.
    return m_failure || m_pendingOperation || m_launchRequest || !m_overwriteQueue.questions().isEmpty()
        || !m_askpassQueue->questions().isEmpty();
}

void AppModel::scheduleStateSave()
{
    if (m_started)
        m_stateSave.start();
}

void AppModel::start()
{
    if (m_started)
        return;
    // Set before the panels load, so a second call returns early and changes the panels report
    // while loading can already schedule a save.
    m_started = true;
    for (const PanelSide side : allPanelSides) {
        PanelModel& panel = side == PanelSide::left ? *m_left : *m_right;
        const std::optional<PanelSavedState>& saved
            = side == PanelSide::left ? m_initialState.left : m_initialState.right;
        // A saved state wins; without one, a panel that already has a search keeps it instead of
        // being sent to its location.
        if (saved)
            panel.restore(*saved);
        else if (panel.search())
            panel.pruneSearch();
        else
            panel.navigate(panel.location(), std::nullopt, true, true);
    }
}

TabState AppModel::tabState() const
{
    TabState state;
    state.id = m_id;
    state.mode = m_mode;
    state.activeIsLeft = m_activeIsLeft;
    const auto saved = [this](const PanelModel& panel, const std::optional<PanelSavedState>& initial) {
        // Until start() the panels have not taken up their saved state, so the initial one is
        // handed back unchanged. A tab that was never shown thus keeps its places when the tabs
        // are saved.
        const std::optional<PanelSavedState> live = m_started ? panel.savedState() : std::nullopt;
        return live ? live : initial;
    };
    state.left = saved(*m_left, m_initialState.left);
    state.right = saved(*m_right, m_initialState.right);
    state.leftHome = m_home.value(PanelSide::left, TabState::homeFolder());
    state.rightHome = m_home.value(PanelSide::right, TabState::homeFolder());
    return state;
}

void AppModel::noteLocalPlace(const QString& path, const PanelModel& panel)
{
    const PanelSide panelSide = side(panel);
    // value() gives an empty string for a side with no entry, so contains() tells a missing home
    // from an empty path.
    if (m_home.value(panelSide) == path && m_home.contains(panelSide))
        return;
    m_home.insert(panelSide, path);
    emit homeChanged();
    scheduleStateSave();
}

void AppModel::closeTab()
{
    // The flag and its signal happen once, but the shutdown below runs on every call, as when
    // release() follows an earlier closeTab().
    if (!m_closed) {
        m_closed = true;
        emit closedChanged();
    }
    m_terminals->terminateAll();
    if (m_sql)
        m_sql->disconnectAll();
    m_askpassQueue->close();
    m_overwriteQueue.close();
}

SQLModel* AppModel::sqlIfMade()
{
    // Once made, the model stays when the tab leaves SQL mode, and later calls return the same
    // one.
    if (!m_sql && m_mode == AppMode::sql) {
        m_sql = new SQLModel(ConnectionStore::shared(), {}, this);
        connect(m_sql, &SQLModel::changed, this, &AppModel::sqlChanged);
    }
    return m_sql;
}

void AppModel::answerOverwrite(const OverwriteQuestion& question, OverwriteAnswer answer)
{
    m_overwriteQueue.answer(question, answer);
}

void AppModel::release()
{
    // A question nobody will see again must not keep a worker waiting.
    closeTab();
    m_releasing = true;
    // With operations still running, the last operationEnded() deletes instead: with two running,
    // the count goes 2, 1, 0 and deletion is requested at 0.
    if (m_running == 0)
        deleteLater();
}

void AppModel::openTerminalTab(const TerminalLaunch& launch)
{
    m_terminals->openTerminalTab(launch);
}

void AppModel::operationStarted()
{
    ++m_running;
    emit runningOperationsChanged();
}

// Must match one operationStarted() each time, or a released tab is deleted too early or never.
// Deletion is deferred to the event loop, so the caller can still return through this object.
void AppModel::operationEnded()
{
    --m_running;
    emit runningOperationsChanged();
    if (m_releasing && m_running == 0)
        deleteLater();
}

} // namespace quon
