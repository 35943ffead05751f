/*
 * Ties the palette dialog to the tab's visibility flag: a change of the flag makes the modals
 * reconsider, the first function names the sheet while the flag is set, and the second builds it.
 */
#include "app/commands/CommandSheets.h"

#include "app/chrome/TabModals.h"
#include "app/commands/CommandPalette.h"
#include "app/keys/Keymap.h"
#include "app/settings/AppSettings.h"
#include "app/tab/AppModel.h"

namespace quon::CommandSheets {

void install(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab] { return tab.paletteVisible() ? std::optional<QString>(QStringLiteral("palette")) : std::nullopt; },
        [&tab](QWidget* parent) -> QDialog* {
            auto* palette = new CommandPalette(
                tab.commands() + tab.tabCommands(), tab.mode(), Keymap::shared(), tab.settings().defaults(), parent);
            // Clears the flag however the dialog ends, accepted or rejected, so it doesn't stay
            // set once the palette is closed.
            QObject::connect(palette, &QDialog::finished, &tab, [&tab] { tab.setPaletteVisible(false); });
            return palette;
        },
    });
    QObject::connect(&tab, &AppModel::paletteVisibleChanged, &modals, &TabModals::reconsider);
}

} // namespace quon::CommandSheets
