#include "app/AppDelegate.h"
#include "app/QuitSignals.h"
#include "app/QuondeckApp.h"
#include "app/Relaunch.h"
#include "app/SingleInstance.h"
#include "core/base/Allocator.h"
#include "core/base/FileName.h"
#include "model/program/LaunchArguments.h"
#include "views/director/DirectorEnvironment.h"
#include "views/director/ScreenshotDirector.h"

#include <QApplication>
#include <climits>
#include <csignal>
#include <cstdio>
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
    // A screenshot run replaces settings for good: it refuses before anything is read or written.
    if (const auto refusal = quon::ScreenshotDirector::refusal(quon::DirectorEnvironment::ofProcess())) {
        std::fputs(qPrintable(*refusal + u'\n'), stderr);
        return 2;
    }
    quon::tuneAllocator();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quondeck"));
    QApplication::setDesktopFileName(QStringLiteral("quondeck"));
    QApplication::setApplicationVersion(QStringLiteral(QUON_VERSION));
    quon::Relaunch::rememberProgram();
    const QStringList paths = quon::LaunchArguments::paths(argc, argv, workingFolder());

    // A later launch only hands its files to the running one, before it touches anything.
    quon::SingleInstance instance;
    switch (instance.handOver(paths)) {
    case quon::SingleInstance::HandOver::taken:
        return 0;
    case quon::SingleInstance::HandOver::noAnswer:
        // A second window beside a running one would fight it over the saved tabs and settings.
        //: Printed by a later launch when the running program holds its socket but never replies.
        std::fputs(qPrintable(QCoreApplication::translate(
                       "main", "Quondeck is running but does not answer; the files were not opened.\n")),
            stderr);
        return 1;
    case quon::SingleInstance::HandOver::noInstance:
        break;
    }
    // SIGTERM ends the program cleanly from the moment its socket shows that it runs.
    quon::QuitSignals quitSignals;
    instance.listen();

    quon::AppDelegate::open(paths);
    quon::QuondeckApp quondeck;
    QObject::connect(&instance, &quon::SingleInstance::opened, &quondeck, &quon::AppDelegate::open);
    return application.exec();
}
