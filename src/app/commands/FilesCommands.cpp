#include "app/commands/FilesCommands.h"

#include "app/panel/PanelModel.h"
#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/FileSearchEntry.h"

namespace quon {

QList<AppCommand> FilesCommands::list(AppModel& model)
{
    const bool thumbnails = model.activePanel().showsThumbnails();
    return AppCommand::forTab(model,
        {
            {"files.find", model.fileSearch().findsFiles(), [](AppModel& t) { t.fileSearch().requestFileSearch(); }},
            {"ui.reread", true, [](AppModel& t) { t.rereadActivePanel(); }},
            {"ui.syncOther", true, [](AppModel& t) { t.syncOtherPanel(); }},
            {"ui.shortSizes", true, [](AppModel& t) { t.settings().setShortSizes(!t.settings().shortSizes()); }},
            {"ui.zoomIn", true, [](AppModel& t) { t.zoomActivePanel(1); }},
            {"ui.zoomOut", true, [](AppModel& t) { t.zoomActivePanel(-1); }},
            {"ui.viewList", thumbnails, [](AppModel& t) { t.activePanel().setShowsThumbnails(false); }},
            {"ui.viewThumbnails", !thumbnails, [](AppModel& t) { t.activePanel().setShowsThumbnails(true); }},
            {"ui.quit", true, [](AppModel&) { AppDelegate::quit(); }},
        });
}

} // namespace quon
