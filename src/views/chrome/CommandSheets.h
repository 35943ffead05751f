#pragma once

namespace quon {

class AppModel;
class TabModals;

// The sheets of a tab's commands: the command palette while the tab asks for
// it, and the Quick Access sheet for the tab's request to add a place.
namespace CommandSheets {

// Adds them to the tab's presenter and has it look again at every change.
void install(TabModals& modals, AppModel& tab);

} // namespace CommandSheets

} // namespace quon
