#pragma once

#include "model/filelist/FileTableActions.h"
#include "model/settings/PanelSide.h"

namespace quon {

class AppSettings;
class PanelModel;

// The actions of a file list that only its panel and the settings answer:
// activation, marks, type-ahead, masks, Escape, the cursor
// reports, paths, sorting and column widths. The tab fills in the rest (the
// commands of the command table, drops, rename, ...). The callbacks do nothing once the panel is gone.
class PanelActions {
public:
    static FileTableActions make(PanelModel& panel, AppSettings& settings, PanelSide side);
};

} // namespace quon
