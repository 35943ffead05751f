/*
 * Keeps the terminal panes of a tab, at most two through splitting, and decides what happens when
 * one is added, focused, closed or ends. add() wires each session's callbacks back to this object,
 * so focus reaches setActive() and a program's end reaches paneEnded(). Closing goes through
 * remove(), which refuses to take the last pane; when that one's program ends, tabEnded is called
 * instead. The launch helpers choose the folder and title for new shells.
 */
#include "model/tab/TerminalPanes.h"

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/tab/TabServices.h"
#include "model/tab/TabState.h"
#include "model/tab/TabTitle.h"
#include "model/terminal/TerminalSession.h"

#include <QAction>

namespace quon {

namespace {

QString userShell()
{
    return TerminalLaunch::userShell(TerminalLaunch::processEnvironment());
}

TerminalLaunch homeShell()
{
    return TerminalPanes::titledByHome(TerminalLaunch::shell(TabState::homeFolder(), userShell()));
}

} // namespace

TerminalPanes::TerminalPanes(const TabPanels& tab, AppSettings& settings, QObject* parent)
    : QObject(parent), m_tab(tab), m_settings(settings)
{
}

// Ends the programs while the list is still intact; the sessions themselves are children, deleted
// later by QObject.
TerminalPanes::~TerminalPanes()
{
    terminateAll();
}

void TerminalPanes::setSplit(Qt::Orientation split)
{
    if (split == m_split)
        return;
    m_split = split;
    emit splitChanged();
}

// Falls back to the first pane when none is marked active, and gives null only when there are no
// panes.
TerminalSession* TerminalPanes::current() const
{
    if (m_active)
        return m_active;
    return m_terminals.isEmpty() ? nullptr : m_terminals.first();
}

void TerminalPanes::setActive(TerminalSession* pane)
{
    if (pane == m_active)
        return;
    m_active = pane;
    emit activeChanged();
}

// Reports the first busy pane in list order, even if another one is active.
std::optional<QString> TerminalPanes::busyProgram() const
{
    for (const TerminalSession* pane : m_terminals)
        if (auto program = pane->busyProgram())
            return program;
    return std::nullopt;
}

// Takes ownership of the pane. The callbacks hold weak pointers to both objects, so a late call
// after either is destroyed does nothing.
void TerminalPanes::add(TerminalSession* pane)
{
    pane->setParent(this);
    const QPointer<TerminalPanes> self(this);
    const QPointer<TerminalSession> weak(pane);
    pane->exited = [self, weak](std::optional<int> status) {
        if (self && weak)
            self->paneEnded(weak, status);
    };
    // A removed pane lives on until its deferred deletion, and the list check stops its focus from
    // making it active again.
    pane->focused = [self, weak] {
        if (self && weak && self->m_terminals.contains(weak.data()))
            self->setActive(weak);
    };
    pane->paneMenuItems
        = [self, weak](QObject* parent) { return self && weak ? self->menuItems(weak, parent) : QList<QAction*>(); };
    connect(pane, &TerminalSession::titleChanged, this, &TerminalPanes::titleChanged);
    m_terminals.append(pane);
    // Active first, so the rearranged panes give the new one the keys.
    setActive(pane);
    emit terminalsChanged();
}

// The session's current folder wins over the one it was launched in; the result is empty when
// neither is known.
std::optional<QString> TerminalPanes::folderOf(const TerminalSession& pane) const
{
    if (auto folder = pane.currentDirectory())
        return folder;
    return pane.launch().directory;
}

void TerminalPanes::splitTerminal(Qt::Orientation axis)
{
    // Requiring exactly one pane limits a split to two.
    if (m_tab.mode() != AppMode::terminal || m_terminals.size() != 1)
        return;
    const TerminalSession* pane = current();
    if (!pane)
        return;
    // Only a local shell is asked for its current folder. Other sessions use their launch folder,
    // and the home folder is the last resort.
    const std::optional<QString> shellFolder = pane->launch().isLocalShell() ? pane->currentDirectory() : std::nullopt;
    const QString folder = shellFolder.value_or(pane->launch().directory.value_or(TabState::homeFolder()));
    // Set before the pane is added, so listeners to terminalsChanged already find the new
    // orientation.
    setSplit(axis);
    add(new TerminalSession(titledByHome(TerminalLaunch::shell(folder, userShell())), m_settings, this));
}

void TerminalPanes::closePane(TerminalSession* pane, bool confirmed)
{
    if (m_terminals.size() < 2)
        return;
    // A null pane means the current one.
    if (!pane)
        pane = current();
    if (!pane)
        return;
    const std::optional<QString> program = confirmed ? std::nullopt : pane->busyProgram();
    // An idle pane, or a close already confirmed, needs no question.
    if (!program) {
        remove(pane);
        return;
    }
    const QPointer<TerminalPanes> self(this);
    const QPointer<TerminalSession> weak(pane);
    //: Title of the question before closing a terminal pane in which a program runs; %1 is the pane's title.
    confirmClosePane(tr("Close the pane “%1”?").arg(pane->title()),
        //: Message of that question; %1 is the running program's name.
        tr("%1 is running in it. Closing the pane ends it.").arg(*program), [self, weak] {
            // The panes may have changed by the time the answer comes, for instance because the
            // other program ended, so the count is checked again.
            if (self && weak && self->m_terminals.size() >= 2)
                self->remove(weak);
        });
}

void TerminalPanes::remove(TerminalSession* pane)
{
    if (m_terminals.size() < 2 || !m_terminals.contains(pane))
        return;
    // Leaves the list first, so that first() below is a remaining pane and not the one being
    // closed.
    m_terminals.removeOne(pane);
    pane->terminate();
    setActive(m_terminals.first());
    emit terminalsChanged();
    m_terminals.first()->focus();
    // Deletion is deferred because this can run inside the pane's own `exited` callback, which
    // must return before the pane is destroyed.
    pane->deleteLater();
}

void TerminalPanes::paneEnded(TerminalSession* pane, std::optional<int> status)
{
    if (m_terminals.size() < 2) {
        tabEnded(status);
        return;
    }
    // An empty status does not equal 0, so only a known clean exit closes the pane. Exit code 1,
    // or no code, leaves it open with a notice, keeping its output readable.
    if (status == 0) {
        remove(pane);
        return;
    }
    const QString key
        = KeySequences::firstKeyText(Keymap::shared(), QStringLiteral("terminal.closePane"), AppMode::terminal);
    pane->showNotice(status
            //: Written into a terminal pane whose program ended; %1 is its exit code, %2 the key that closes the pane.
            ? tr("Process exited with code %1 — %2 closes the pane").arg(*status).arg(key)
            : /*: Written into a terminal pane whose program ended without an exit code; %1 is the key that closes the
                 pane. */
            tr("Process ended — %1 closes the pane").arg(key));
}

void TerminalPanes::focusOther()
{
    TerminalSession* now = current();
    if (m_terminals.size() < 2 || !now)
        return;
    // Takes the first pane that is not current, which with two panes is simply the other one.
    for (TerminalSession* pane : std::as_const(m_terminals))
        if (pane != now) {
            setActive(pane);
            pane->focus();
            return;
        }
}

void TerminalPanes::terminateAll()
{
    for (TerminalSession* pane : std::as_const(m_terminals))
        pane->terminate();
}

// The items depend on the number of panes when the menu is built: a lone pane offers the two
// splits, otherwise closing is offered.
QList<QAction*> TerminalPanes::menuItems(TerminalSession* pane, QObject* parent)
{
    const QPointer<TerminalPanes> self(this);
    const auto item = [parent](const QString& title, std::function<void()> run) {
        auto* action = new QAction(title, parent);
        // The action is also the connection's context, so the handler goes away with it, and
        // `parent` owns the action.
        QObject::connect(action, &QAction::triggered, action, std::move(run));
        return action;
    };
    if (m_terminals.size() < 2)
        return {
            //: Context menu item of a terminal pane
            item(tr("Split Left and Right"),
                [self] {
                    if (self)
                        self->splitTerminal(Qt::Horizontal);
                }),
            //: Context menu item of a terminal pane
            item(tr("Split Top and Bottom"),
                [self] {
                    if (self)
                        self->splitTerminal(Qt::Vertical);
                }),
        };
    const QPointer<TerminalSession> weak(pane);
    //: Context menu item of a terminal pane
    return {item(tr("Close Pane"), [self, weak] {
        if (self && weak)
            self->closePane(weak, false);
    })};
}

TerminalLaunch TerminalPanes::launchIn(const PanelModel& panel)
{
    const VirtualPath& place = panel.location();
    if (place.remote)
        return TerminalLaunch::remoteShell(*place.remote, place.real);
    QString folder = place.real;
    // A shell cannot start inside an archive, so the last path component is cut off: /a/b.zip
    // gives /a. For /b.zip the slash is at 0, and the result is / instead of an empty path.
    if (place.isInsideArchive()) {
        const qsizetype slash = folder.lastIndexOf(u'/');
        folder = slash <= 0 ? QStringLiteral("/") : folder.left(slash);
    }
    return titledByHome(TerminalLaunch::shell(folder, userShell()));
}

// In files mode the active panel decides the place, in SQL mode the home folder, and in terminal
// mode the current pane's folder.
TerminalLaunch TerminalPanes::launchHere() const
{
    switch (m_tab.mode()) {
    case AppMode::files:
        return launchIn(m_tab.activePanel());
    case AppMode::sql:
        return homeShell();
    case AppMode::terminal:
        break;
    }
    const TerminalSession* pane = current();
    if (!pane)
        return homeShell();
    const QString folder = folderOf(*pane).value_or(TabState::homeFolder());
    return titledByHome(TerminalLaunch::shell(folder, userShell()));
}

TerminalLaunch TerminalPanes::titledByHome(TerminalLaunch launch)
{
    // Without a directory the launch keeps its own title, shortened only if that text happens to
    // start with the home path.
    launch.title = TabTitle::abbreviatingHome(launch.directory.value_or(launch.title), TabState::homeFolder());
    return launch;
}

} // namespace quon
