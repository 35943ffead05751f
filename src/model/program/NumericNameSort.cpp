/*
 * Stores the name order and sorts the panels of the given tabs again.
 */
#include "model/program/NumericNameSort.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/tab/AppModel.h"

namespace quon {

void setNumericNameSort(AppSettings& settings, bool numeric, const QList<AppModel*>& tabs)
{
    // Must come before the loop, or the panels would be sorted by the old order.
    settings.setNumericNameSort(numeric);
    for (AppModel* tab : tabs)
        for (PanelModel* panel : {&tab->left(), &tab->right()}) {
            const int row = panel->selectedIndex();
            const QList<FileEntry>& entries = panel->entries();
            // Remembered by name, since the row number means another file after sorting. An empty
            // panel passes none.
            std::optional<QString> cursor;
            if (row >= 0 && row < entries.size())
                cursor = entries.at(row).name;
            panel->resort(cursor);
        }
}

} // namespace quon
