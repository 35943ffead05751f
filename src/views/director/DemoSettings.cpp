/*
 * Puts the program into a known state for a demo and brings it back there on request. The
 * constructor records the theme and the pane backgrounds, then writes the demo's settings and its
 * database connection; restoreAppearance later returns only what was recorded. reset closes extra
 * windows and tabs, dismisses open requests, cancels operations and quiets both panels of the one
 * tab it keeps. It then pauses before clearing the failure and placing the main window, so
 * whatever it uses after the pause has to be fetched or checked again.
 */
#include "views/director/DemoSettings.h"

#include "core/match/NameFilter.h"
#include "core/ops/OperationControl.h"
#include "core/sql/ConnectionStore.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/panel/PanelModel.h"
#include "model/panel/PanelPreview.h"
#include "model/preview/PreviewSearch.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/QuickAccessPlaces.h"
#include "model/tab/RarRequests.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TabGit.h"
#include "views/director/DirectorStage.h"
#include "views/director/DirectorWaits.h"
#include "views/director/PanelDrivers.h"
#include "views/filelist/FileListTableView.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace quon {

namespace {

constexpr std::array paneKinds {AppSettings::PaneKind::filesLeft, AppSettings::PaneKind::filesRight,
    AppSettings::PaneKind::previewLeft, AppSettings::PaneKind::previewRight, AppSettings::PaneKind::sqlNavigator,
    AppSettings::PaneKind::sqlResults, AppSettings::PaneKind::sqlEditor};
const QString demoStore = QStringLiteral("Demo store");

void addDemoStore(ConnectionStore& connections, const QString& database)
{
    const QList<ConnectionProfile> profiles = connections.profiles();
    // Matched by name alone: constructing this object again adds no second profile, and an
    // existing one keeps the database it already points to.
    if (std::any_of(profiles.begin(), profiles.end(), [](const auto& profile) { return profile.name == demoStore; }))
        return;
    connections.save(ConnectionProfile(QUuid::createUuid(), demoStore, DatabaseDriver::sqlite, QString(), std::nullopt,
                         QString(), database, TLSMode::prefer),
        std::nullopt);
}

AppModel& keptTab(TabsModel& tabs)
{
    // The first tab in files mode wins, even when another tab is selected; with none, the selected
    // tab is kept in whatever mode it is.
    for (AppModel* tab : tabs.tabs())
        if (tab->mode() == AppMode::files)
            return *tab;
    return tabs.selected();
}

void clearRequests(AppModel& tab)
{
    tab.setPaletteVisible(false);
    tab.setNewFolder(std::nullopt);
    tab.setTransferRequest(std::nullopt);
    tab.fileSearch().setRequest(std::nullopt);
    tab.quickAccess().setRequest(std::nullopt);
    tab.rar().setRequest(std::nullopt);
    tab.git().setGitCommit(std::nullopt);
    tab.setPendingOperation(std::nullopt);
    tab.setConnectVisible(false);
    tab.setLocalCopyRequest(std::nullopt);
    // Open questions are answered rather than dropped: with no value here, with abort for
    // overwrites below. Both loops take the first question anew each time and rely on the answer
    // removing it from the queue.
    while (!tab.askpassQueue().questions().isEmpty())
        tab.askpassQueue().answer(tab.askpassQueue().questions().first().id, std::nullopt);
    while (!tab.overwriteQueue().questions().isEmpty())
        tab.answerOverwrite(tab.overwriteQueue().questions().first(), OverwriteAnswer::abort());
}

void quietPanel(AppModel& tab, PanelModel& panel)
{
    if (panel.location().isRemote())
        tab.remotePlaces().disconnect(panel);
    panel.preview().endEditing();
    panel.closeFootBar();
    panel.preview().search().setVisible(false);
    panel.preview().setDocked(false);
    panel.preview().setVisible(false);
    panel.preview().setRaw(false);
    panel.preview().setHex(false);
    panel.setShowsThumbnails(false);
    if (!panel.marked().isEmpty())
        panel.mark(NameFilter {QStringLiteral("*"), NameFilter::Kind::mask}, false, true);
}

// Every titled window but the main one: the settings, diff and operations windows.
void closeOtherWindows(const QWidget* main)
{
    // The exact comparison with Qt::Window leaves out dialogs, tool windows and popups, whose
    // types differ.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && window->isVisible() && window->windowType() == Qt::Window)
            window->close();
}

} // namespace

