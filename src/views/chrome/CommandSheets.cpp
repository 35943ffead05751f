/*
 * Registers two dialogs with a tab's presenter, each as a pair of functions: one returns a key
 * while the tab's state asks for the dialog and nothing otherwise, the other builds it. Finishing
 * a dialog clears the state that asked for it, and each change of that state has the presenter
 * look again.
 */
#include "views/chrome/CommandSheets.h"

#include "model/keys/Keymap.h"
#include "model/settings/AppSettings.h"
#include "model/tab/AppModel.h"
#include "model/tab/QuickAccessPlaces.h"
#include "views/chrome/TabModals.h"
#include "views/commands/CommandPalette.h"
#include "views/commands/QuickAccessSheet.h"

namespace quon::CommandSheets {

void install(TabModals& modals, AppModel& tab)
{
    modals.add({
        [&tab] { return tab.paletteVisible() ? std::optional<QString>(QStringLiteral("palette")) : std::nullopt; },
        [&tab](QWidget* parent) -> QDialog* {
            auto* palette = new CommandPalette(
                tab.commands() + tab.tabCommands(), tab.mode(), Keymap::shared(), tab.settings().defaults(), parent);
            // Any way of closing the palette emits finished, so the flag is cleared on a cancel as
            // well as on a choice.
            QObject::connect(palette, &QDialog::finished, &tab, [&tab] { tab.setPaletteVisible(false); });
            return palette;
        },
    });
    QuickAccessPlaces& places = tab.quickAccess();
    // The key here is the request's id, so a request with another id gives another key, unlike the
    // palette's constant one.
    modals.add({
        [&places] { return places.request() ? std::optional<QString>(places.request()->id.toString()) : std::nullopt; },
        [&tab, &places](QWidget* parent) -> QDialog* {
            AppSettings& settings = tab.settings();
            auto* sheet = new QuickAccessSheet(
                *places.request(), settings.quickAccess(),
                [&settings](const QList<QuickAccess>& saved) { settings.setQuickAccess(saved); }, parent);
            QObject::connect(sheet, &QDialog::finished, &places, [&places] { places.setRequest(std::nullopt); });
            return sheet;
        },
    });
    QObject::connect(&tab, &AppModel::paletteVisibleChanged, &modals, &TabModals::reconsider);
    QObject::connect(&places, &QuickAccessPlaces::requestChanged, &modals, &TabModals::reconsider);
}

} // namespace quon::CommandSheets
