#include "app/AppDelegate.h"

#include "model/program/TabsModel.h"
#include "model/tab/ProgramShell.h"
#include "views/window/MainWindowState.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace quon {

namespace {

QPointer<TabsModel> adopted;
QStringList waiting;

// The shell as the tabs and the window see it.
class DelegateShell final : public ProgramShell {
public:
    bool shouldTerminate() override { return AppDelegate::shouldTerminate(); }
    void quit() override { AppDelegate::quit(); }

    KeyWindow keyWindow() override
    {
        const QWidget* key = QApplication::activeWindow();
        const QWidget* main = MainWindowState::window();
        if (!main || (key && key != main))
            return KeyWindow::other;
        return key ? KeyWindow::main : KeyWindow::none;
    }

    void closeKeyWindow() override
    {
        if (QWidget* key = QApplication::activeWindow())
            key->close();
    }
};

DelegateShell delegateShell;

void bringToFront()
{
    if (QWidget* window = MainWindowState::window()) {
        window->show();
        window->raise();
        window->activateWindow();
    }
}

} // namespace

void AppDelegate::adopt(TabsModel* tabs)
{
    adopted = tabs;
    ProgramShell::install(&delegateShell);
    QTimer::singleShot(0, tabs, [] {
        const QStringList paths = std::exchange(waiting, {});
        if (!paths.isEmpty())
            open(paths);
    });
}

TabsModel* AppDelegate::tabs()
{
    return adopted;
}

const QStringList& AppDelegate::pendingOpens()
{
    return waiting;
}

void AppDelegate::open(const QStringList& paths)
{
    if (!adopted) {
        waiting.append(paths);
        return;
    }
    if (!paths.isEmpty())
        adopted->openInLeftPanel(paths.last());
    bringToFront();
}

bool AppDelegate::shouldTerminate()
{
    if (!adopted)
        return true;
    if (!adopted->mayClose())
        return false;
    if (!adopted->hasUnsavedEdits())
        return true;
    // Asked about first; the program ends once every edit is saved or dropped.
    adopted->finishEditing([] { QApplication::quit(); }, [] {});
    return false;
}

void AppDelegate::quit()
{
    if (shouldTerminate())
        QApplication::quit();
}

} // namespace quon
