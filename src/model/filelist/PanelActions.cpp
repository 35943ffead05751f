/*
 * Wires a file list's callbacks to its panel and the settings, so that the list needs to know
 * neither. The callbacks hold guarded pointers, which turn null when their object is destroyed,
 * and test them on every call, because the returned actions can outlive both.
 */
#include "model/filelist/PanelActions.h"

#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"

#include <QPointer>

namespace quon {

FileTableActions PanelActions::make(PanelModel& model, AppSettings& settings, PanelSide side)
{
    const QPointer<PanelModel> panel(&model);
    const QPointer<AppSettings> store(&settings);
    FileTableActions actions;
    actions.activate = [panel] {
        if (panel)
            panel->activateSelection();
    };
    actions.goUp = [panel] {
        if (panel)
            panel->goUp();
    };
    actions.toggleMark = [panel](int row) {
        if (panel)
            panel->toggleMark(row);
    };
    actions.typed = [panel](const QString& text) {
        if (panel)
            panel->startQuickFilter(text);
    };
    actions.selectByMask = [panel](bool adding, bool includeFolders) {
        if (panel)
            panel->startSelectByMask(adding, includeFolders);
    };
    actions.invertMarks = [panel](bool includeFolders) {
        if (panel)
            panel->invertMarks(includeFolders);
    };
    // The result tells whether Escape was used up: with neither a foot bar nor a quick filter open
    // it is false, and the caller can still use the key.
    actions.escape = [panel] {
        if (!panel || (!panel->footBar() && !panel->quickFilter()))
            return false;
        panel->closeFootBar();
        return true;
    };
    actions.selectionChangedByName
        = [panel](const QString& cursor, const QSet<QString>& names, int index, const FileTableActions::Rows& rows) {
              if (panel)
                  panel->reportSelection(cursor, names, index, rows);
          };
    actions.pathForRow = [panel](int row) { return panel ? panel->localPath(row) : std::nullopt; };
    actions.sort = [panel, store, side](EntrySort sort, bool ascending) {
        if (panel)
            panel->setSort(sort, ascending);
        // Each pointer is tested alone, so the order is remembered for this side even when the
        // panel has gone.
        if (store)
            store->rememberSort(sort, ascending, side);
    };
    actions.columnsResized = [store, side](const QMap<QString, double>& widths) {
        if (store)
            store->rememberColumnWidths(widths, side);
    };
    return actions;
}

} // namespace quon
