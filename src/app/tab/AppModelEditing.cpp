#include "app/tab/AppModel.h"

#include "app/panel/PanelModel.h"
#include "app/preview/PreviewEditor.h"

#include <QPointer>

namespace quon {

namespace {

bool hasUnsaved(const PanelModel& panel)
{
    return panel.editor() && panel.editor()->isDirty();
}

} // namespace

PanelModel* AppModel::editedPanel() const
{
    for (PanelModel* panel : {&left(), &right()})
        if (panel->previewFocused() && hasUnsaved(*panel))
            return panel;
    for (PanelModel* panel : {&activePanel(), &otherPanel()})
        if (hasUnsaved(*panel))
            return panel;
    return nullptr;
}

bool AppModel::hasUnsavedEdits() const
{
    return hasUnsaved(*m_left) || hasUnsaved(*m_right);
}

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
