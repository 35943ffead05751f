/*
 * Asks the stage's callback for the tab model at each call, so one that appears later is found;
 * without a model requireTabs() throws, while isLeft() answers false.
 */
#include "views/director/DirectorStage.h"

#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"

namespace quon {

TabsModel& DirectorStage::requireTabs() const
{
    TabsModel* model = tabs();
    if (!model)
        throw DirectorFailure(QStringLiteral("no tab model"));
    return *model;
}

bool DirectorStage::isLeft(const PanelModel& panel) const
{
    const TabsModel* model = tabs();
    return model && &model->selected().left() == &panel;
}

} // namespace quon
