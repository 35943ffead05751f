#include "app/commands/FilesCommands.h"

#include "app/keys/KeyAction.h"
#include "app/panel/PanelModel.h"
#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/FileSearchEntry.h"

#include <QPointer>

namespace quon {

QList<AppCommand> FilesCommands::list(AppModel& model)
{
    const QPointer<AppModel> tab(&model);
    const bool thumbnails = model.activePanel().showsThumbnails();
    // id, enabled, what it does with the tab.
    const std::initializer_list<std::tuple<const char*, bool, std::function<void(AppModel&)>>> rows {
        {"files.find", model.fileSearch().findsFiles(), [](AppModel& t) { t.fileSearch().requestFileSearch(); }},
        {"ui.reread", true, [](AppModel& t) { t.rereadActivePanel(); }},
        {"ui.syncOther", true, [](AppModel& t) { t.syncOtherPanel(); }},
        {"ui.shortSizes", true, [](AppModel& t) { t.settings().setShortSizes(!t.settings().shortSizes()); }},
        {"ui.zoomIn", true, [](AppModel& t) { t.zoomActivePanel(1); }},
        {"ui.zoomOut", true, [](AppModel& t) { t.zoomActivePanel(-1); }},
        {"ui.viewList", thumbnails, [](AppModel& t) { t.activePanel().setShowsThumbnails(false); }},
        {"ui.viewThumbnails", !thumbnails, [](AppModel& t) { t.activePanel().setShowsThumbnails(true); }},
        {"ui.quit", true, [](AppModel&) { AppDelegate::quit(); }},
    };
    QList<AppCommand> commands;
    for (const auto& [id, enabled, run] : rows) {
        const KeyAction* action = KeyAction::named(QString::fromLatin1(id));
        commands.append({QString::fromLatin1(id), action ? action->title() : QString(), {}, enabled, [tab, run] {
                             if (tab)
                                 run(*tab);
                         }});
    }
    return commands;
}

} // namespace quon
