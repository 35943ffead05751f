#include "views/window/EditToolControls.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <qcoro/qcorotask.h>

namespace quon {

EditToolControls::EditToolControls(PanelModel& model, QWidget* parent) : PreviewToolGroup(model, parent)
{
    m_edit = icon(Symbol::pencil, [](PanelModel& panel) {
        if (panel.preview().editor())
            panel.preview().finishEditing();
        else
            panel.preview().beginEditing();
    });
    m_typing = label(QStringLiteral("OVR"), [](PanelModel& panel) {
        if (PreviewEditor* editor = panel.preview().editor())
            editor->setInserts(!editor->inserts());
    });
    // The panel model reports a failed save itself.
    m_save = icon(Symbol::save, [](PanelModel& panel) { panel.preview().saveEdit(); });
    m_warning = icon(Symbol::warningTriangle, [](PanelModel& panel) { panel.preview().reloadEdit(); });
}

void EditToolControls::refresh(const PreviewKeyHints& hints)
{
    const PanelModel& model = *m_model;
    const PreviewEditor* editor = model.preview().editor();
    const std::optional<QString> refusal = model.preview().editRefusal();
    //: Preview tool bar: the edit button while the preview is being edited
    const QString stop = tr("Stop editing");
    //: Preview tool bar: the edit button while the preview is read-only
    const QString edit = tr("Edit the file here");
    present(*m_edit, {true, editor || !refusal, editor != nullptr, refusal.value_or(editor ? stop : edit)});

    const bool hex = editor && editor->mode() == PreviewEditor::Mode::hex;
    const bool inserts = editor && editor->inserts();
    m_typing->setText(inserts
            //: Hex editor: typing inserts bytes
            ? tr("INS")
            : /*: Hex editor: typing overwrites bytes */ tr("OVR"));
    present(*m_typing,
        {hex, true, inserts,
            inserts ? /*: Hex editor: the typing mode button while typing inserts. */ tr(
                "Typing inserts bytes; click to overwrite them instead")
                    : /*: Hex editor: the typing mode button while typing overwrites. */ tr(
                        "Typing overwrites bytes; click to insert them instead")});

    const bool dirty = editor && editor->isDirty();
    present(*m_save,
        {editor != nullptr, dirty && !editor->isSaving(), false,
            dirty
                //: Preview tool bar: the save button's help; the key follows in parentheses
                ? PreviewKeyHints::with(tr("Save"), hints.save)
                : /*: Preview tool bar: the save button while the edit has no unsaved changes */ tr(
                    "Nothing to save")});
    present(*m_warning,
        {editor && editor->changedOnDisk(), true, false,
            /*: Preview tool bar: the warning that the file changed on disk while it was edited. */
            tr("Changed on disk by someone else since it was read. Click to drop your changes and read it again; "
               "saving asks first.")});
}

} // namespace quon
