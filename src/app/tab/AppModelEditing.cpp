/*
 * Chooses which of a tab's two panels an editing or search command is meant for, and ends the
 * editing in both before an action goes on. The lookups differ only in the test they hand to
 * firstPanel, so they share one order of preference.
 */
#include "app/tab/AppModel.h"

#include "app/panel/PanelModel.h"
#include "app/preview/PreviewEditor.h"
#include "app/preview/PreviewSearch.h"

#include <QPointer>

namespace quon {

namespace {

bool hasUnsaved(const PanelModel& panel)
{
    return panel.editor() && panel.editor()->isDirty();
}

// The text of the file itself, neither rendered nor a tree, and not its bytes in a hex editor.
bool isSearchable(const PanelModel& panel)
{
    const std::optional<QString>& path = panel.previewPath();
    if (!panel.previewVisible() || !path)
        return false;
    if (panel.previewOptions().alternateView && panel.alternateView())
        return false;
    if (!panel.previewRaw() && !panel.previewAsText())
        return false;
    const PreviewEditor* editor = panel.editor();
    // A hex editor that holds another path does not count against the file now previewed.
    return !(editor && editor->mode() == PreviewEditor::Mode::hex && editor->path() == *path);
}

} // namespace

// A passing panel whose preview has the focus wins, left before right; failing that, the active
// panel is tried before the other. Null when neither passes the test.
PanelModel* AppModel::firstPanel(const std::function<bool(const PanelModel&)>& test) const
{
    for (PanelModel* panel : {&left(), &right()})
        if (panel->previewFocused() && test(*panel))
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
        [](const PanelModel& panel) { return panel.previewShowsText() && panel.previewSearch().isVisible(); });
}

PanelModel* AppModel::searchablePanel() const
{
    return firstPanel(isSearchable);
}

bool AppModel::hasUnsavedEdits() const
{
    return hasUnsaved(*m_left) || hasUnsaved(*m_right);
}

// The right panel is started from the left one's continuation, so `then` is handed on only once
// the left is done, while both get `cancelled`. If the tab is gone in between, the chain stops
// there.
void AppModel::finishEditing(std::function<void()> then, std::function<void()> cancelled)
{
    const QPointer<AppModel> self(this);
    m_left->finishEditing(
        [self, then, cancelled] {
            if (self)
                self->m_right->finishEditing(then, cancelled);
        },
        cancelled);
}

} // namespace quon
