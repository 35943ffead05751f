#pragma once

#include <QString>

namespace quon {

class TabPanels;

// Shows a file an operation of the tab just made: each local panel lists its
// folder again, its cursor on the new file where the panel shows the file's
// folder, else kept where it was; a panel of search results drops hits that
// are gone instead; remote panels are left alone.
void revealNewItem(TabPanels& tab, const QString& path);

} // namespace quon
