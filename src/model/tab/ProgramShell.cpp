#include "model/tab/ProgramShell.h"

#include <QCoreApplication>

namespace quon {

namespace {

// Nothing holds the program before the shell has taken over, and no window is known.
class EndingAtOnce final : public ProgramShell {
public:
    bool shouldTerminate() override { return true; }
    void quit() override { QCoreApplication::quit(); }
    void relaunch() override { QCoreApplication::quit(); }
    KeyWindow keyWindow() override { return KeyWindow::none; }
    void closeKeyWindow() override { }
};

EndingAtOnce endingAtOnce;
ProgramShell* installedShell = nullptr;

} // namespace

ProgramShell& ProgramShell::current()
{
    return installedShell ? *installedShell : endingAtOnce;
}

void ProgramShell::install(ProgramShell* shell)
{
    installedShell = shell;
}

} // namespace quon
