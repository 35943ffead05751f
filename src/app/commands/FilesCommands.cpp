/*
 * Builds the command list of a files tab from one table of rows. Enabled flags and changing titles
 * are worked out while the list is built, from both panels and the settings, while the actions
 * receive the tab when they run and look up its state again. A list is therefore a snapshot and
 * has to be built anew to reflect a moved cursor or a changed panel. CommandRow::commands then
 * translates the rows and guards their actions.
 */
#include "app/commands/FilesCommands.h"

#include "app/commands/CommandRows.h"

#include "app/panel/PanelModel.h"
#include "app/remote/RemotePlaces.h"
#include "app/settings/AppSettings.h"
#include "app/shell/AppDelegate.h"
#include "app/tab/AppModel.h"
#include "app/tab/FileSearchEntry.h"
#include "app/tab/PreviewFind.h"
#include "app/tab/TabDiff.h"
#include "app/tab/TabGit.h"
#include <QCoreApplication>
#include <QCoro/QCoroTask>

namespace quon {

namespace {

bool cursorOnFile(const PanelModel& panel)
{
    const int row = panel.selectedIndex();
    // The index may lie outside the list: with no entries even row 0 fails, as 0 >= 0, and `at`
    // below must not be reached with it.
    if (row < 0 || row >= panel.entries().size())
        return false;
    const FileEntry& entry = panel.entries().at(row);
    return entry.name != u".." && entry.kind != FileEntry::Kind::directory;
}

} // namespace

// The order of the rows is the order of the result, so a new command goes where it should appear.
// A row with a null action comes out disabled even if its flag says true, as "settings.open" does.
QList<AppCommand> FilesCommands::list(AppModel& model)
{
    // These references serve only while the list is built. No action in the table may capture
    // them, since another panel can be the active one by the time a command runs.
    const PanelModel& active = model.activePanel();
    const VirtualPath& place = active.location();
    // A null file system means the panel can't be written to. New folder needs one here, and Move
    // needs one on both sides because it also takes the files away from their source.
    const bool activeWritable = active.writableFileSystem() != nullptr;
    // Copy asks only for a writable target: from a read-only panel to a writable one, Copy is
    // enabled and Move is not.
    const bool otherWritable = model.otherPanel().writableFileSystem() != nullptr;
    // Decides the wording of "ui.root", which toggles, and keeps the directory size command
    // enabled in root mode even where `isLocal` is false.
    const bool root = place.isRoot();
    // Wider than `activeWritable`: inside an archive both delete commands stay enabled even when
    // the panel has no writable file system, while New folder and Move are off.
    const bool deletable = activeWritable || place.isInsideArchive();
    // Captures the panel by reference, which holds because the rows call it at once for their
    // enabled flag and keep only the result.
    const auto canGit = [&active](GitAction action) { return TabGit::canRun(action, active); };
    // Makes a row's action. The inner function keeps `action` by value, as it outlives this call,
    // and asks for the active panel when it runs, which need not be the one `canGit` judged.
    const auto git
        = [](GitAction action) { return [action](AppModel& t) { t.git().runGit(action, t.activePanel()); }; };
    const auto diff = [](DiffRunner::Mode mode) { return [mode](AppModel& t) { t.diffs().diff(mode); }; };
    // Picks only the title: with short sizes on, the row reads "Show exact sizes". The action
    // reads the setting afresh and inverts it, so running it from an older list still toggles the
    // current state.
    const bool shortSizes = model.settings().shortSizes();
    // Exactly one of "ui.viewList" and "ui.viewThumbnails" is enabled: the first in a grid, the
    // second in a list.
    const bool thumbnails = active.showsThumbnails();

// Only marks a text for the translation tools; the value stays the source literal, and CommandRow
// looks it up later.
#define T(text) QT_TRANSLATE_NOOP("FilesCommands", text)
    // Rows without an action wait for their part of the program.
    const QList<CommandRow> rows {
        {"ui.menu", T("Command menu"), T("Open this palette"), true, [](AppModel& t) { t.setPaletteVisible(true); }},
        {"ui.preview", T("Toggle preview"), T("Show or hide the preview pane for the current file"), true,
            [](AppModel& t) { t.togglePreview(t.activePanel()); }},
        {"ui.preview.docked", T("Preview in the other panel"),
            T("The preview fills the other panel and follows this one's cursor"), true,
            [](AppModel& t) { t.toggleDockedPreview(t.activePanel()); }},
        {"ui.preview.raw", T("Toggle raw preview"), T("The file's own bytes — markup for an SVG, a hex dump for a PDF"),
            true, [](AppModel& t) { t.toggleRawPreview(t.activePanel()); }},
        {"editor.open", T("Open with the default app"),
            T("Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy"), true,
            [](AppModel& t) { t.openSelection(); }},
        {"terminal.open", T("Open terminal here"),
            T("Start the terminal application in the active panel's directory; on a host, ssh to it there"),
            !place.isInsideArchive(), [](AppModel& t) { t.remotePlaces().openTerminal(t.activePanel()); }},
        {"ui.copy", T("Copy"), T("Copy the selection into the other panel, or wherever the dialog says"), otherWritable,
            [](AppModel& t) { t.perform(FileAction::copy); }},
        {"ui.move", T("Move"), T("Move the selection into the other panel, or wherever the dialog says"),
            activeWritable && otherWritable, [](AppModel& t) { t.perform(FileAction::move); }},
        {"ui.mkdir", T("New folder"), T("Create a folder in the active panel"), activeWritable,
            [](AppModel& t) { t.requestNewFolder(); }},
        {"ui.delete", T("Delete (move to Trash)"),
            T("Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or inside "
              "an archive, delete it"),
            deletable, [](AppModel& t) { t.perform(FileAction::trash); }},
        {"ui.deletePermanently", T("Delete permanently"),
            T("Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it can't be "
              "undone"),
            deletable, [](AppModel& t) { t.deletePermanently(); }},
        {"ui.size", T("Compute directory size"), T("Sum this directory, or every directory here from \"..\""),
            place.isLocal() || root, [](AppModel& t) { t.activePanel().requestDirectorySizes(false); }},
        {"preview.save", T("Save the preview's edit"),
            T("Write the changes made in the preview (its pencil) to the file"), model.editedPanel() != nullptr,
            [](AppModel& t) {
                // Asked again because the edit may have ended since the list was built with this
                // row enabled; without an edited panel the command does nothing.
                if (PanelModel* edited = t.editedPanel())
                    edited->preview().saveEdit();
            }},
        {"files.find", T("Find files"),
            T("By name, wildcards or a regular expression, by text or hex bytes inside, into archives too"),
            model.fileSearch().findsFiles(), [](AppModel& t) { t.fileSearch().requestFileSearch(); }},
        {"preview.find", T("Find in the preview"),
            T("Search the text the preview shows: case, whole words, regular "
              "expressions"),
            model.searchablePanel() != nullptr, PreviewFind::openBar},
        {"preview.findNext", T("Find next"), T("The next match of the preview's find bar"), PreviewFind::canStep(model),
            PreviewFind::next},
        {"preview.findPrevious", T("Find previous"), T("The previous match of the preview's find bar"),
            PreviewFind::canStep(model), PreviewFind::previous},
        {"ui.reread", T("Reread directory"), T("Re-read the active panel and drop the sizes it computed"), true,
            [](AppModel& t) { t.rereadActivePanel(); }},
        {"ui.syncOther", T("Sync other panel here"), T("Make the opposite panel show this panel's directory"), true,
            [](AppModel& t) { t.syncOtherPanel(); }},
        {"ui.copyPaths", T("Copy paths to clipboard"), T("The absolute paths of the selection, one per line"),
            place.isLocal(), [](AppModel& t) { t.copyPaths(); }},
        {"diff.file", T("Diff file"), T("The file under the cursor against the one of the same name across"),
            cursorOnFile(active), diff(DiffRunner::Mode::file)},
        {"diff.dirsRec", T("Diff directories (recursive)"),
            T("This panel's directory against the other's, every level down, ~/.diffignore applied"), true,
            diff(DiffRunner::Mode::directoriesRecursive)},
        {"diff.dirs", T("Diff directories (not recursive)"),
            T("This panel's directory against the other's, only what is directly in them"), true,
            diff(DiffRunner::Mode::directories)},
        {"net.connect", T("Connect to SFTP host…"), T("Show a host's directory in the active panel, over ssh"), true,
            [](AppModel& t) { t.setConnectVisible(true); }},
        {"ui.root", root ? T("Leave root mode") : T("Root mode"),
            root ? T("Back to your own user in the active panel, in the same directory")
                 : T("Work as root in the active panel, through sudo (asks for your password)"),
            true, [](AppModel& t) { t.remotePlaces().toggleRoot(); }},
        {"net.disconnect", T("Disconnect"), T("Bring the active panel back from the host to this computer"),
            place.isRemote(), [](AppModel& t) { t.remotePlaces().disconnect(t.activePanel()); }},
        {"git.pull", T("Git pull"), T("git pull in the repository the active panel stands in, as the bar's button"),
            canGit(GitAction::pull), git(GitAction::pull)},
        {"git.commit", T("Git commit…"), T("Pick the changed files, write the message, commit — and push if you like"),
            canGit(GitAction::commit), git(GitAction::commit)},
        {"git.push", T("Git push"),
            T("git push in the repository the active panel stands in; sets the upstream when there is none"),
            canGit(GitAction::push), git(GitAction::push)},
        {"ui.shortSizes", shortSizes ? T("Show exact sizes") : T("Show short sizes"),
            T("Swap the Size (bytes) and Size (short) columns — both lists"), true,
            [](AppModel& t) { t.settings().setShortSizes(!t.settings().shortSizes()); }},
        {"ui.zoomIn", T("Increase font size"),
            T("One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same"), true,
            [](AppModel& t) { t.zoomActivePanel(1); }},
        {"ui.zoomOut", T("Decrease font size"), T("One point smaller, or smaller thumbnails in a grid"), true,
            [](AppModel& t) { t.zoomActivePanel(-1); }},
        {"ui.viewList", T("View as list"), T("The active panel as a list with columns"), thumbnails,
            [](AppModel& t) { t.activePanel().setShowsThumbnails(false); }},
        {"ui.viewThumbnails", T("View as thumbnails"),
            T("The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or {⌘} + "
              "scroll"),
            !thumbnails, [](AppModel& t) { t.activePanel().setShowsThumbnails(true); }},
        {"settings.open", T("Preferences…"), T("List font and size"), true, nullptr},
        {"ui.quit", T("Quit"), T("Leave, as F10 does in every commander"), true,
            [](AppModel&) { AppDelegate::quit(); }},
    };
#undef T
    // The context must equal the one in `T`, or the lookup misses and the source text shows. The
    // mode decides how braced keys such as {⌘} are written.
    return CommandRow::commands(rows, model, "FilesCommands", AppMode::files);
}

} // namespace quon
