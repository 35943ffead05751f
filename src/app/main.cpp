#include "app/shell/AppDelegate.h"
#include "app/shell/LaunchArguments.h"
#include "app/shell/QuitSignals.h"
#include "app/shell/QuondeckApp.h"
#include "app/shell/SingleInstance.h"
#include "core/base/FileName.h"

#include <QApplication>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace {

// The working folder as the bytes it is, so relative file arguments keep theirs.
QString workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? quon::FileName::decode(QByteArray(buffer)) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quondeck"));
    QApplication::setDesktopFileName(QStringLiteral("quondeck"));
    const QStringList paths = quon::LaunchArguments::paths(argc, argv, workingFolder());

    // A later launch only hands its files to the running one, before it touches anything.
    quon::SingleInstance instance;
    if (instance.handOver(paths))
        return 0;
    // SIGTERM ends the program cleanly from the moment its socket shows that it runs.
    quon::QuitSignals quitSignals;
    instance.listen();

    quon::AppDelegate::open(paths);
    quon::QuondeckApp quondeck;
    QObject::connect(&instance, &quon::SingleInstance::opened, &quondeck, &quon::AppDelegate::open);
    return application.exec();
}
