#include "app/ops/OperationCenter.h"
#include "app/shell/TabsModel.h"
#include "app/tab/AppModel.h"
#include "app/window/MainWindowState.h"

#include <QApplication>
#include <QWidget>

namespace quon {

bool TabsModel::close(const QUuid& id, bool confirmed)
{
    Q_UNUSED(confirmed) // nothing a files tab runs needs asking about before it closes
    if (m_tabs.size() < 2)
        return false;
    const int index = indexOf(id);
    if (index < 0)
        return false;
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
    for (const AppModel* tab : std::as_const(m_tabs))
        if (tab->id() != than)
            others.append(tab->id());
    for (const QUuid& id : others)
        close(id, true);
}

void TabsModel::closeSelectedOrWindow()
{
    QWidget* key = QApplication::activeWindow();
    QWidget* main = MainWindowState::window();
    if (!main || (key && key != main)) {
        if (key)
            key->close();
        return;
    }
    if (close(m_selectedID, false))
        return;
    if (key && mayClose())
        key->close();
}

QStringList TabsModel::closeBlockers() const
{
    QStringList blockers;
    const qsizetype operations = OperationCenter::shared().running().size();
    if (operations == 1)
        //: Why the program cannot quit yet.
        blockers.append(tr("A copy, move or delete is still running."));
    else if (operations > 1)
        //: Why the program cannot quit yet; %1 is a number above one.
        blockers.append(tr("%1 copies, moves or deletes are still running.").arg(operations));
    return blockers;
}

bool TabsModel::mayClose()
{
    const QStringList blockers = closeBlockers();
    if (blockers.isEmpty())
        return true;
    //: Title of the alert that lists what keeps the program from quitting.
    refuse(tr("Quondeck can't close yet"), blockers.join(u'\n'));
    return false;
}

QList<AppCommand> TabsModel::commands()
{
    const bool several = m_tabs.size() > 1;
    return {
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.new"), tr("New tab"), tr("Open a tab of this kind on the same places as this one"), true,
            [this] { newTab(); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.files"), tr("Go to a Files tab"), tr("The next Files tab, or a new one when there is none"),
            true, [this] { showTab(AppMode::files); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.close"), tr("Close tab"), tr("Close this tab; the last one closes the window"), true,
            [this] { closeSelectedOrWindow(); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.next"), tr("Next tab"), tr("Go to the tab on the right"), several,
            [this] { selectNeighbour(1); }},
        //: A tab command of the palette and its one-line detail.
        {QStringLiteral("tab.previous"), tr("Previous tab"), tr("Go to the tab on the left"), several,
            [this] { selectNeighbour(-1); }},
    };
}

} // namespace quon
