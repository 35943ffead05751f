#pragma once

namespace quon {

class AppModel;
class TabModals;

// The dialogs of a tab's own slots, in the order they are offered: the failure
// alert, the trash confirmation, the permanent-delete sheet, the local-copy
// and launch questions, the destination sheet, the RAR sheet, the overwrite
// questions, then the sheets of the tab's commands.
namespace TabDialogs {

// Adds them to the tab's presenter and has it look again at every change.
void install(TabModals& modals, AppModel& tab);

} // namespace TabDialogs

} // namespace quon
