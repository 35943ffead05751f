#include "model/ops/OperationCenter.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/ProgramShell.h"
#include "model/tab/TerminalPanes.h"
#include "model/terminal/TerminalSession.h"

#include <QPointer>

namespace quon {

std::optional<QString> TabsModel::runningWork(const AppModel& tab) const
{
    if (tab.mode() == AppMode::terminal)
        if (const auto program = tab.terminals().busyProgram())
            //: What closing a terminal tab would end; %1 is the running program's name.
            return tr("%1 is running in it.").arg(*program);
    return std::nullopt;
}

bool TabsModel::close(const QUuid& id, bool confirmed)
{
    if (m_tabs.size() < 2)
        return false;
    const int index = indexOf(id);
    if (index < 0)
        return false;
    if (m_tabs[index]->hasUnsavedEdits()) {
        const QPointer<TabsModel> self(this);
        m_tabs[index]->finishEditing([self, id, confirmed] {
            if (self)
                self->close(id, confirmed);
        });
        return true;
    }
    if (!confirmed)
        if (const auto work = runningWork(*m_tabs[index])) {
            select(id);
            const QPointer<TabsModel> self(this);
            //: Title of the question before closing a tab in which work runs; %1 is the tab's title.
            confirmClose(tr("Close the tab “%1”?").arg(title(*m_tabs[index])),
                //: Message of that question; %1 says what runs.
                tr("%1 Closing the tab ends it.").arg(*work), [self, id] {
                    if (self)
                        self->close(id, true);
                });
            return true;
        }
    AppModel* tab = m_tabs.takeAt(index);
    emit tabsChanged();
    if (id == m_selectedID)
        setSelectedID(m_tabs[std::min(index, int(m_tabs.size()) - 1)]->id());
    tab->closeTab();
    save();
    // Its running copies still finish their bookkeeping first.
    tab->release();
    return true;
}

void TabsModel::closeOthers(const QUuid& than)
{
    QList<QUuid> others;
    QStringList lines;
    for (const AppModel* tab : std::as_const(m_tabs)) {
        if (tab->id() == than)
            continue;
        others.append(tab->id());
        if (const auto work = runningWork(*tab))
            //: One line of the question before closing the other tabs: a tab's title and what runs in it.
            lines.append(tr("“%1”: %2").arg(title(*tab), *work));
    }
    const QPointer<TabsModel> self(this);
    const auto closeAll = [self, others] {
        for (const QUuid& id : others)
            if (self)
                self->close(id, true);
    };
    if (lines.isEmpty()) {
        closeAll();
        return;
    }
    const QString question = others.size() == 1
        //: Title of the question before closing the one other tab while work runs in it.
        ? tr("Close the other tab?")
        : /*: Title of the question before closing the other tabs; %1 is their number. */ tr("Close the %1 other tabs?")
              .arg(others.size());
    //: Last line of the question before closing the other tabs.
    confirmClose(question, lines.join(u'\n') + u'\n' + tr("Closing the tabs ends it."), closeAll);
}

void TabsModel::closeSelectedOrWindow()
{
    ProgramShell& shell = ProgramShell::current();
    const ProgramShell::KeyWindow key = shell.keyWindow();
    if (key == ProgramShell::KeyWindow::other) {
        shell.closeKeyWindow();
        return;
    }
    if (close(m_selectedID, false))
        return;
    if (key == ProgramShell::KeyWindow::main && mayClose())
        shell.closeKeyWindow();
}

QStringList TabsModel::closeBlockers() const
{
    QStringList blockers;
    for (const auto& [tab, program] : busyTerminals()) {
        const TerminalSession* pane = tab->terminals().current();
        //: Why the program cannot quit yet; %1 is a program, %2 the title of its terminal tab.
        blockers.append(tr("%1 is running in the terminal tab “%2”.")
                            .arg(program,
                                pane ? pane->title() :
                                     //: The title of a terminal tab that has no pane.
                                    tr("Terminal")));
    }
    const qsizetype operations = OperationCenter::shared().running().size();
    if (operations == 1)
        //: Why the program cannot quit yet.
        blockers.append(tr("A copy, move or delete is still running."));
    else if (operations > 1)
        //: Why the program cannot quit yet; %1 is a number above one.
        blockers.append(tr("%1 copies, moves or deletes are still running.").arg(operations));
    return blockers;
}

bool TabsModel::hasUnsavedEdits() const
{
    return std::any_of(m_tabs.begin(), m_tabs.end(), [](const AppModel* tab) { return tab->hasUnsavedEdits(); });
}

void TabsModel::finishEditing(std::function<void()> then, std::function<void()> cancelled)
{
    const auto next
        = std::find_if(m_tabs.begin(), m_tabs.end(), [](const AppModel* tab) { return tab->hasUnsavedEdits(); });
    if (next == m_tabs.end()) {
        then();
        return;
    }
    select((*next)->id());
    const QPointer<TabsModel> self(this);
    (*next)->finishEditing(
        [self, then, cancelled] {
            if (self)
                self->finishEditing(then, cancelled);
        },
        cancelled);
}

bool TabsModel::mayClose()
{
    const QStringList blockers = closeBlockers();
    if (blockers.isEmpty())
        return true;
    if (const auto busy = busyTerminals(); !busy.isEmpty())
        select(busy.first().first->id());
    //: Title of the alert that lists what keeps the program from quitting.
    refuse(tr("Quondeck can't close yet"), blockers.join(u'\n'));
    return false;
}

QList<AppCommand> TabsModel::commands()
{
    const bool several = m_tabs.size() > 1;
    return {
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.new"), tr("New tab"), /*: Detail of the palette's "New tab" command. */
            tr("Open a tab of this kind on the same places as this one"), true, [this] { newTab(); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.files"), tr("Go to a Files tab"),
            /*: Detail of the palette's "Go to a Files tab" command. */
            tr("The next Files tab, or a new one when there is none"), true, [this] { showTab(AppMode::files); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.terminal"), tr("Go to a Terminal tab"),
            /*: Detail of the palette's "Go to a Terminal tab" command. */
            tr("The next Terminal tab, or a new one where this tab is"), true, [this] { showTab(AppMode::terminal); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.close"), tr("Close tab"),
            /*: Detail of the palette's "Close tab" command. */ tr("Close this tab; the last one closes the window"),
            true, [this] { closeSelectedOrWindow(); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.next"), tr("Next tab"),
            /*: Detail of the palette's "Next tab" command. */ tr("Go to the tab on the right"), several,
            [this] { selectNeighbour(1); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.previous"), tr("Previous tab"),
            /*: Detail of the palette's "Previous tab" command. */ tr("Go to the tab on the left"), several,
            [this] { selectNeighbour(-1); }},
    };
}

} // namespace quon
