#include "views/window/DatabaseToolControls.h"

#include "model/panel/PanelModel.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

namespace quon {

DatabaseToolControls::DatabaseToolControls(PanelModel& model, QWidget* parent) : PreviewToolGroup(model, parent)
{
    m_cells = icon(Symbol::pencil, [](PanelModel& panel) {
        if (panel.preview().item() && panel.preview().item()->isLocal())
            panel.preview().setEditingCells(!panel.preview().editingCells());
    });
    m_hex = hexSwitch();
}

void DatabaseToolControls::refresh(const PreviewKeyHints&)
{
    const PanelModel& model = *m_model;
    // The item itself, not the panel's folder: a search hit inside an archive or on a
    // host lies under a local folder, and its edits would go to the preview copy.
    const bool local = model.preview().item() && model.preview().item()->isLocal();
    const bool editing = model.preview().editingCells();
    QString help;
    if (!local)
        help = /*: Preview tool bar: why the edit button is off for a database that is a copy. */ tr(
            "Inside an archive or on a host the database is a copy and can't be edited");
    else if (editing)
        //: Preview tool bar: ends editing a SQLite file's cells
        help = tr("Back to read-only");
    else
        help = /*: Preview tool bar: the edit button of a database file. */ tr(
            "Edit cells: double-click one, Return writes it to the file");
    present(*m_cells, {true, local, editing, help});
    refreshHex(*m_hex);
}

} // namespace quon
