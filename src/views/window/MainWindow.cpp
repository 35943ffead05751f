/*
 * Builds the window around the list of tabs: first the hooks for the menus, then the menus, then
 * the tab strip above the tab content, and last the saved frame. The tab hooks look up the
 * selected tab when they are called, not when they are made, so they follow a change of tab.
 * Signals from the panels, their previews and their searches are led to the menus to refresh the
 * find items. Closing asks the program shell before it quits.
 */
#include "views/window/MainWindow.h"

#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewSearch.h"
#include "model/program/TabsModel.h"
#include "model/program/TabsModelList.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "model/tab/AppModel.h"
#include "model/tab/CommandTable.h"
#include "model/tab/FileOpener.h"
#include "model/tab/PreviewFind.h"
#include "model/tab/ProgramShell.h"
#include "views/about/AboutWindow.h"
#include "views/chrome/AppMenus.h"
#include "views/chrome/MenuShortcutGuard.h"
#include "views/chrome/TabStrip.h"
#include "views/settingswindow/SettingsWindow.h"
#include "views/window/MainWindowState.h"
#include "views/window/TabContainer.h"
#if QUON_UPDATE_CHECK
#include "model/update/UpdateCheck.h"
#endif

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace quon {

MainWindow::MainWindow(TabsModel& tabs, AppSettings& settings, QWidget* parent)
    : QMainWindow(parent), m_list(new TabsModelList(tabs, this)), m_container(new TabContainer(tabs, settings))
{
    AppMenus::Hooks hooks;
    hooks.commands = [&tabs] { return tabs.selected().commands(); };
    hooks.find = [&tabs] { PreviewFind::find(tabs.selected()); };
    // Find Next and Find Previous are the selected tab's commands, under their rule.
    hooks.canFindNext = [&tabs] {
        AppModel& tab = tabs.selected();
        return CommandTable::allows(u"preview.findNext"_qs, tab, tab.activePanel());
    };
    // The id is captured by value because the returned function outlives this call; the tabs are
    // held by reference and have to outlive the menus.
    const auto command = [&tabs](const QString& id) {
        return [&tabs, id] {
            AppModel& tab = tabs.selected();
            CommandTable::run(id, tab, tab.activePanel());
        };
    };
    hooks.findNext = command(u"preview.findNext"_qs);
    hooks.findPrevious = command(u"preview.findPrevious"_qs);
    // A page that cannot open says why, in the tab's alert, as a file that cannot open does.
    hooks.openUrl = [&tabs](const QUrl& url) {
        if (const std::optional<QString> failure = FileOpener::openAddress(url))
            tabs.selected().setFailure(*failure);
    };
    // The menu item and the command both ask through the navigation; the window answers.
    hooks.settings = [] { SettingsNavigation::shared().show(); };
    connect(&SettingsNavigation::shared(), &SettingsNavigation::showRequested, this, &SettingsWindow::present);
    // The guarded pointer turns the answer into an empty list once the tabs model is gone, where a
    // plain reference would dangle.
    SettingsWindow::setTabs(
        [tabsModel = QPointer<TabsModel>(&tabs)] { return tabsModel ? tabsModel->tabs() : QList<AppModel*>(); });
    hooks.about = [] { AboutWindow::present(); };
#if QUON_UPDATE_CHECK
    hooks.checkForUpdates = [] { UpdateCheck::run(false); };
#endif
    m_menus = new AppMenus(*menuBar(), *m_list, Keymap::shared(), std::move(hooks));
    // Connects to m_menus, so the menus have to exist by now. Tabs added later are picked up by
    // the connection below.
    watchFind(tabs);
    connect(&tabs, &TabsModel::tabsChanged, this, [this, &tabs] { watchFind(tabs); });
    // The file tables keep their function keys and typing from the menus.
    new MenuShortcutGuard(this);
    //: The main window's title.
    setWindowTitle(tr("Quondeck"));
    setMinimumSize(900, 560);
    // One strip for every tab, above the selected tab's content.
    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new TabStrip(*m_list, Keymap::shared(), settings));
    column->addWidget(m_container);
    setCentralWidget(central);
    // Comes last because its constructor restores the frame and shows the window, with the content
    // and minimum size already set.
    new MainWindowState(this, settings.defaults());
}

void MainWindow::watchFind(TabsModel& tabs)
{
    for (AppModel* tab : tabs.tabs())
        for (PanelModel* panel : {&tab->left(), &tab->right()}) {
            // Every change of the tabs runs this over all of them again. Without unique
            // connections, a tab present during three runs would refresh the menus three times for
            // one change.
            connect(&panel->preview().search(), &PreviewSearch::requestChanged, m_menus, &AppMenus::refreshFind,
                Qt::UniqueConnection);
            connect(panel, &PanelModel::changed, m_menus, &AppMenus::refreshFind, Qt::UniqueConnection);
            connect(&panel->preview(), &PanelPreview::changed, m_menus, &AppMenus::refreshFind, Qt::UniqueConnection);
        }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!ProgramShell::current().shouldTerminate()) {
        event->ignore();
        return;
    }
    event->accept();
    // Asked for explicitly, since another open window, such as the settings, would otherwise keep
    // the program running.
    QApplication::quit();
}

} // namespace quon