DemoSettings::DemoSettings(const QString& demo, AppSettings& settings, ConnectionStore& connections)
    : m_settings(settings), m_theme(settings.theme())
{
    settings.setCheckForUpdatesAtLaunch(false);
    settings.setPreviewFullWindow(false);
    settings.setConfirmOperations(true);
    settings.setHiddenColumns(
        {QStringLiteral("shortSize"), QStringLiteral("mode"), QStringLiteral("owner"), QStringLiteral("group")});
    settings.setQuickAccess({QuickAccess {QUuid::createUuid(), QStringLiteral("Orion"), demo + u"/orion"},
        QuickAccess {QUuid::createUuid(), QStringLiteral("Photos"), demo + u"/photos"},
        QuickAccess {QUuid::createUuid(), QStringLiteral("Store"), demo + u"/data/store.sqlite"}});
    // A pane without a colour of its own is recorded as empty, so restoring can take a colour away
    // as well as put one back.
    for (const AppSettings::PaneKind kind : paneKinds)
        m_backgrounds.insert(kind, settings.paneBackground(kind));
    addDemoStore(connections, demo + u"/data/store.sqlite");
}

void DemoSettings::restoreAppearance()
{
    if (m_settings.theme() != m_theme)
        m_settings.setTheme(m_theme);
    // Colours are compared as "#rrggbb" text, because QColor's own equality also looks at the
    // colour model and finer component values. Transparency is not part of the text, so a
    // difference in alpha alone triggers no write.
    const auto hex = [](const std::optional<QColor>& colour) {
        return colour ? std::optional(colour->name(QColor::HexRgb)) : std::nullopt;
    };
    for (const AppSettings::PaneKind kind : paneKinds) {
        const std::optional<QColor> recorded = m_backgrounds.value(kind);
        if (hex(recorded) != hex(m_settings.paneBackground(kind)))
            m_settings.setPaneBackground(kind, recorded);
    }
}

QCoro::Task<void> DemoSettings::reset(DirectorStage& stage)
{
    QWidget* main = stage.mainWindow();
    closeOtherWindows(main);
    restoreAppearance();
    if (m_settings.previewFullWindow())
        m_settings.setPreviewFullWindow(false);
    // A guarded pointer, as the tabs can be destroyed while the coroutine is suspended below; it
    // then reads as null.
    QPointer<TabsModel> tabs = stage.tabs();
    if (!tabs)
        co_return;
    AppModel& kept = keptTab(*tabs);
    // Selected before the others are closed, so the selected tab is never one of those being
    // closed.
    if (&tabs->selected() != &kept)
        tabs->select(kept.id());
    // Loops over a copy of the list, since closing tabs changes the original.
    for (AppModel* tab : QList<AppModel*>(tabs->tabs()))
        if (tab != &kept)
            tabs->close(tab->id(), true);
    clearRequests(kept);
    for (const auto& operation : OperationCenter::shared().running())
        operation->control()->cancel();
    for (FileListTableView* table : PanelDrivers::views<FileListTableView>(main))
        table->cancelRename();
    quietPanel(kept, kept.left());
    quietPanel(kept, kept.right());
    kept.setActiveIsLeft(true);
    // Control returns to the event loop here, giving the cancelled operations and closed tabs time
    // to wind down. A failure they raise in the selected tab meanwhile is cleared by the next
    // step, which would miss it without the pause.
    co_await DirectorWaits::pause(0.4);
    if (tabs)
        tabs->selected().setFailure(std::nullopt);
    // Asked for again instead of reusing main, which may not have outlived the pause.
    if (QWidget* window = stage.mainWindow()) {
        // Leaves full screen or the maximized state first, so that the geometry set below applies
        // to a normal window.
        if (window->isFullScreen() || window->isMaximized())
            window->showNormal();
        const QScreen* screen = window->screen();
        window->setGeometry(DirectorWaits::centred(QSize(1280, 800), screen ? screen->availableGeometry() : QRect()));
        DirectorWaits::bringToFront(window);
    }
}

} // namespace quon
