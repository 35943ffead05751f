/*
 * Takes the requests to open paths and to quit, and passes them to the tabs once these are
 * adopted. Until then paths collect in a queue, which a zero-delay timer empties after adoption.
 * Every quit request goes through one decision that ends the program, refuses, or waits for an
 * answer about unsaved edits. The shell installed here leads the tabs and window back to the same
 * functions.
 */
#include "app/AppDelegate.h"

#include "app/Relaunch.h"
#include "model/program/TabsModel.h"
#include "model/tab/ProgramShell.h"
#include "views/window/MainWindowState.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace quon {

namespace {

// Turns null by itself when the tabs are destroyed; from then on paths queue again and a quit is
// no longer held up.
QPointer<TabsModel> adopted;
QStringList waiting;

// The shell as the tabs and the window see it.
class DelegateShell final : public ProgramShell {
public:
    bool shouldTerminate() override { return AppDelegate::shouldTerminate(); }
    void quit() override { AppDelegate::quit(); }
    void relaunch() override { Relaunch::relaunch(); }

    KeyWindow keyWindow() override
    {
        const QWidget* key = QApplication::activeWindow();
        const QWidget* main = MainWindowState::window();
        // Without a main window the answer is `other`, even when no window is active; `none` needs
        // a main window to exist.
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
    // With `tabs` as context the call is dropped if they are destroyed first. The queue is emptied
    // before `open` runs.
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
    // An empty list still brings the window forward.
    if (!paths.isEmpty())
        adopted->openInLeftPanel(paths.last());
    bringToFront();
}

namespace {

// Whether the program may end now; a pending question ends it once every edit is saved or dropped.
AppDelegate::QuitOutcome settle(const std::function<void()>& keptOpen)
{
    if (!adopted)
        return AppDelegate::QuitOutcome::quitting;
    if (!adopted->mayClose())
        return AppDelegate::QuitOutcome::refused;
    if (!adopted->hasUnsavedEdits())
        return AppDelegate::QuitOutcome::quitting;
    adopted->finishEditing([] { QApplication::quit(); }, keptOpen);
    return AppDelegate::QuitOutcome::pending;
}

} // namespace

bool AppDelegate::shouldTerminate()
{
    // A pending question counts as no; its callback quits later.
    return settle([] {}) == QuitOutcome::quitting;
}

AppDelegate::QuitOutcome AppDelegate::quit(const std::function<void()>& keptOpen)
{
    const QuitOutcome outcome = settle(keptOpen);
    if (outcome == QuitOutcome::quitting)
        QApplication::quit();
    return outcome;
}

} // namespace quon
