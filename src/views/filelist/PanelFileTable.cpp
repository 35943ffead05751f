/*
 * Hands the current rows to a table bridge once at construction and again on every refresh, so the
 * view is never edited from here directly.
 */
#include "views/filelist/PanelFileTable.h"

#include "model/settings/AppSettings.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableBridge.h"

namespace quon {

PanelFileTable::PanelFileTable(
    PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions, QWidget* parent)
    : PanelListFeed(panel, settings, side, actions), m_bridge(new FileTableBridge(rows(), parent))
{
    // The view becomes this feed's parent, so the feed is destroyed together with it.
    setParent(m_bridge->view());
    follow({&AppSettings::fontNameChanged, &AppSettings::fontSizeChanged, &AppSettings::hiddenColumnsChanged,
        &AppSettings::layoutsChanged});
    refresh();
}

FileListTableView* PanelFileTable::view() const
{
    return m_bridge->view();
}

void PanelFileTable::refresh()
{
    m_bridge->update(rows());
}

} // namespace quon
