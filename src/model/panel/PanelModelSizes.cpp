// Folder sizes and the free space of the listed volume.
#include "model/panel/PanelModel.h"

#include <QScopedValueRollback>

namespace quon {

void PanelModel::setDirectorySizes(const QHash<QString, DirectorySizeState>& sizes)
{
    m_sizes.applyListing(m_location, sizes); // the same place, other states
}

void PanelModel::requestDirectorySizes(bool force)
{
    // Rows turning to computing are redrawn once, where they stand.
    const QHash<QString, DirectorySizeState> before = directorySizes();
    {
        const QScopedValueRollback batching(m_batching, true);
        m_sizes.request(m_entries, m_selectedIndex, force, measurableHits());
    }
    if (directorySizes() != before)
        bumpRevision();
}

PanelSizes::Measurable PanelModel::measurableHits() const
{
    if (!m_search)
        return {};
    // A hit inside an archive or on another host lies outside the root's size scope.
    return [this](const QString& name) {
        const VirtualPath hit = m_search->items.value(name, m_location.entering(name, false));
        return !hit.isInsideArchive() && hit.remote == m_location.remote;
    };
}

void PanelModel::refreshDirectorySizes()
{
    m_sizes.refresh(m_allEntries);
}

void PanelModel::invalidateDirectorySizes()
{
    m_sizes.invalidate();
}

void PanelModel::sizesChanged()
{
    publish(directorySizesChanged);
    if (m_batching)
        return;
    bumpRevision();
    if (m_sortKey == EntrySort::size)
        resort(cursorName());
}

} // namespace quon
