#pragma once

#include "model/filelist/PanelListFeed.h"
#include "model/filelist/ThumbnailGrid.h"

namespace quon {

class ThumbnailGridView;

// Feeds one panel's thumbnail grid from the panel and the settings; zooming
// changes the thumbnail size setting.
class PanelThumbnailGrid final : public PanelListFeed {
    Q_OBJECT

public:
    PanelThumbnailGrid(PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions,
        QWidget* parent = nullptr);

    ThumbnailGridView* view() const { return m_view; }
    ThumbnailGrid value() const;

protected:
    void refresh() override;

private:
    ThumbnailGridView* m_view;
};

} // namespace quon
