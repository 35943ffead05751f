#include "model/git/GitRun.h"

#include "core/base/Error.h"

#include <QLocale>

namespace quon {

namespace {

// The current locale's digits with its grouping, also where it would leave it out (C).
QString grouped(qint64 number)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(number);
}

} // namespace

bool GitRun::isTroubled() const
{
    switch (state.kind) {
    case State::Kind::running:
        return false;
    case State::Kind::done:
        return !state.output.succeeded();
    case State::Kind::failed:
    case State::Kind::stopped:
        return true;
    }
    return true;
}

QString GitRun::summary() const
{
    switch (state.kind) {
    case State::Kind::running:
        return GitActions::progress(action);
    case State::Kind::stopped:
        //: A git run the user stopped.
        return tr("Stopped");
    case State::Kind::failed:
        return state.failure;
    case State::Kind::done:
        break;
    }
    const ToolOutput& output = state.output;
    if (output.truncated)
        //: %1 is the byte limit, written with digit grouping.
        return tr("Output truncated at %1 bytes").arg(grouped(GitRunner::outputLimit));
    const QStringList lines = output.lines();
    if (output.status != 0) {
        // git says what went wrong on its first "fatal:" or "error:" line; advice and detail follow it.
        const auto said = std::find_if(lines.cbegin(), lines.cend(),
            [](const QString& line) { return line.startsWith(u"fatal: ") || line.startsWith(u"error: "); });
        if (said != lines.cend())
            return *said;
        //: %1 is git's exit status.
        return lines.isEmpty() ? tr("git exited with %1").arg(output.status) : lines.last();
    }
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->contains(QStringLiteral(" changed")))
            return *line;
    //: A git run that printed nothing.
    return lines.isEmpty() ? tr("Done") : lines.last();
}

QString GitRun::text() const
{
    QString shown;
    switch (state.kind) {
    case State::Kind::done:
        shown = state.output.output;
        break;
    case State::Kind::failed:
        shown = state.failure;
        break;
    case State::Kind::stopped:
        //: The output window of a git run the user stopped.
        shown = tr("Stopped.");
        break;
    case State::Kind::running:
        break;
    }
    //: The output window of a git run that printed nothing.
    return shown.isEmpty() ? tr("(nothing printed)") : shown;
}

GitRun::State GitRun::runSteps(
    const GitSteps& steps, const GitRunner& runner, const QString& root, std::stop_token stop)
{
    ToolOutput last;
    QString transcript;
    int succeeded = 0;
    for (const QStringList& step : steps) {
        if (stop.stop_requested())
            throw Cancelled();
        last = runner.runBlocking(step, root, stop);
        if (stop.stop_requested())
            throw Cancelled();
        if (steps.size() > 1) {
            transcript += GitActions::stepHeader(step) + last.output;
            if (!transcript.endsWith(u'\n'))
                transcript += u'\n';
        }
        if (!last.succeeded())
            break;
        ++succeeded;
    }
    if (steps.size() > 1) {
        last.output = transcript;
        last.bytes = transcript.toUtf8();
    }
    return State::done(std::move(last), succeeded);
}

QString GitRun::couldNotRun(const QString& binary, const QString& reason)
{
    //: %1 is the program's path, %2 the system's reason.
    return tr("Could not run %1: %2").arg(binary, reason);
}

} // namespace quon
