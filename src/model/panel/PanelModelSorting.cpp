// Sorting, patching after the program's own operations, and the saved state.
#include "model/panel/PanelModel.h"

#include <QScopedValueRollback>

namespace quon {

// Passes along the folder sizes known at this moment, which replaceRows does not; a sort by size
// therefore depends on directorySizes() being up to date before the call.
QList<FileEntry> PanelModel::sortedWithSizes(QList<FileEntry> entries) const
{
    return m_sortKey.sorted(
        std::move(entries), m_sortAscending, EntrySort::numericNames(), PanelListing::sizesOf(directorySizes()));
}

void PanelModel::setSort(EntrySort key, bool ascending)
{
    if (key == m_sortKey && ascending == m_sortAscending)
        return;
    m_sortKey = key;
    m_sortAscending = ascending;
    publish(sortChanged);
    // The cursor's name is read before resort replaces the rows, so the cursor follows its file
    // instead of staying at a row number.
    resort(cursorName());
}

void PanelModel::resort(const std::optional<QString>& keepingCursorOn)
{
    // Starts from m_allEntries, not the shown m_entries, so rows left out of view stay in the
    // listing.
    setEntries(sortedWithSizes(m_allEntries));
    bumpRevision();
    const int row = keepingCursorOn ? firstRowNamed(*keepingCursorOn) : -1;
    if (row >= 0)
        moveCursor(row);
}

// A name that is both listed and in `adding` is replaced, not doubled: removing a and adding b to
// a, b, c drops the old a and b, appends the new b and sorts b, c. Only names in `removing` lose
// their mark, so a replaced row stays marked.
void PanelModel::patch(const Names& removing, const QList<FileEntry>& adding, const std::optional<QString>& selecting)
{
    if (m_navigating || (removing.isEmpty() && adding.isEmpty()))
        return;
    // While this is set, sizesChanged publishes but neither bumps the revision nor resorts, so the
    // rows are not sorted again halfway through.
    const QScopedValueRollback batching(m_batching, true);
    const std::optional<QString> remembered = cursorName();
    const int rememberedRow = m_selectedIndex;

    // Added rows take the owner labels of rows already listed: no user database lookups.
    QHash<std::pair<quint32, quint32>, QString> labels;
    for (const FileEntry& entry : std::as_const(m_entries)) {
        if (entry.ownerLabel)
            labels.insert({entry.ownerID, entry.groupID}, *entry.ownerLabel);
    }
    Names names = removing;
    QList<FileEntry> added = adding;
    for (FileEntry& entry : added) {
        names.insert(entry.name);
        if (!entry.ownerLabel) {
            const auto label = labels.constFind({entry.ownerID, entry.groupID});
            if (label != labels.cend())
                entry.ownerLabel = *label;
        }
    }

    setMarked(m_marked - removing);
    // Has to come before the sort below, which reads the sizes and would otherwise place a
    // replaced folder by its old one.
    m_sizes.forget(names);

    QList<FileEntry> all;
    all.reserve(m_allEntries.size() + added.size());
    for (const FileEntry& entry : std::as_const(m_allEntries)) {
        if (!names.contains(entry.name))
            all.append(entry);
    }
    all.append(added);
    setEntries(sortedWithSizes(std::move(all)));
    m_git.setRows(listedNames());
    m_stats = summarize(m_allEntries);
    publish(statsChanged);
    bumpRevision();

    const std::optional<QString> name = selecting ? selecting : remembered;
    const int row = name ? firstRowNamed(*name) : -1;
    // If the wanted name is not listed, the cursor stays at its old position, clamped to the rows.
    // A `selecting` that is missing does not fall back to the remembered name.
    moveCursor(row >= 0 ? row : clampedRow(rememberedRow));
    m_preview->schedule();
}

// Folders add to their count but not to the bytes: "..", one folder and files of 10 and 20 bytes
// give 1 directory, 2 files and 30 bytes. installMerge relies on these sums being additive when it
// adds the figures of new rows alone.
PanelStats PanelModel::summarize(const QList<FileEntry>& entries)
{
    PanelStats stats;
    for (const FileEntry& entry : entries) {
        if (entry.name == u"..")
            continue;
        if (entry.isDirectory()) {
            ++stats.directories;
        } else {
            ++stats.files;
            stats.bytes += entry.size;
        }
    }
    return stats;
}

std::optional<PanelModel::SavedState> PanelModel::savedState() const
{
    if (m_location.remote || m_archiveOrigins.contains(m_location.real) || m_revision == 0)
        return std::nullopt;
    SavedState state;
    state.path = m_location.real;
    state.inside = m_location.inside;
    state.cursor = cursorName();
    for (const int row : m_selectedRows) {
        if (isRow(row))
            state.selected.append(m_entries.at(row).name);
    }
    // A lone selected row is not saved as a selection; the cursor name stands for it.
    if (state.selected.size() < 2)
        state.selected.clear();
    state.previewVisible = m_preview->visible();
    state.previewDocked = m_preview->docked();
    state.previewRaw = m_preview->raw();
    state.previewHex = m_preview->hex();
    if (m_showsThumbnails)
        state.thumbnails = true;
    return state;
}

void PanelModel::restore(const SavedState& state)
{
    m_preview->setRaw(state.previewRaw);
    m_preview->setHex(state.previewHex);
    setShowsThumbnails(state.thumbnails.value_or(false));
    m_preview->setVisible(state.previewVisible);
    // A state saved as docked but hidden comes back undocked, matching setVisible, which undocks
    // on hiding.
    m_preview->setDocked(state.previewVisible && state.previewDocked);
    const Names selected(state.selected.cbegin(), state.selected.cend());
    navigate(VirtualPath(state.path, state.inside, std::nullopt), state.cursor, false, true, selected);
}

} // namespace quon
