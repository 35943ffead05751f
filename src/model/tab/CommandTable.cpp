/*
 * Builds the table of commands that the key map, the palette and the Commands menu share, and runs
 * them. buildTable() makes it once, on first use, and it lives as long as the program, so pointers
 * into it stay valid. offered() turns it into translated palette rows for one mode, run() starts a
 * command by its identifier, and KeyAction::all() takes out the key bindings. A command carries
 * its rule and its action as functions over a tab and a panel; one without an action is only a key
 * binding here, neither offered nor allowed.
 */
#include "model/tab/CommandTable.h"

#include "model/commands/CommandDetail.h"
#include "model/commands/TerminalFontSize.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/PreviewFind.h"
#include "model/tab/ProgramShell.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TabDiff.h"
#include "model/tab/TabGit.h"
#include "model/tab/TerminalPanes.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <algorithm>
#include <initializer_list>

namespace quon {

namespace {

using Group = KeyAction::Group;
using Scope = KeyAction::Scope;
using Offer = Command::Offer;

// The modes a key works in when its command names none. Lists stand in files and SQL tabs, so
// list.rename is bound in both; an application key works in whatever everywhere() returns.
QSet<AppMode> modesOfGroup(Group group)
{
    switch (group) {
    case Group::files:
        return {AppMode::files};
    case Group::lists:
        return {AppMode::files, AppMode::sql};
    case Group::sql:
        return {AppMode::sql};
    case Group::terminal:
        return {AppMode::terminal};
    case Group::application:
        return KeyAction::everywhere();
    }
    // Without a default label above, the compiler can warn when a new group has no case here. A
    // value that matches none gets no mode at all.
    return {};
}

constexpr auto fromGroup = std::nullopt;
// Narrows a lists command to files tabs. list.activate needs this: its group would add SQL tabs,
// where sql.open is bound to the same two strokes.
const QSet<AppMode> filesOnly {AppMode::files};
const QSet<AppMode> filesAndSql {AppMode::files, AppMode::sql};
constexpr Scope anywhere = Scope::anywhere;
constexpr Scope list = Scope::list;

// How the key map binds a command; its identifier is the command's.
KeyAction key(const char* title, Group group, std::optional<QSet<AppMode>> modes, Scope scope, bool ownMenuItem,
    std::initializer_list<const char*> strokes)
{
    // Each stroke text must be one that fromText() can read, since its result is dereferenced at
    // once; check this when adding a command. The texts are read as UTF-8 because they hold signs
    // such as ⌘ and ⇧.
    QList<KeyStroke> defaults;
    for (const char* text : strokes)
        defaults.append(*KeyStroke::fromText(QString::fromUtf8(text)));
    // The identifier stays empty here and command() fills it in. Modes given by the caller win
    // over the group's: list.activate gets files alone, while list.rename, with fromGroup, gets
    // files and SQL.
    return KeyAction {{}, title, group, modes.value_or(modesOfGroup(group)), scope, defaults, ownMenuItem};
}

// Offers, rule and action may be left out. Without offers a command never shows in the palette;
// without a rule it is allowed whenever it has an action; without an action it is only a key
// binding, and CommandTable::run() answers it with a beep.
Command command(const char* id, std::optional<KeyAction> binding, QList<Offer> offers = {},
    Command::Rule enabled = nullptr, Command::Action run = nullptr)
{
    const QString name = QString::fromLatin1(id);
    // Copies the identifier into the binding, so the key map and the table cannot name one command
    // differently. preview.find passes no binding and skips this.
    if (binding)
        binding->id = name;
    return Command {name, std::move(binding), std::move(offers), std::move(enabled), std::move(run)};
}

// The place is the row's position in the palette of that mode, not in the table. It must differ
// from the others within a mode; gaps do no harm, as in SQL, which has 2 and 5 but no 3 or 4.
Offer files(int place, const char* title, const char* detail)
{
    return {AppMode::files, place, title, detail};
}

Offer terminal(int place, const char* title, const char* detail)
{
    return {AppMode::terminal, place, title, detail};
}

Offer sql(int place, const char* title, const char* detail)
{
    return {AppMode::sql, place, title, detail};
}

// The context in which a mode's palette texts are translated.
const char* paletteContext(AppMode mode)
{
    // These contexts must match the macros in buildTable() that mark the texts: F for files, S for
    // SQL, TT for terminals. A text marked in another context finds no translation and shows as
    // its source text.
    switch (mode) {
    case AppMode::files:
        break;
    case AppMode::sql:
        return "SQLCommands";
    case AppMode::terminal:
        return "TerminalCommands";
    }
    return "FilesCommands";
}

// An operation of the tab's SQL model; nothing outside a SQL tab.
Command::Action navigator(void (SQLModel::*operation)())
{
    // The member pointer is kept by value, so one helper serves each plain SQL operation. The
    // model is asked for at every run, as a tab may have none yet, and then nothing happens.
    return [operation](AppModel& tab, PanelModel&) {
        if (SQLModel* model = tab.sqlIfMade())
            (model->*operation)();
    };
}

// The navigator's cursor row is one of these kinds.
template<typename... Kinds> bool navigatorRow(AppModel& tab, PanelModel&)
{
    const SQLModel* model = tab.sqlIfMade();
    const SQLModel::Item* row = model ? model->selectedItem() : nullptr;
    // The fold is true when the row holds one of the kinds: navigatorRow<ConnectionProfile,
    // TableInfo> accepts a connection or a table, navigatorRow<TableInfo> only a table. With no
    // model or no row it is false before the variant is looked at.
    return row && (std::holds_alternative<Kinds>(*row) || ...);
}

PanelModel& across(AppModel& tab, const PanelModel& panel)
{
    // Compares addresses, not locations, so two panels showing the same directory are still told
    // apart. The panel must be one of this tab's two: anything but the left one is answered with
    // the left.
    return &panel == &tab.left() ? tab.right() : tab.left();
}

// Copy asks this of the panel across alone, since its source is only read; move asks it of both,
// since the items also leave the source.
bool writable(const PanelModel& panel)
{
    return panel.writableFileSystem() != nullptr;
}

// Inside an archive a deletion is allowed even where the panel offers no writable file system.
// Both delete commands of the files group use this rule.
bool deletable(AppModel&, PanelModel& panel)
{
    return writable(panel) || panel.location().isInsideArchive();
}

bool cursorOnFile(AppModel&, PanelModel& panel)
{
    // The cursor index is tested against both ends before at() is called, since an empty list or a
    // row that is gone has no entry to read. No row means no file.
    const int row = panel.selectedIndex();
    if (row < 0 || row >= panel.entries().size())
        return false;
    const FileEntry& entry = panel.entries().at(row);
    // The parent row is told by its name and folders by their kind; an entry of any other kind
    // counts as a file, so diff.file is allowed on it.
    return entry.name != u".." && entry.kind != FileEntry::Kind::directory;
}

// The pane commands decide by this count: splitting needs fewer than 2 panes, closing or changing
// panes more than 1. With 2 panes the splits are off and the other two on; with 1 it is the other
// way round.
qsizetype terminalPanes(const AppModel& tab)
{
    return tab.terminals().terminals().size();
}

// Rule and action come from two helpers, so a row of the table must give both the same GitAction;
// otherwise one action would be tested and another run.
Command::Rule canGit(GitAction action)
{
    return [action](AppModel&, PanelModel& panel) { return TabGit::canRun(action, panel); };
}

Command::Action git(GitAction action)
{
    return [action](AppModel& tab, PanelModel& panel) { tab.git().runGit(action, panel); };
}

Command::Action diff(DiffRunner::Mode mode)
{
    return [mode](AppModel& tab, PanelModel&) { tab.diffs().diff(mode); };
}

Command::Action perform(FileAction action)
{
    return [action](AppModel& tab, PanelModel&) { tab.perform(action); };
}

// The lists' font or thumbnails in a files tab, the list font in a SQL tab,
// the terminals' font in a terminal tab.
Command::Action zoom(int points)
{
    // The step is signed, 1 or -1 in the table. The mode is read when the command runs, so one
    // command serves all three kinds of tab, though the palette gives it texts of its own in each.
    return [points](AppModel& tab, PanelModel&) {
        if (tab.mode() == AppMode::terminal)
            TerminalFontSize::step(tab.settings(), points);
        else if (tab.mode() == AppMode::sql)
            tab.changeFontSize(points);
        else
            tab.zoomActivePanel(points);
    };
}

// Key titles are the source texts of their translations in "KeyAction", the
// palette's in "FilesCommands", "SQLCommands" and "TerminalCommands".
QList<Command> buildTable()
{
// These only mark the texts for the translation tools and give back the plain literal; for the
// palette the lookup happens later, in offered(). So the table, though built once, is not tied to
// the language in use at that moment. The macros are undefined after the table to keep such short
// names out of the code below.
#define K(text) QT_TRANSLATE_NOOP("KeyAction", text)
#define F(text) QT_TRANSLATE_NOOP("FilesCommands", text)
#define TT(text) QT_TRANSLATE_NOOP("TerminalCommands", text)
#define S(text) QT_TRANSLATE_NOOP("SQLCommands", text)
    // Offers with a second title are built ahead of the table, since the helpers fill in only the
    // first title and detail.
    Offer root
        = files(24, F("Root mode"), F("Work as root in the active panel, through sudo (asks for your password)"));
    // Asked each time the palette rows are made: with the active panel in root mode the row reads
    // as leaving it, while the action is the same toggleRoot() either way.
    root.turned = [](AppModel&, PanelModel& panel) { return panel.location().isRoot(); };
    root.turnedTitle = F("Leave root mode");
    root.turnedDetail = F("Back to your own user in the active panel, in the same directory");
    Offer shortSizes
        = files(29, F("Show short sizes"), F("Swap the Size (bytes) and Size (short) columns — both lists"));
    // No turnedDetail is set, so offered() keeps the ordinary one, which speaks of swapping and
    // fits both ways.
    shortSizes.turned = [](AppModel& tab, PanelModel&) { return tab.settings().shortSizes(); };
    shortSizes.turnedTitle = F("Show exact sizes");
    Offer removal = sql(7, S("Remove connection…"),
        S("Asks first. A connection only leaves this list; a table is dropped on the server"));
    // On a table row the same command offers to drop the table; requestRemoval() is called in both
    // cases. On a row that is neither connection nor table the rule forbids it, and the title
    // stays the ordinary one.
    removal.turned = navigatorRow<TableInfo>;
    removal.turnedTitle = S("Drop table…");

    // KeyAction::all() keeps this order, while the palette sorts by place. Identifiers must be
    // unique, since named() keeps one entry for each. A stroke may recur when the modes do not
    // overlap: ⌘d compares directories in files tabs and splits the pane in terminal tabs, and ⌘r
    // rereads a panel in the one and refreshes the list in SQL tabs.
    return {
        command("ui.preview", key(K("Toggle preview"), Group::files, fromGroup, anywhere, false, {"#99"}),
            {files(1, F("Toggle preview"), F("Show or hide the preview pane for the current file"))}, nullptr,
            [](AppModel& tab, PanelModel& panel) { tab.togglePreview(panel); }),
        command("ui.preview.docked",
            key(K("Preview in the other panel"), Group::files, fromGroup, anywhere, false, {"⇧#99"}),
            {files(2, F("Preview in the other panel"),
                F("The preview fills the other panel and follows this one's cursor"))},
            nullptr, [](AppModel& tab, PanelModel& panel) { tab.toggleDockedPreview(panel); }),
        command("ui.preview.raw", key(K("Toggle raw preview"), Group::files, fromGroup, anywhere, false, {"⌥#99"}),
            {files(3, F("Toggle raw preview"), F("The file's own bytes — markup for an SVG, a hex dump for a PDF"))},
            nullptr, [](AppModel& tab, PanelModel& panel) { tab.toggleRawPreview(panel); }),
        command("editor.open",
            key(K("Open with the default app"), Group::files, fromGroup, anywhere, false, {"#118", "⇧#36"}),
            {files(4, F("Open with the default app"),
                F("Hand the selection to whatever the desktop opens it with; from a host or an archive, a copy"))},
            nullptr, [](AppModel& tab, PanelModel&) { tab.openSelection(); }),
        command(
            "terminal.open", key(K("Open terminal here"), Group::files, fromGroup, anywhere, false, {"⌥⌘t"}),
            {files(5, F("Open terminal here"),
                F("Start the terminal application in the active panel's directory; on a host, ssh to it there"))},
            [](AppModel&, PanelModel& panel) { return !panel.location().isInsideArchive(); },
            [](AppModel& tab, PanelModel& panel) { tab.remotePlaces().openTerminal(panel); }),
        command(
            "ui.copy", key(K("Copy"), Group::files, fromGroup, anywhere, false, {"#96"}),
            {files(6, F("Copy"), F("Copy the selection into the other panel, or wherever the dialog says"))},
            [](AppModel& tab, PanelModel& panel) { return writable(across(tab, panel)); }, perform(FileAction::copy)),
        command(
            "ui.move", key(K("Move"), Group::files, fromGroup, anywhere, false, {"#97"}),
            {files(7, F("Move"), F("Move the selection into the other panel, or wherever the dialog says"))},
            [](AppModel& tab, PanelModel& panel) { return writable(panel) && writable(across(tab, panel)); },
            perform(FileAction::move)),
        command(
            "ui.mkdir", key(K("New folder"), Group::files, fromGroup, anywhere, false, {"#98"}),
            {files(8, F("New folder"), F("Create a folder in the active panel"))},
            [](AppModel&, PanelModel& panel) { return writable(panel); },
            [](AppModel& tab, PanelModel&) { tab.requestNewFolder(); }),
        command("ui.delete",
            key(K("Delete (move to Trash)"), Group::files, fromGroup, anywhere, false, {"#100", "#117", "⌘#51"}),
            {files(9, F("Delete (move to Trash)"),
                F("Send the selection to the Trash, so the file manager can undo it (also {#117}); on a host or "
                  "inside an archive, delete it"))},
            deletable, perform(FileAction::trash)),
        command("ui.deletePermanently",
            key(K("Delete permanently"), Group::files, fromGroup, list, false, {"⇧#117", "⇧⌘#51", "⇧#100"}),
            {files(10, F("Delete permanently"),
                F("Delete the selection without the Trash, after a red warning (also {⇧⌘#51}, {⇧#100}); it "
                  "can't be undone"))},
            deletable, [](AppModel& tab, PanelModel&) { tab.deletePermanently(); }),
        command(
            "ui.size", key(K("Compute directory size"), Group::files, fromGroup, list, false, {"#49"}),
            {files(11, F("Compute directory size"), F("Sum this directory, or every directory here from \"..\""))},
            [](AppModel&, PanelModel& panel) { return panel.location().isLocal() || panel.location().isRoot(); },
            [](AppModel&, PanelModel& panel) { panel.requestDirectorySizes(false); }),
        command("ui.size.again", key(K("Compute directory size again"), Group::files, fromGroup, list, false, {"⇧#49"}),
            {}, nullptr, [](AppModel&, PanelModel& panel) { panel.requestDirectorySizes(true); }),
        command("ui.reread", key(K("Reread directory"), Group::files, fromGroup, anywhere, false, {"⌘r"}),
            {files(17, F("Reread directory"), F("Re-read the active panel and drop the sizes it computed"))}, nullptr,
            [](AppModel& tab, PanelModel&) { tab.rereadActivePanel(); }),
        command("ui.syncOther", key(K("Sync other panel here"), Group::files, fromGroup, anywhere, false, {"⌥#111"}),
            {files(18, F("Sync other panel here"), F("Make the opposite panel show this panel's directory"))}, nullptr,
            [](AppModel& tab, PanelModel&) { tab.syncOtherPanel(); }),
        command(
            "ui.copyPaths", key(K("Copy paths to clipboard"), Group::files, fromGroup, list, false, {"⌘c"}),
            {files(19, F("Copy paths to clipboard"), F("The absolute paths of the selection, one per line"))},
            [](AppModel&, PanelModel& panel) { return panel.location().isLocal(); },
            [](AppModel& tab, PanelModel&) { tab.copyPaths(); }),
        command(
            "preview.save", key(K("Save the preview's edit"), Group::files, fromGroup, anywhere, false, {"⌘s"}),
            {files(
                12, F("Save the preview's edit"), F("Write the changes made in the preview (its pencil) to the file"))},
            [](AppModel& tab, PanelModel&) { return tab.editedPanel() != nullptr; },
            [](AppModel& tab, PanelModel&) {
                // Asked for again although the rule tests it too: a palette row runs its action
                // without a second look at the rule, and the edit may have ended since the rows
                // were made.
                if (PanelModel* edited = tab.editedPanel())
                    edited->preview().saveEdit();
            }),
        command("diff.dirsRec",
            key(K("Diff directories (recursive)"), Group::files, fromGroup, anywhere, false, {"⌘d"}),
            {files(21, F("Diff directories (recursive)"),
                F("This panel's directory against the other's, every level down, ~/.diffignore applied"))},
            nullptr, diff(DiffRunner::Mode::directoriesRecursive)),
        command("diff.dirs",
            key(K("Diff directories (not recursive)"), Group::files, fromGroup, anywhere, false, {"⇧⌘d"}),
            {files(22, F("Diff directories (not recursive)"),
                F("This panel's directory against the other's, only what is directly in them"))},
            nullptr, diff(DiffRunner::Mode::directories)),
        command("diff.file", key(K("Diff file"), Group::files, fromGroup, anywhere, false, {"⌥⌘d"}),
            {files(20, F("Diff file"), F("The file under the cursor against the one of the same name across"))},
            cursorOnFile, diff(DiffRunner::Mode::file)),
        command("ui.shortSizes", key(K("Show short sizes"), Group::files, fromGroup, anywhere, false, {"⌘b"}),
            {shortSizes}, nullptr,
            [](AppModel& tab, PanelModel&) { tab.settings().setShortSizes(!tab.settings().shortSizes()); }),
        command(
            "ui.viewList", key(K("View as list"), Group::files, fromGroup, anywhere, false, {"⌥⌘1"}),
            {files(32, F("View as list"), F("The active panel as a list with columns"))},
            [](AppModel&, PanelModel& panel) { return panel.showsThumbnails(); },
            [](AppModel&, PanelModel& panel) { panel.setShowsThumbnails(false); }),
        command(
            "ui.viewThumbnails", key(K("View as thumbnails"), Group::files, fromGroup, anywhere, false, {"⌥⌘2"}),
            {files(33, F("View as thumbnails"),
                F("The active panel as a grid of thumbnails; their size with the slider at its foot, {⌘+} / {⌘-} or "
                  "{⌘} + scroll"))},
            [](AppModel&, PanelModel& panel) { return !panel.showsThumbnails(); },
            [](AppModel&, PanelModel& panel) { panel.setShowsThumbnails(true); }),
        command("net.connect", key(K("Connect to SFTP host…"), Group::files, fromGroup, anywhere, false, {"⌘k"}),
            {files(23, F("Connect to SFTP host…"), F("Show a host's directory in the active panel, over ssh"))},
            nullptr, [](AppModel& tab, PanelModel&) { tab.setConnectVisible(true); }),
        command(
            "net.disconnect", key(K("Disconnect"), Group::files, fromGroup, anywhere, false, {"⇧⌘k"}),
            {files(25, F("Disconnect"), F("Bring the active panel back from the host to this computer"))},
            [](AppModel&, PanelModel& panel) { return panel.location().isRemote(); },
            [](AppModel& tab, PanelModel& panel) { tab.remotePlaces().disconnect(panel); }),
        command("ui.root", key(K("Root mode"), Group::files, fromGroup, anywhere, false, {"⌥⌘r"}), {root}, nullptr,
            [](AppModel& tab, PanelModel&) { tab.remotePlaces().toggleRoot(); }),
        command("git.pull", key(K("Git pull"), Group::files, fromGroup, anywhere, false, {"⇧⌘p"}),
            {files(26, F("Git pull"), F("git pull in the repository the active panel stands in, as the bar's button"))},
            canGit(GitAction::pull), git(GitAction::pull)),
        command("git.commit", key(K("Git commit…"), Group::files, fromGroup, anywhere, false, {"⇧⌘c"}),
            {files(
                27, F("Git commit…"), F("Pick the changed files, write the message, commit — and push if you like"))},
            canGit(GitAction::commit), git(GitAction::commit)),
        command("git.push", key(K("Git push"), Group::files, fromGroup, anywhere, false, {"⇧⌘u"}),
            {files(28, F("Git push"),
                F("git push in the repository the active panel stands in; sets the upstream when there is none"))},
            canGit(GitAction::push), git(GitAction::push)),
        // The lists run their own commands: they act on the list's cursor and marks.
        command("list.activate",
            key(K("Open the folder or the file"), Group::lists, filesOnly, list, false, {"#36", "#76"})),
        command("list.rename", key(K("Rename"), Group::lists, fromGroup, list, false, {"⌘#36"})),
        command("list.goUp", key(K("Go up to the parent"), Group::lists, fromGroup, list, false, {"#51"})),
        command(
            "list.otherPanel", key(K("Go to the other panel"), Group::lists, fromGroup, list, false, {"#48", "⇧#48"})),
        command("list.mark", key(K("Mark and go to the next"), Group::lists, fromGroup, list, false, {"⌃t", "#114"})),
        command("list.markByMask", key(K("Mark by a mask…"), Group::lists, filesOnly, list, false, {"+", "#69"})),
        command("list.markByMask.folders",
            key(K("Mark by a mask, folders too…"), Group::lists, filesOnly, list, false, {"⇧#69"})),
        command("list.unmarkByMask", key(K("Unmark by a mask…"), Group::lists, filesOnly, list, false, {"-", "#78"})),
        command("list.unmarkByMask.folders",
            key(K("Unmark by a mask, folders too…"), Group::lists, filesOnly, list, false, {"⇧#78"})),
        command("list.invertMarks", key(K("Invert the marks"), Group::lists, filesOnly, list, false, {"*", "#67"})),
        command("list.invertMarks.folders",
            key(K("Invert the marks, folders too"), Group::lists, filesOnly, list, false, {"⇧#67"})),
        // The navigator's list runs these itself; the palette through the model.
        // Structure and the editor wait for their views.
        command("sql.open", key(K("Open"), Group::sql, fromGroup, list, false, {"#36", "#76"}),
            {sql(1, S("Open"), S("Walk into the connection or database, or show the table's rows"))}, nullptr,
            navigator(&SQLModel::activateSelection)),
        command("sql.rows", key(K("Show rows"), Group::sql, fromGroup, list, false, {"#99"}),
            {sql(2, S("Show rows"), S("The table under the cursor, page by page"))}, navigatorRow<TableInfo>,
            navigator(&SQLModel::showSelectedRows)),
        command("sql.structure", key(K("Show structure"), Group::sql, fromGroup, anywhere, false, {"⌘i"})),
        command("sql.query", key(K("SQL editor"), Group::sql, fromGroup, anywhere, false, {"⌘e"})),
        command("sql.new", key(K("New connection…"), Group::sql, fromGroup, list, false, {"#98"}),
            {sql(5, S("New connection…"), S("MariaDB/MySQL, PostgreSQL, SQL Server or a SQLite file"))}, nullptr,
            navigator(&SQLModel::newConnection)),
        command(
            "sql.edit", key(K("Edit connection…"), Group::sql, fromGroup, list, false, {"#118", "⇧#36", "#96"}),
            {sql(6, S("Edit connection…"), S("The connection under the cursor, or the one the navigator is in"))},
            [](AppModel& tab, PanelModel&) {
                const SQLModel* model = tab.sqlIfMade();
                const SQLModel::Item* row = model ? model->selectedItem() : nullptr;
                // There are two ways to be allowed: the cursor is on a connection, or the
                // navigator is inside one. With the cursor on a table the row test fails, but
                // currentProfile() can name the connection around it, and the command stays on.
                // The model is tested first, so the rest is not reached without one.
                return model && ((row && std::holds_alternative<ConnectionProfile>(*row)) || model->currentProfile());
            },
            navigator(&SQLModel::editSelectedConnection)),
        command("sql.remove",
            key(K("Remove connection…"), Group::sql, fromGroup, list, false, {"#100", "#117", "⌘#51"}), {removal},
            navigatorRow<ConnectionProfile, TableInfo>, navigator(&SQLModel::requestRemoval)),
        command("sql.reload", key(K("Refresh"), Group::sql, fromGroup, anywhere, false, {"⌘r"}),
            {sql(8, S("Refresh"), S("Read the list again from the server"))}, nullptr, navigator(&SQLModel::reload)),
        command(
            "terminal.splitRight", key(K("Split left and right"), Group::terminal, fromGroup, anywhere, false, {"⌘d"}),
            {terminal(0, TT("Split left and right"), TT("A second shell beside this one, in the same directory"))},
            [](AppModel& tab, PanelModel&) { return terminalPanes(tab) < 2; },
            [](AppModel& tab, PanelModel&) { tab.terminals().splitTerminal(Qt::Horizontal); }),
        command(
            "terminal.splitDown", key(K("Split top and bottom"), Group::terminal, fromGroup, anywhere, false, {"⇧⌘d"}),
            {terminal(1, TT("Split top and bottom"), TT("A second shell under this one, in the same directory"))},
            [](AppModel& tab, PanelModel&) { return terminalPanes(tab) < 2; },
            [](AppModel& tab, PanelModel&) { tab.terminals().splitTerminal(Qt::Vertical); }),
        command(
            "terminal.otherPane", key(K("Go to the other pane"), Group::terminal, fromGroup, anywhere, false, {"⌘]"}),
            {terminal(2, TT("Go to the other pane"), TT("The keys to the other half of a split terminal"))},
            [](AppModel& tab, PanelModel&) { return terminalPanes(tab) > 1; },
            [](AppModel& tab, PanelModel&) { tab.terminals().focusOther(); }),
        command(
            "terminal.closePane", key(K("Close pane"), Group::terminal, fromGroup, anywhere, false, {"⇧⌘w"}),
            {terminal(3, TT("Close pane"), TT("End this half of a split terminal; the other fills the tab"))},
            [](AppModel& tab, PanelModel&) { return terminalPanes(tab) > 1; },
            [](AppModel& tab, PanelModel&) { tab.terminals().closePane(nullptr, false); }),
        command(
            "terminal.zoomReset",
            key(K("Terminal font at the lists' size"), Group::terminal, fromGroup, anywhere, false, {"⌘0"}),
            {terminal(6, TT("Terminal font at the lists' size"), TT("Back to the lists' size (at least 12 pt)"))},
            [](AppModel& tab, PanelModel&) { return tab.settings().terminalFontSize() != 0; },
            [](AppModel& tab, PanelModel&) { tab.settings().setTerminalFontSize(0); }),
        command("ui.menu", key(K("Command menu"), Group::application, filesAndSql, anywhere, false, {"#120"}),
            {files(0, F("Command menu"), F("Open this palette")), sql(0, S("Command menu"), S("Open this palette"))},
            nullptr, [](AppModel& tab, PanelModel&) { tab.setPaletteVisible(true); }),
        command(
            "files.find", key(K("Find…"), Group::application, fromGroup, anywhere, true, {"⌘f"}),
            {files(13, F("Find files"),
                F("By name, wildcards or a regular expression, by text or hex bytes inside, into archives too"))},
            [](AppModel& tab, PanelModel&) { return tab.fileSearch().findsFiles(); },
            [](AppModel& tab, PanelModel&) { tab.fileSearch().requestFileSearch(); }),
        // Its key is Find's: "preview.find" is an alias of "files.find" in the key map.
        command(
            "preview.find", std::nullopt,
            {files(14, F("Find in the preview"),
                F("Search the text the preview shows: case, whole words, regular "
                  "expressions"))},
            [](AppModel& tab, PanelModel&) { return tab.searchablePanel() != nullptr; },
            [](AppModel& tab, PanelModel&) { PreviewFind::openBar(tab); }),
        command(
            "preview.findNext", key(K("Find next"), Group::application, fromGroup, anywhere, true, {"⌘g"}),
            {files(15, F("Find next"), F("The next match of the preview's find bar"))},
            [](AppModel& tab, PanelModel&) { return PreviewFind::canStep(tab); },
            [](AppModel& tab, PanelModel&) { PreviewFind::next(tab); }),
        command(
            "preview.findPrevious", key(K("Find previous"), Group::application, fromGroup, anywhere, true, {"⇧⌘g"}),
            {files(16, F("Find previous"), F("The previous match of the preview's find bar"))},
            [](AppModel& tab, PanelModel&) { return PreviewFind::canStep(tab); },
            [](AppModel& tab, PanelModel&) { PreviewFind::previous(tab); }),
        command("ui.zoomIn", key(K("Increase font size"), Group::application, fromGroup, anywhere, false, {"⌘+"}),
            {files(30, F("Increase font size"),
                 F("One point larger, or larger thumbnails in a grid; {⌘} + scroll does the same")),
                terminal(4, TT("Increase terminal font size"),
                    TT("One point larger, every terminal tab; {⌘} + scroll does the same")),
                sql(9, S("Increase font size"), S("One point larger"))},
            nullptr, zoom(1)),
        command("ui.zoomOut", key(K("Decrease font size"), Group::application, fromGroup, anywhere, false, {"⌘-"}),
            {files(31, F("Decrease font size"), F("One point smaller, or smaller thumbnails in a grid")),
                terminal(5, TT("Decrease terminal font size"), TT("One point smaller, every terminal tab")),
                sql(10, S("Decrease font size"), S("One point smaller"))},
            nullptr, zoom(-1)),
        // The window's tab list runs the tab commands.
        command("tab.new", key(K("New tab"), Group::application, fromGroup, anywhere, true, {"⌘t"})),
        command("tab.close", key(K("Close tab"), Group::application, fromGroup, anywhere, true, {"⌘w"})),
        command("tab.files", key(K("Go to a Files tab"), Group::application, fromGroup, anywhere, true, {"⌘1"})),
        command("tab.sql", key(K("Go to a SQL tab"), Group::application, fromGroup, anywhere, true, {"⌘2"})),
        command("tab.terminal", key(K("Go to a Terminal tab"), Group::application, fromGroup, anywhere, true, {"⌘3"})),
        command("tab.next", key(K("Next tab"), Group::application, fromGroup, anywhere, true, {"⇧⌘]"})),
        command("tab.previous", key(K("Previous tab"), Group::application, fromGroup, anywhere, true, {"⇧⌘["})),
        command("settings.open", key(K("Preferences…"), Group::application, fromGroup, anywhere, true, {"⌘,"}),
            {files(34, F("Preferences…"), F("Theme, name order, list font and colours")),
                terminal(7, TT("Preferences…"), TT("Theme, name order, list font and colours")),
                sql(11, S("Preferences…"), S("Theme, name order, list font and colours"))},
            nullptr, [](AppModel&, PanelModel&) { SettingsNavigation::shared().show(); }),
        command("ui.quit", key(K("Quit"), Group::application, fromGroup, anywhere, false, {"#109"}),
            {files(35, F("Quit"), F("Leave, as F10 does in every commander")),
                terminal(8, TT("Quit"), TT("Leave, as F10 does in every commander")),
                sql(12, S("Quit"), S("Leave, as F10 does in every commander"))},
            nullptr, [](AppModel&, PanelModel&) { ProgramShell::current().quit(); }),
    };
#undef K
#undef F
#undef TT
#undef S
}

} // namespace

const Command::Offer* Command::offer(AppMode mode) const
{
    // Takes the first offer for the mode, so a second one for the same mode would stay hidden. The
    // pointer leads into this command's own list and is good only as long as the command is, which
    // for the table means to the program's end.
    const auto found = std::find_if(offers.begin(), offers.end(), [mode](const Offer& o) { return o.mode == mode; });
    return found == offers.end() ? nullptr : &*found;
}

bool Command::allows(AppModel& tab, PanelModel& panel) const
{
    // The action is tested before the rule, so a command without one is refused and its rule not
    // asked. A command with an action and no rule, such as ui.quit, is always allowed.
    return run && (!enabled || enabled(tab, panel));
}

const QList<Command>& CommandTable::all()
{
    // Built on the first call and not changed after; the language guarantees one construction even
    // when threads meet here. named() and offer() hand out pointers into it, which a later change
    // to the list could break.
    static const QList<Command> table = buildTable();
    return table;
}

const Command* CommandTable::named(const QString& id)
{
    // Maps each identifier to its entry in the static table, not to a copy. If an identifier came
    // twice, the later entry would replace the earlier one silently. An unknown identifier gives
    // null.
    static const QHash<QString, const Command*> index = [] {
        QHash<QString, const Command*> out;
        for (const Command& each : all())
            out.insert(each.id, &each);
        return out;
    }();
    return index.value(id, nullptr);
}

QList<AppCommand> CommandTable::offered(AppModel& tab, AppMode mode)
{
    // Titles and the allowed flag are settled for the panel that is active now, a snapshot that
    // later changes in the tab do not touch.
    PanelModel& active = tab.activePanel();
    // Rows can outlive the tab. This pointer turns null when the tab is destroyed, so a late pick
    // does nothing.
    const QPointer<AppModel> guarded(&tab);
    const char* context = paletteContext(mode);
    QList<std::pair<int, AppCommand>> rows;
    for (const Command& each : all()) {
        const Offer* offer = each.offer(mode);
        // A command whose part of the program does not exist yet is not offered.
        if (!offer || !each.run)
            continue;
        // An empty turned is not called, so an offer without one always shows its first title.
        const bool turned = offer->turned && offer->turned(tab, active);
        // turnedTitle must be set wherever turned is, as it is taken without a fallback;
        // turnedDetail may be missing. With short sizes on, the row reads "Show exact sizes" and
        // keeps its detail.
        const char* title = turned ? offer->turnedTitle : offer->title;
        const char* detail = turned && offer->turnedDetail ? offer->turnedDetail : offer->detail;
        // The action is copied into the closure, and the active panel is asked for again at the
        // pick: if the other panel has become active since the rows were made, the command acts on
        // that one. The rule is not asked again.
        std::function<void()> run;
        if (each.run)
            run = [guarded, action = each.run] {
                if (guarded)
                    action(*guarded, guarded->activePanel());
            };
        //: A command of the palette and the Commands menu, or its one-line explanation.
        rows.append({offer->place,
            {each.id, QCoreApplication::translate(context, title),
                CommandDetail::withKeys(QCoreApplication::translate(context, detail), mode), each.allows(tab, active),
                std::move(run)}});
    }
    // std::sort does not keep equal elements in order, so two offers sharing a place in one mode
    // could swap. In terminal tabs the font reset, with place 6, stands in the table before the
    // zoom commands with 4 and 5, and lands after them here.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<AppCommand> commands;
    commands.reserve(rows.size());
    for (auto& [place, row] : rows)
        commands.append(std::move(row));
    return commands;
}

bool CommandTable::allows(const QString& id, AppModel& tab, PanelModel& panel)
{
    // An unknown identifier counts as not allowed, so callers need not test for it first.
    const Command* found = named(id);
    return found && found->allows(tab, panel);
}

void CommandTable::run(const QString& id, AppModel& tab, PanelModel& panel)
{
    const Command* found = named(id);
    // Unlike a palette row, a run by identifier asks the rule at the moment it starts. An unknown
    // identifier, a failed rule and a missing action all end in the beep; list.rename, which has
    // no action in the table, always does.
    if (found && found->allows(tab, panel))
        found->run(tab, panel);
    else
        AppCommand::beep();
}

const QList<KeyAction>& KeyAction::all()
{
    // Collects the bindings once, in the table's order. preview.find has none and is left out,
    // since its key belongs to files.find; bindings of commands without an action, such as
    // sql.structure, are kept all the same.
    static const QList<KeyAction> bindable = [] {
        QList<KeyAction> out;
        for (const Command& each : CommandTable::all())
            if (each.key)
                out.append(*each.key);
        return out;
    }();
    return bindable;
}

} // namespace quon
