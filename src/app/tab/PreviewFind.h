#pragma once

namespace quon {

class AppModel;

// Find in a tab's previews, as the Edit menu and the command palette offer it.
namespace PreviewFind {

// "Find…": Find Files where the tab can search files, else the find bar of the
// panel whose preview shows searchable text.
void find(AppModel& tab);
// Opens the find bar of the searchable panel while its preview shows text.
void openBar(AppModel& tab);
// A panel's find bar is shown: Find Next and Find Previous have somewhere to go.
bool canStep(const AppModel& tab);
void next(AppModel& tab);
void previous(AppModel& tab);

} // namespace PreviewFind

} // namespace quon
