#include "app/Relaunch.h"

#include "app/AppDelegate.h"

#include <QCoreApplication>
#include <unistd.h>

namespace quon::Relaunch {

namespace {

bool asked = false;
QString programFile;

// The quit has gone through: the script takes over. A shell that cannot start
// leaves the program ended and not reopened, as a failed restart should.
void atQuit()
{
    if (!std::exchange(asked, false))
        return;
    try {
        // Never waited for: the script outlives this process, which must not kill it on the way out.
        [[maybe_unused]] Subprocess* script = startAfter(::getpid(), programFile).release();
    } catch (const SpawnError&) {
    }
}

} // namespace

void rememberProgram()
{
    programFile = QCoreApplication::applicationFilePath();
}

void relaunch()
{
    static const bool observing = QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
        QCoreApplication::instance(), &atQuit, Qt::DirectConnection);
    Q_UNUSED(observing);
    if (programFile.isEmpty())
        rememberProgram();
    asked = true;
    if (AppDelegate::quit([] { asked = false; }) == AppDelegate::QuitOutcome::refused)
        asked = false;
}

bool relaunching()
{
    return asked;
}

std::unique_ptr<Subprocess> startAfter(
    pid_t ended, const QString& program, const std::optional<Environment>& environment)
{
    // The process id is a number spliced in; the file's name comes as $0, never as script text.
    const QString script = QStringLiteral("while kill -0 %1 2>/dev/null; do sleep 0.2; done; exec \"$0\"").arg(ended);
    Subprocess::Options options;
    options.program = QStringLiteral("/bin/sh");
    options.arguments = {QStringLiteral("-c"), script, program};
    options.environment = environment;
    options.output = Subprocess::Output::Inherit;
    options.errors = Subprocess::Errors::Inherit;
    return std::make_unique<Subprocess>(options);
}

} // namespace quon::Relaunch
