/*
 * Finds the panel that an editing or search command should act on, and settles unsaved edits on
 * both sides. The finders share one search order and differ only in their test. A null result
 * means that neither panel fits.
 */
#include "model/tab/AppModel.h"

#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/preview/PreviewSearch.h"

#include <QPointer>

namespace quon {

namespace {

bool hasUnsaved(const PanelModel& panel)
{
    // A preview may have no editor, which counts as nothing unsaved.
    const PreviewEditor* editor = panel.preview().editor();
    return editor && editor->isDirty();
}

// The text of the file itself, neither rendered nor a tree, and not its bytes in a hex editor.
bool isSearchable(const PanelModel& panel)
{
    const PanelPreview& preview = panel.preview();
    const std::optional<QString>& path = preview.path();
    if (!preview.visible() || !path)
        return false;
    if (preview.options().alternateView && preview.alternateView())
        return false;
    if (!preview.raw() && !preview.asText())
        return false;
    const PreviewEditor* editor = preview.editor();
    // The hex editor rules out searching only if it holds the file being previewed; one left on
    // another path does not count.
    return !(editor && editor->mode() == PreviewEditor::Mode::hex && editor->path() == *path);
}

} // namespace

// Tests the panel with a focused preview first, then the active panel, then the other one. A
// focused preview on the inactive side therefore wins if it passes the test.
PanelModel* AppModel::firstPanel(const std::function<bool(const PanelModel&)>& test) const
{
    for (PanelModel* panel : {&left(), &right()})
        if (panel->preview().focused() && test(*panel))
            return panel;
    for (PanelModel* panel : {&activePanel(), &otherPanel()})
        if (test(*panel))
            return panel;
    return nullptr;
}

PanelModel* AppModel::editedPanel() const
{
    return firstPanel(hasUnsaved);
}

PanelModel* AppModel::searchedPanel() const
{
    return firstPanel(
        [](const PanelModel& panel) { return panel.preview().showsText() && panel.preview().search().isVisible(); });
}

PanelModel* AppModel::searchablePanel() const
{
    return firstPanel(isSearchable);
}

bool AppModel::hasUnsavedEdits() const
{
    return hasUnsaved(*m_left) || hasUnsaved(*m_right);
}

void AppModel::finishEditing(std::function<void()> then, std::function<void()> cancelled)
{
    const QPointer<AppModel> self(this);
    // The sides are settled in turn: the right one is asked only from the left one's continuation,
    // and the caller's continuation is handed on to the right. Cancelling on either side leads to
    // the same callback.
    m_left->preview().finishEditing(
        [self, then, cancelled] {
            if (self)
                self->m_right->preview().finishEditing(then, cancelled);
        },
        cancelled);
}

} // namespace quon
