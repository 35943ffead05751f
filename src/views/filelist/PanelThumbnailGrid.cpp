/*
 * Packs the panel's rows, the stored picture size and a zoom callback into one value and hands it
 * to the grid view on each refresh.
 */
#include "views/filelist/PanelThumbnailGrid.h"

#include "model/settings/AppSettings.h"
#include "views/filelist/ThumbnailGridView.h"

namespace quon {

PanelThumbnailGrid::PanelThumbnailGrid(
    PanelModel& panel, AppSettings& settings, PanelSide side, const FileTableActions& actions, QWidget* parent)
    : PanelListFeed(panel, settings, side, actions), m_view(new ThumbnailGridView(parent))
{
    setParent(m_view);
    follow({&AppSettings::fontNameChanged, &AppSettings::fontSizeChanged, &AppSettings::thumbnailSizeChanged});
    refresh();
}

ThumbnailGrid PanelThumbnailGrid::value() const
{
    ThumbnailGrid grid;
    grid.rows = rows();
    grid.size = int(settings().thumbnailSize());
    AppSettings* store = &settings();
    // The callback captures the settings, not this feed. At `largest`, a further step up clamps
    // back to the same size, so nothing is written and no change is announced.
    grid.zoom = [store](int steps) {
        const qint64 size = std::clamp<qint64>(
            store->thumbnailSize() + steps * ThumbnailGrid::zoomStep, ThumbnailGrid::smallest, ThumbnailGrid::largest);
        if (size != store->thumbnailSize())
            store->setThumbnailSize(size);
    };
    return grid;
}

void PanelThumbnailGrid::refresh()
{
    m_view->apply(value());
}

} // namespace quon
