#include "app/window/MainWindow.h"

#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/window/MainWindowState.h"
#include "app/window/TabContainer.h"

#include <QApplication>
#include <QCloseEvent>

namespace quon {

MainWindow::MainWindow(TabsModel& tabs, AppSettings& settings, QWidget* parent)
    : QMainWindow(parent), m_container(new TabContainer(tabs, settings))
{
    //: The main window's title.
    setWindowTitle(tr("Quondeck"));
    setMinimumSize(900, 560);
    setCentralWidget(m_container);
    m_state = new MainWindowState(this, settings.defaults());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!AppDelegate::shouldTerminate()) {
        event->ignore();
        return;
    }
    m_state->save();
    event->accept();
    QApplication::quit();
}

} // namespace quon
