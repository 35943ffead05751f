// The cursor and selection shared with the list views, and what Enter does.
#include "model/panel/PanelModel.h"

#include "core/fs/ArchiveFormats.h"
#include "core/fs/PathText.h"

namespace quon {

// Gives nothing when the cursor index is outside the shown rows, as in an empty list. The foot bar
// methods take the name before rows change and find the row again with firstRowNamed.
std::optional<QString> PanelModel::cursorName() const
{
    return isRow(m_selectedIndex) ? std::optional(m_entries.at(m_selectedIndex).name) : std::nullopt;
}

int PanelModel::clampedRow(int row) const
{
    // The inner max holds the bound at 0 for an empty list. With 5 rows, row 9 becomes 4; with
    // none, it becomes 0. A negative row passes through unchanged.
    return std::min(row, std::max(int(m_entries.size()) - 1, 0));
}

int PanelModel::firstRowNamed(const QString& name) const
{
    for (int row = 0; row < m_entries.size(); ++row) {
        if (m_entries.at(row).name == name)
            return row;
    }
    return -1;
}

void PanelModel::setSelectedIndex(int index)
{
    if (!assign(m_selectedIndex, index, selectionChanged))
        return;
    stateChanged();
    m_preview->schedule();
}

void PanelModel::issueCursorRequest(int index, RowSet rows, bool keepsPlace)
{
    assign(m_selectedRows, rows, selectionChanged);
    setSelectedIndex(index);
    // The token goes up with each request, so asking twice for the same row still makes a distinct
    // request. `rows` may be moved only here, after the selection has taken its copy.
    m_cursorRequest = CursorRequest {index, std::move(rows), m_cursorRequest.token + 1, keepsPlace};
    publish(cursorRequestChanged);
}

void PanelModel::moveCursor(int row)
{
    issueCursorRequest(row, {row}, false);
}

void PanelModel::highlight(const Names& names, int cursor, bool keepsPlace)
{
    RowSet rows;
    if (!names.isEmpty()) {
        for (int row = 0; row < m_entries.size(); ++row) {
            if (names.contains(m_entries.at(row).name))
                rows.insert(row);
        }
    }
    // The cursor row joins the set even when its name is not among `names`, so the selection
    // cannot come out empty.
    rows.insert(cursor);
    issueCursorRequest(cursor, std::move(rows), keepsPlace);
}

void PanelModel::reportSelection(int index, const RowSet& rows)
{
    assign(m_selectedRows, rows, selectionChanged);
    setSelectedIndex(index);
    // setSelectedIndex tells only of a moved cursor; this call covers a selection that changed
    // around a cursor that stayed.
    stateChanged();
}

void PanelModel::reportSelection(const QString& cursor, const Names& names, int index, const RowSet& rows)
{
    // The row numbers are trusted only if the cursor row and each selected row still carry a
    // reported name. Say the view reports "b" at row 1 after a new file took that row and pushed
    // "b" to 2: the test fails, and the search by name below puts the cursor on 2.
    if (isRow(index) && m_entries.at(index).name == cursor) {
        const bool stale = std::any_of(rows.cbegin(), rows.cend(),
            [&](int row) { return !isRow(row) || names.isEmpty() || !names.contains(m_entries.at(row).name); });
        if (!stale) {
            if (index != m_selectedIndex || rows != m_selectedRows)
                reportSelection(index, rows);
            return;
        }
    }
    // The view's rows are older than the model's: find the files again by name.
    const int found = firstRowNamed(cursor);
    // The cursor's file is no longer shown, so the report is dropped and the model's own selection
    // stands.
    if (found < 0)
        return;
    RowSet refound {found};
    for (int row = 0; row < m_entries.size(); ++row) {
        if (names.contains(m_entries.at(row).name))
            refound.insert(row);
    }
    reportSelection(found, refound);
}

VirtualPath PanelModel::itemLocation(const QString& name) const
{
    // A search hit may lie in a subfolder, so its place comes from the hits; other names are
    // children of the listed folder.
    if (m_search)
        if (const auto hit = m_search->items.constFind(name); hit != m_search->items.cend())
            return *hit;
    return m_location.entering(name, false);
}

std::optional<QString> PanelModel::localPath(int row) const
{
    // A negative row stands for the listed folder itself, not for an error.
    if (row < 0)
        return m_location.isLocal() ? std::optional(m_location.real) : std::nullopt;
    if (!isRow(row) || m_entries.at(row).name == u"..")
        return std::nullopt;
    return localPath(m_entries.at(row).name);
}

std::optional<QString> PanelModel::localPath(const QString& name) const
{
    const VirtualPath place = itemLocation(name);
    return place.isLocal() ? std::optional(place.real) : std::nullopt;
}

std::optional<QString> PanelModel::selectedPath() const
{
    // Without this check a negative cursor index would make localPath answer with the listed
    // folder.
    return isRow(m_selectedIndex) ? localPath(m_selectedIndex) : std::nullopt;
}

void PanelModel::activateSelection()
{
    if (!isRow(m_selectedIndex))
        return;
    const FileEntry& entry = m_entries.at(m_selectedIndex);
    if (entry.name == u"..") {
        goUp();
        return;
    }
    const VirtualPath place = itemLocation(entry.name);
    if (entry.isDirectory()) {
        navigate(place);
        return;
    }
    const bool archive = ArchiveFormats::isArchive(entry.name);
    if (archive && place.isLocal()) {
        // The empty inner path denotes the archive's root, which is what goUp tests for on the way
        // out.
        navigate(VirtualPath(place.real, QString()));
        return;
    }
    // With no handler set, an archive that is not local falls through to the preview like any
    // other file.
    if (archive && opensArchiveCopy) {
        opensArchiveCopy(place);
        return;
    }
    if (m_preview->visible() && m_preview->docked())
        m_preview->requestFocus();
    else
        m_preview->setVisible(!m_preview->visible());
}

void PanelModel::goUp()
{
    if (m_search) {
        const VirtualPath root = m_search->root; // navigating ends the search, and its root with it
        navigate(root);
        return;
    }
    if (m_location.isFilesystemRoot())
        return;
    if (m_location.inside && m_location.inside->isEmpty()) {
        // Leaving the root of a fetched copy leads to the folder of the original archive, with the
        // cursor on it, not to the folder holding the copy.
        const auto origin = m_archiveOrigins.constFind(m_location.real);
        if (origin != m_archiveOrigins.cend()) {
            navigate(origin->parent(), origin->leaf(), false, true);
            return;
        }
    }
    const bool archiveRoot = m_location.inside && m_location.inside->isEmpty();
    const QString name = archiveRoot ? PathText::lastComponent(m_location.real) : m_location.leaf();
    navigate(m_location.parent(), name, false, true);
}

void PanelModel::enterArchiveCopy(const QString& copy, const VirtualPath& origin)
{
    // Recorded before navigating, so goUp can find the origin from the copy's root.
    m_archiveOrigins.insert(copy, origin);
    publish(archiveOriginsChanged);
    navigate(VirtualPath(copy, QString()));
}

} // namespace quon
