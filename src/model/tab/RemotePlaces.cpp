/*
 * Moves panels onto and off hosts and root mode, and starts terminals for their folders. A login
 * is a coroutine that finds the target folder, checks that it is a directory and then navigates
 * the panel, while the panel's busy banner offers to stop it. Stopping does not interrupt the
 * coroutine: it marks the shared state and has the login's questions refused until the coroutine
 * ends and lowers the count. Leaving navigates first and closes the session afterwards, if no
 * panel shows the host any more.
 */
#include "model/tab/RemotePlaces.h"

#include "core/base/FileName.h"
#include "core/base/Outcome.h"
#include "core/remote/RemoteShell.h"
#include "core/remote/SFTPFileSystem.h"
#include "model/base/ErrorText.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/InstalledApps.h"
#include "model/tab/AskpassQueue.h"
#include "model/tab/TabServices.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace quon {

// State of one login, shared by run() and the banner's stop action so that it lasts as long as
// either needs it. The panel is held weakly because it may go away while the login is under way;
// the activity identifies the banner to finish.
struct RemotePlaces::Connecting {
    QPointer<PanelModel> panel;
    RemoteHost host;
    std::optional<QString> path;
    QUuid activity;
    bool stopped = false;
};

RemotePlaces::RemotePlaces(TabPanels& tab, TabOperations& operations, FailureAlert& alert, AppSettings& settings,
    AskpassQueue& questions, QObject* parent)
    : QObject(parent), m_tab(tab), m_operations(operations), m_alert(alert), m_settings(settings),
      m_questions(questions)
{
    // Catches questions that arrive after stop() has cancelled the waiting ones.
    questions.refusing = [this](const AskpassPrompt& prompt) { return m_stopped.value(prompt.host) > 0; };
}

RemotePlaces::~RemotePlaces() = default;

bool RemotePlaces::anyPanelShows(const RemoteHost& host) const
{
    const auto shows = [&host](const PanelModel& panel) { return panel.location().remote == host; };
    const QList<const TabPanels*> tabs = everyTab ? everyTab() : QList<const TabPanels*> {&m_tab};
    return std::ranges::any_of(tabs, [&](const TabPanels* tab) { return shows(tab->left()) || shows(tab->right()); });
}

void RemotePlaces::dropWhenUnused(PanelModel& leaving, const RemoteHost& host)
{
    // Looks at the panels when it runs, not when it is created, so a panel that has reached the
    // host in the meantime keeps the session open.
    const auto decide = [this, host] {
        if (!anyPanelShows(host))
            SFTPConnections::shared().drop(host);
    };
    if (!leaving.isNavigating()) {
        decide();
        return;
    }
    // A panel on its way still shows the host; it is counted once its listing has come.
    auto arrival = std::make_shared<QMetaObject::Connection>();
    *arrival = QObject::connect(&leaving, &PanelModel::changed, this, [arrival, &leaving, decide] {
        if (leaving.isNavigating())
            return;
        // Makes the connection one-shot, so later changes of the panel do not decide again. If the
        // navigation ended with the panel still on the host, the session stays.
        QObject::disconnect(*arrival);
        decide();
    });
}

QString RemotePlaces::questionLabel(const RemoteHost& host)
{
    // Must match the host text of the login's prompts, since stopping and refusing compare against
    // it. Root mode asks under sudo's own label.
    return host.sudo ? SFTPConnections::sudoLabel() : host.authority();
}

void RemotePlaces::connect(const RemoteHost& host, const std::optional<QString>& path)
{
    auto connecting = std::make_shared<Connecting>();
    // Fixed now: switching the active panel during the login does not redirect it.
    connecting->panel = &m_tab.activePanel();
    connecting->host = host;
    connecting->path = path;
    //: Busy banner of a panel while it logs in; %1 is the host, such as ann@example.org:2222.
    connecting->activity = connecting->panel->begin(
        tr("Connecting to %1…").arg(host.authority()), [this, connecting] { stop(connecting); });
    run(connecting);
}

void RemotePlaces::stop(std::shared_ptr<Connecting> connecting)
{
    // A second stop must not raise the count again, as run() lowers it once per login.
    if (connecting->stopped)
        return;
    connecting->stopped = true;
    // Not at once: the banner's Stop action, running now, goes with it.
    if (connecting->panel)
        QMetaObject::invokeMethod(
            connecting->panel, [connecting] { connecting->panel->finish(connecting->activity); }, Qt::QueuedConnection);
    // The login ends by itself once nobody answers it: its questions go, now and until it has ended.
    const QString label = questionLabel(connecting->host);
    // A count rather than a flag, because several logins can share a label. With two stopped, the
    // count is 2; the first to end leaves 1, so the other's questions are still refused, and the
    // second removes the entry.
    ++m_stopped[label];
    m_questions.cancel([&label](const AskpassPrompt& prompt) { return prompt.host == label; });
}

