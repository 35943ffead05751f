#pragma once

#include "model/filelist/PanelListFeed.h"

namespace quon {

class FileTableBridge;
class FileListTableView;

// Feeds one panel's file table from the panel and the settings.
class PanelFileTable final : public PanelListFeed {
    Q_OBJECT

public:
    PanelFileTable(PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions,
        QWidget* parent = nullptr);

    FileListTableView* view() const;

protected:
    void refresh() override;

private:
    FileTableBridge* m_bridge;
};

} // namespace quon
