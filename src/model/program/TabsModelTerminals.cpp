// The terminal side of the tab list: new terminal tabs, the hooks of their
// panes, busy terminals and the end of a terminal tab's program.
#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/AppModel.h"
#include "model/tab/TerminalPanes.h"
#include "model/terminal/TerminalSession.h"

#include <QPointer>

namespace quon {

void TabsModel::openTerminal(const TerminalLaunch& launch)
{
    TabState state = selected().tabState();
    state.id = QUuid::createUuid();
    state.mode = AppMode::terminal;
    AppModel* tab = make(state);
    tab->terminals().add(new TerminalSession(launch, m_settings));
    insert(tab);
}

void TabsModel::watchTerminals(AppModel* tab)
{
    TerminalPanes& panes = tab->terminals();
    const QPointer<TabsModel> self(this);
    const QUuid id = tab->id();
    panes.tabEnded = [self, id](std::optional<int> status) {
        if (self)
            self->terminalEnded(id, status);
    };
    panes.confirmClosePane = [self](const QString& title, const QString& message, std::function<void()> confirm) {
        if (self)
            self->confirmClose(title, message, std::move(confirm));
    };
    panes.openTerminalTab = [self](const TerminalLaunch& launch) {
        if (self)
            self->openTerminal(launch);
    };
    const auto changed = [this, tab] { emit tabChanged(tab); };
    connect(&panes, &TerminalPanes::titleChanged, this, changed);
    connect(&panes, &TerminalPanes::activeChanged, this, changed);
    connect(&panes, &TerminalPanes::terminalsChanged, this, changed);
}

QList<std::pair<AppModel*, QString>> TabsModel::busyTerminals() const
{
    QList<std::pair<AppModel*, QString>> busy;
    for (AppModel* tab : m_tabs)
        if (tab->mode() == AppMode::terminal)
            if (auto program = tab->terminals().busyProgram())
                busy.append({tab, *program});
    return busy;
}

void TabsModel::terminalEnded(const QUuid& id, std::optional<int> status)
{
    if (!tab(id))
        return;
    if (status == 0 && close(id, false))
        return;
    AppModel* ended = tab(id);
    TerminalSession* pane = ended ? ended->terminals().current() : nullptr;
    if (!pane)
        return;
    const QString key = KeySequences::firstKeyText(Keymap::shared(), QStringLiteral("tab.close"), AppMode::terminal);
    pane->showNotice(status
            //: Written into a terminal tab whose program ended; %1 is its exit code, %2 the key that closes the tab.
            ? tr("Process exited with code %1 — %2 closes the tab").arg(*status).arg(key)
            : /*: Written into a terminal tab whose program ended without an exit code; %1 is the key that closes the
                 tab. */
            tr("Process ended — %1 closes the tab").arg(key));
}

void TabsModel::terminateTerminals()
{
    for (AppModel* tab : std::as_const(m_tabs))
        tab->terminals().terminateAll();
}

} // namespace quon
