#pragma once

namespace quon {

class FindTargets;

// Find in a tab's previews, as the Edit menu and the command palette offer it.
namespace PreviewFind {

// "Find…": Find Files where the tab can search files, else the find bar of the
// panel whose preview shows searchable text.
void find(FindTargets& tab);
// Opens the find bar of the searchable panel while its preview shows text.
void openBar(FindTargets& tab);
// A panel's find bar is shown: Find Next and Find Previous have somewhere to go.
bool canStep(const FindTargets& tab);
void next(FindTargets& tab);
void previous(FindTargets& tab);

} // namespace PreviewFind

} // namespace quon
