/*
 * Puts the tab container in a top-level window and gives the menu bar the tabs' commands to run.
 * MainWindowState, made last in the constructor, sizes and shows the window. Closing asks the
 * application first, and an accepted close ends the whole program.
 */
#include "app/window/MainWindow.h"

#include "app/chrome/AppMenus.h"
#include "app/chrome/MenuShortcutGuard.h"
#include "app/keys/Keymap.h"
#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/shell/TabsModel.h"
#include "app/shell/TabsModelList.h"
#include "app/window/MainWindowState.h"
#include "app/window/TabContainer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>

namespace quon {

MainWindow::MainWindow(TabsModel& tabs, AppSettings& settings, QWidget* parent)
    : QMainWindow(parent), m_list(new TabsModelList(tabs, this)), m_container(new TabContainer(tabs, m_list, settings))
{
    AppMenus::Hooks hooks;
    hooks.commands = [&tabs] { return tabs.commands(); };
    new AppMenus(*menuBar(), *m_list, Keymap::shared(), std::move(hooks));
    // The file tables keep their function keys and typing from the menus.
    new MenuShortcutGuard(this);
    //: The main window's title.
    setWindowTitle(tr("Quondeck"));
    setMinimumSize(900, 560);
    setCentralWidget(m_container);
    // Comes last because its constructor already shows the window; the size limit and the content
    // must be in place by then.
    new MainWindowState(this, settings.defaults());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!AppDelegate::shouldTerminate()) {
        event->ignore();
        return;
    }
    event->accept();
    QApplication::quit();
}

} // namespace quon
