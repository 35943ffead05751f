#include "app/window/PanelMenus.h"

#include "app/chrome/ShortcutFor.h"
#include "app/keys/Keymap.h"
#include "app/panel/PanelModel.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/RarRequests.h"
#include "core/fs/WritableFileSystem.h"

#include <QMenu>
#include <QPointer>

namespace quon {

namespace {

// An item that shows the key of `command`, if it has one.
QAction* item(QMenu& menu, const QString& title, const QString& command, bool enabled, std::function<void()> run)
{
    QAction* action = menu.addAction(title);
    action->setEnabled(enabled);
    QObject::connect(action, &QAction::triggered, &menu, std::move(run));
    if (!command.isEmpty())
        ShortcutFor::attach(*action, Keymap::shared(), command, false);
    return action;
}

} // namespace

void PanelMenus::fill(QMenu& menu, AppModel& tab, PanelModel& panel, int row, const std::function<void()>& rename)
{
    if (row < 0) {
        fillBackground(menu, tab, panel);
        return;
    }
    if (row >= panel.entries().size() || panel.entries().at(row).name == u"..")
        return;
    fillRow(menu, tab, panel, rename);
}

void PanelMenus::fillRow(QMenu& menu, AppModel& model, PanelModel& panel, const std::function<void()>& rename)
{
    const QPointer<AppModel> tab(&model);
    PanelModel& other = &panel == &model.left() ? model.right() : model.left();
    const int n = int(panel.selectedRows().size());
    const WritableHandle here = panel.writableFileSystem();
    const bool there = other.writableFileSystem() != nullptr;
    const bool trashes = here && here->deletesToTrash();
    const bool several = n >= 2;
    const auto run = [tab](AppModel::Action action) {
        return [tab, action] {
            if (tab)
                tab->perform(action);
        };
    };
    //: Context menu item on files; %n is how many
    item(menu, several ? tr("Copy %n Items to the Other Panel", nullptr, n) : tr("Copy Item to the Other Panel"),
        QStringLiteral("ui.copy"), there, run(AppModel::Action::copy));
    //: Context menu item on files; %n is how many
    item(menu, several ? tr("Move %n Items to the Other Panel", nullptr, n) : tr("Move Item to the Other Panel"),
        QStringLiteral("ui.move"), here && there, run(AppModel::Action::move));
    QString deleting;
    if (trashes)
        //: Context menu item on files; %n is how many
        deleting = several ? tr("Move %n Items to Trash", nullptr, n) : tr("Move Item to Trash");
    else
        //: Context menu item on files where there is no Trash; %n is how many
        deleting = several ? tr("Delete %n Items", nullptr, n) : tr("Delete Item");
    item(menu, deleting, QStringLiteral("ui.delete"), here || panel.location().isInsideArchive(),
        run(AppModel::Action::trash));
    if (trashes)
        //: Context menu item on files; %n is how many
        item(menu, several ? tr("Delete %n Items Permanently", nullptr, n) : tr("Delete Item Permanently"),
            QStringLiteral("ui.deletePermanently"), true, [tab] {
                if (tab)
                    tab->deletePermanently();
            });
    // The thumbnail grid renames nothing in place.
    if (rename)
        //: Context menu item on a file
        item(menu, tr("Rename"), QStringLiteral("list.rename"), here && !several, rename);
    // Offered only where a rar tool is found; it packs local items only.
    if (model.rar().tool()) {
        //: Context menu item on files: opens the sheet that makes a RAR archive of them
        item(menu, tr("Add to RAR Archive…"), {}, panel.location().isLocal(), [tab, target = &panel] {
            if (tab)
                tab->rar().requestRar(*target);
        });
    }
    menu.addSeparator();
    addViewSwitch(menu, panel);
}

void PanelMenus::fillBackground(QMenu& menu, AppModel& tab, PanelModel& panel)
{
    const bool otherIsLeft = &panel != &tab.left();
    PanelModel* other = otherIsLeft ? &tab.left() : &tab.right();
    PanelModel* self = &panel;
    item(menu,
        //: Context menu item on a list's empty space: this panel goes where the other one is
        otherIsLeft ? tr("Go to the Left Panel's Location") : tr("Go to the Right Panel's Location"), {}, true,
        [self, other] { self->navigate(other->location()); });
    item(menu,
        //: Context menu item on a list's empty space: the other panel comes to this one's folder
        otherIsLeft ? tr("Move the Left Panel Here") : tr("Move the Right Panel Here"), QStringLiteral("ui.syncOther"),
        true, [self, other] { other->navigate(self->location()); });
    menu.addSeparator();
    addViewSwitch(menu, panel);
    menu.addSeparator();
    //: Context menu item that ends the program
    item(menu, tr("Quit Quondeck"), QStringLiteral("ui.quit"), true, [] { AppDelegate::quit(); });
}

void PanelMenus::addViewSwitch(QMenu& menu, PanelModel& panel)
{
    PanelModel* target = &panel;
    if (panel.showsThumbnails())
        //: Context menu item: the panel shows its items as a list with columns
        item(menu, tr("View as List"), QStringLiteral("ui.viewList"), true,
            [target] { target->setShowsThumbnails(false); });
    else
        //: Context menu item: the panel shows its items as a grid of thumbnails
        item(menu, tr("View as Thumbnails"), QStringLiteral("ui.viewThumbnails"), true,
            [target] { target->setShowsThumbnails(true); });
}

} // namespace quon
