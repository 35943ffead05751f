#include "model/git/DiffSession.h"

#include "core/base/Deliver.h"
#include "core/base/Error.h"
#include "model/git/GitRun.h"
#include "model/settings/AppSettings.h"

#include <algorithm>

namespace quon {

DiffSession::DiffSession(DiffRunner::Mode mode, QString left, QString right, QObject* parent)
    : QObject(parent), m_mode(mode), m_left(std::move(left)), m_right(std::move(right))
{
}

DiffSession::~DiffSession()
{
    stop();
}

double DiffSession::currentSize() const
{
    return m_fontSize.value_or(double(AppSettings::shared().fontSize()));
}

QString DiffSession::shortForm(const QString& path)
{
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    return parts.mid(std::max<qsizetype>(0, parts.size() - 2)).join(u'/');
}

QString DiffSession::title() const
{
    QString prefix;
    switch (m_mode) {
    case DiffRunner::Mode::file:
        //: Title of a diff window of two files.
        prefix = tr("Diff: ");
        break;
    case DiffRunner::Mode::directoriesRecursive:
        //: Title of a diff window of two folders compared every level down.
        prefix = tr("Diff (recursive): ");
        break;
    case DiffRunner::Mode::directories:
        //: Title of a diff window of two folders compared on their first level.
        prefix = tr("Diff (not recursive): ");
        break;
    }
    return prefix + shortForm(m_left) + QStringLiteral(" ↔ ") + shortForm(m_right);
}

QString DiffSession::summary() const
{
    switch (m_state.kind) {
    case State::Kind::running:
        //: Status of a diff window
        return tr("Running diff…");
    case State::Kind::failed:
        //: Status of a diff window
        return tr("Failed");
    case State::Kind::done:
        break;
    }
    const DiffResult& result = m_state.result;
    if (result.truncated)
        //: Status of a diff window: %1 is the byte limit.
        return tr("Truncated at %1 bytes").arg(DiffRunner::outputLimit);
    if (result.status == 0)
        //: Status of a diff window
        return tr("Identical");
    if (result.status >= 2 || result.status < 0)
        //: Status of a diff window: %1 is diff's exit status.
        return tr("diff exited with %1").arg(result.status);
    //: Status of a diff window
    return tr("Different");
}

QString DiffSession::text() const
{
    switch (m_state.kind) {
    case State::Kind::running:
        return {};
    case State::Kind::failed:
        return m_state.failure;
    case State::Kind::done:
        break;
    }
    if (!m_state.result.output.isEmpty())
        return m_state.result.output;
    //: A diff window's text when two folders hold the same.
    return m_state.result.status == 0 ? tr("No differences.") : QString();
}

void DiffSession::zoom(const PreviewZoom& zoom)
{
    std::optional<double> size;
    switch (zoom.kind) {
    case PreviewZoom::Kind::step:
        size = std::clamp(currentSize() + zoom.steps, smallest, largest);
        break;
    case PreviewZoom::Kind::set:
        size = zoom.factor;
        break;
    case PreviewZoom::Kind::reset:
        break;
    }
    if (size == m_fontSize)
        return;
    m_fontSize = size;
    emit fontSizeChanged();
}

void DiffSession::start(const DiffRunner& runner)
{
    std::stop_source stop;
    m_task = stop;
    QFuture<DiffResult> run;
    try {
        run = runner.run(m_mode, m_left, m_right, stop.get_token());
    } catch (const Error& error) {
        m_task.reset();
        setState({State::Kind::failed, {}, GitRun::couldNotRun(runner.binary, error.description())});
        return;
    }
    deliver(run, this, [this, stop, binary = runner.binary](QFuture<DiffResult> done) {
        m_task.reset();
        try {
            const DiffResult result = done.result();
            if (!stop.stop_requested())
                setState({State::Kind::done, result, {}});
        } catch (const Error& error) {
            setState({State::Kind::failed, {}, GitRun::couldNotRun(binary, error.description())});
        }
    });
}

void DiffSession::stop()
{
    if (m_task)
        m_task->request_stop();
}

void DiffSession::setState(const State& state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

} // namespace quon