QCoro::Task<void> RemotePlaces::run(std::shared_ptr<Connecting> connecting)
{
    const TabOperations::Running running(m_operations);
    // The tab may be gone after a co_await, so members are not touched again until this has been
    // checked.
    const QPointer<RemotePlaces> self(this);
    const auto provider = std::make_shared<const SFTPFileSystem>(connecting->host);
    std::exception_ptr failure;
    std::optional<QString> notFolder;
    std::optional<VirtualPath> place;
    QString path = connecting->path.value_or(QString());
    // Without a path the login folder is asked for; if that fails, the check of the target below
    // is skipped.
    if (path.isEmpty()) {
        const Outcome<QString> home = co_await outcomeOf(provider->home());
        failure = home.failure;
        path = home.value.value_or(QString());
    }
    if (!failure && !connecting->stopped) {
        const VirtualPath target = VirtualPath(connecting->host, path).standardized();
        const Outcome<std::optional<FileEntry::Kind>> kind = co_await outcomeOf(provider->kind(target));
        failure = kind.failure;
        // Three results are possible: a directory sets the place, an error sets the failure, and a
        // file or nothing at all leaves the path to be reported. Connecting to /etc/hosts thus
        // ends in the "Not a directory" alert.
        if (kind.value && *kind.value == FileEntry::Kind::directory)
            place = target;
        else if (!failure)
            notFolder = path;
    }
    if (!self)
        co_return;
    if (connecting->stopped) {
        // Balances the increment in stop(), even when the panel is gone. The banner needs nothing
        // here, since stop() has already queued its end.
        if (--m_stopped[questionLabel(connecting->host)] == 0)
            m_stopped.remove(questionLabel(connecting->host));
        co_return;
    }
    if (connecting->panel)
        connecting->panel->finish(connecting->activity);
    if (failure) {
        if (!isCancellation(failure))
            m_alert.setFailure(ErrorText::describe(failure));
    } else if (notFolder) {
        //: Failure alert of a connect; %1 is the host, %2 the path that is no folder there.
        m_alert.setFailure(tr("Not a directory on %1: %2").arg(connecting->host.authority(), *notFolder));
    } else if (connecting->panel) {
        // Root mode on the own disk is not remembered among the remote hosts.
        if (!connecting->host.sudo)
            m_settings.rememberRemote(connecting->host.authority());
        connecting->panel->navigate(*place);
    }
}

void RemotePlaces::disconnect(PanelModel& panel)
{
    // A copy, because the host is still needed after navigate() may have changed the panel's
    // location.
    const VirtualPath where = panel.location();
    if (!where.remote)
        return;
    QString local;
    // The system calls below run with the user's own rights: a folder that only root may list
    // fails the access check, and the panel goes to its home folder instead.
    const QByteArray real = FileName::encode(where.real);
    struct stat info { };
    // Leaving root mode keeps the folder when the user may read it.
    if (where.remote->sudo && ::stat(real.constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && ::access(real.constData(), R_OK | X_OK) == 0)
        local = where.real;
    else
        local = m_tab.home().value(m_tab.side(panel), QDir::homePath());
    panel.navigate(VirtualPath(local));
    // Has to follow navigate(): before it, the panel would not be navigating yet and would still
    // count as showing the host, so the session would stay open.
    dropWhenUnused(panel, *where.remote);
}

void RemotePlaces::toggleRoot()
{
    PanelModel& panel = m_tab.activePanel();
    if (panel.location().isRoot()) {
        disconnect(panel);
        return;
    }
    const VirtualPath& where = panel.location();
    // A local folder is kept on entering root mode. From a host or an archive there is no local
    // path to keep, so run() asks for the home folder.
    connect(RemoteHost::root(), where.isLocal() ? std::optional(where.real) : std::nullopt);
}

QString RemotePlaces::terminalProgram(const QString& setting)
{
    // A setting that leads to no executable, whether blank, unknown or a desktop entry without a
    // program, falls through to the system's terminal.
    QString wanted = setting.trimmed();
    // The settings pick terminals by their desktop entries.
    if (wanted.endsWith(u".desktop"))
        wanted = InstalledApps::program(wanted).value_or(QString());
    if (!wanted.isEmpty()) {
        const QString found = QStandardPaths::findExecutable(wanted);
        if (!found.isEmpty())
            return found;
    }
    return QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
}

void RemotePlaces::openTerminal(PanelModel& panel)
{
    const VirtualPath& where = panel.location();
    if (where.isInsideArchive()) {
        //: Failure alert when a terminal is asked for inside an archive.
        m_alert.setFailure(tr("An archive is not a directory a terminal can open."));
        return;
    }
    const QString program = terminalProgram(m_settings.terminalApp());
    //: Failure alert; %1 is the terminal application that did not start.
    const QString failed = tr("Could not start %1.");
    if (program.isEmpty()) {
        m_alert.setFailure(failed.arg(m_settings.terminalApp()));
        return;
    }
    QStringList arguments;
    QString folder = where.real;
    QString script;
    if (where.remote) {
        try {
            script = RemoteShell::writeScript(*where.remote, where.real);
        } catch (const std::exception& error) {
            m_alert.setFailure(ErrorText::describe(error));
            return;
        }
        // The script takes the shell to the folder on the host. That path need not exist here, so
        // the terminal itself starts in the local home folder.
        arguments << QStringLiteral("-e") << script;
        folder = QDir::homePath();
    }
    if (!QProcess::startDetached(program, arguments, folder)) {
        // Only the terminal removes its script; one that never started leaves it to us.
        if (!script.isEmpty())
            ::unlink(FileName::encode(script).constData());
        m_alert.setFailure(failed.arg(program));
    }
}

} // namespace quon
