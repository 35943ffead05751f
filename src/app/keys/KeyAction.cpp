/*
 * Holds the table of commands that keys can trigger, each with its id, title, group, modes, scope
 * and default strokes. buildTable makes the rows through entry, all() builds the list once at
 * first use, and byID() indexes that same list by pointer. named() looks a command up, resolving
 * an alias before it asks the index. Titles stay untranslated in the table until title() is
 * called. Group names convert both ways through one small array.
 */
#include "app/keys/KeyAction.h"

#include <QCoreApplication>
#include <array>
#include <initializer_list>

namespace quon {

namespace {

using Group = KeyAction::Group;
using Scope = KeyAction::Scope;

// rawValue and groupFromRawValue both search these rows, so the two directions cannot disagree. A
// new group needs a row here and a higher count in the array's type; without the row its name
// comes out empty.
constexpr std::array<std::pair<Group, const char*>, 5> groupNames {{
    {Group::files, "files"},
    {Group::lists, "lists"},
    {Group::sql, "sql"},
    {Group::terminal, "terminal"},
    {Group::application, "application"},
}};

// The modes an action gets when its row names none. A lists action works in files and sql, for
// example, while a terminal action works in terminal alone.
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
    // Reached only by a value that matches no case; an action of such a group would work in no
    // mode.
    return {};
}

// Makes one row of the table. Without modes the group decides; given modes replace the group's set
// and are not added to it.
KeyAction entry(const char* id, const char* title, Group group, std::optional<QSet<AppMode>> modes, Scope scope,
    bool ownMenuItem, std::initializer_list<const char*> strokes)
{
    QList<KeyStroke> defaults;
    // Read as UTF-8 because the modifier signs lie outside Latin-1. The parsed stroke is
    // dereferenced directly, so each text in the table must be one that KeyStroke::fromText
    // accepts. The order of the strokes is kept.
    for (const char* text : strokes)
        defaults.append(*KeyStroke::fromText(QString::fromUtf8(text)));
    // The values go in by position: ownMenuItem comes last here, though it stands before the
    // strokes among the parameters. The title is passed on as its source text.
    return KeyAction {
        QString::fromLatin1(id), title, group, modes.value_or(modesOfGroup(group)), scope, defaults, ownMenuItem};
}

// Stands in the modes column for "no modes of its own", which makes entry ask modesOfGroup.
constexpr auto fromGroup = std::nullopt;
// These sets are built during static initialization, so all() must not be called from a static
// initializer in another source file, which may run before them.
const QSet<AppMode> filesOnly {AppMode::files};
const QSet<AppMode> filesAndSql {AppMode::files, AppMode::sql};
constexpr Scope anywhere = Scope::anywhere;
constexpr Scope list = Scope::list;

// Titles are the source texts of their translations.
QList<KeyAction> buildTable()
{
// QT_TRANSLATE_NOOP yields the text unchanged, so the rows hold source texts. Its context must
// stay the same as the one title() translates with. The macro is undefined after the table to keep
// so short a name out of the code below.
#define T(text) QT_TRANSLATE_NOOP("KeyAction", text)
    // One stroke may serve several actions when their modes differ: ⌘d is diff.dirsRec in files
    // and terminal.splitRight in terminal. That is why list.activate is narrowed to filesOnly:
    // with the modes of its group it would also work in sql, where sql.open has the same two
    // strokes. ui.menu is narrowed too, from every mode to files and sql. Check the modes of both
    // rows before reusing a stroke.
    return {
        entry("ui.preview", T("Toggle preview"), Group::files, fromGroup, anywhere, false, {"#99"}),
        entry("ui.preview.docked", T("Preview in the other panel"), Group::files, fromGroup, anywhere, false, {"⇧#99"}),
        entry("ui.preview.raw", T("Toggle raw preview"), Group::files, fromGroup, anywhere, false, {"⌥#99"}),
        entry(
            "editor.open", T("Open with the default app"), Group::files, fromGroup, anywhere, false, {"#118", "⇧#36"}),
        entry("terminal.open", T("Open terminal here"), Group::files, fromGroup, anywhere, false, {"⌥⌘t"}),
        entry("ui.copy", T("Copy"), Group::files, fromGroup, anywhere, false, {"#96"}),
        entry("ui.move", T("Move"), Group::files, fromGroup, anywhere, false, {"#97"}),
        entry("ui.mkdir", T("New folder"), Group::files, fromGroup, anywhere, false, {"#98"}),
        entry("ui.delete", T("Delete (move to Trash)"), Group::files, fromGroup, anywhere, false,
            {"#100", "#117", "⌘#51"}),
        entry("ui.deletePermanently", T("Delete permanently"), Group::files, fromGroup, list, false,
            {"⇧#117", "⇧⌘#51", "⇧#100"}),
        entry("ui.size", T("Compute directory size"), Group::files, fromGroup, list, false, {"#49"}),
        entry("ui.size.again", T("Compute directory size again"), Group::files, fromGroup, list, false, {"⇧#49"}),
        entry("ui.reread", T("Reread directory"), Group::files, fromGroup, anywhere, false, {"⌘r"}),
        entry("ui.syncOther", T("Sync other panel here"), Group::files, fromGroup, anywhere, false, {"⌥#111"}),
        entry("ui.copyPaths", T("Copy paths to clipboard"), Group::files, fromGroup, list, false, {"⌘c"}),
        entry("preview.save", T("Save the preview's edit"), Group::files, fromGroup, anywhere, false, {"⌘s"}),
        entry("diff.dirsRec", T("Diff directories (recursive)"), Group::files, fromGroup, anywhere, false, {"⌘d"}),
        entry("diff.dirs", T("Diff directories (not recursive)"), Group::files, fromGroup, anywhere, false, {"⇧⌘d"}),
        entry("diff.file", T("Diff file"), Group::files, fromGroup, anywhere, false, {"⌥⌘d"}),
        entry("ui.shortSizes", T("Show short sizes"), Group::files, fromGroup, anywhere, false, {"⌘b"}),
        entry("ui.viewList", T("View as list"), Group::files, fromGroup, anywhere, false, {"⌥⌘1"}),
        entry("ui.viewThumbnails", T("View as thumbnails"), Group::files, fromGroup, anywhere, false, {"⌥⌘2"}),
        entry("net.connect", T("Connect to SFTP host…"), Group::files, fromGroup, anywhere, false, {"⌘k"}),
        entry("net.disconnect", T("Disconnect"), Group::files, fromGroup, anywhere, false, {"⇧⌘k"}),
        entry("ui.root", T("Root mode"), Group::files, fromGroup, anywhere, false, {"⌥⌘r"}),
        entry("git.pull", T("Git pull"), Group::files, fromGroup, anywhere, false, {"⇧⌘p"}),
        entry("git.commit", T("Git commit…"), Group::files, fromGroup, anywhere, false, {"⇧⌘c"}),
        entry("git.push", T("Git push"), Group::files, fromGroup, anywhere, false, {"⇧⌘u"}),
        entry("list.activate", T("Open the folder or the file"), Group::lists, filesOnly, list, false, {"#36", "#76"}),
        entry("list.rename", T("Rename"), Group::lists, fromGroup, list, false, {"⌘#36"}),
        entry("list.goUp", T("Go up to the parent"), Group::lists, fromGroup, list, false, {"#51"}),
        entry("list.otherPanel", T("Go to the other panel"), Group::lists, fromGroup, list, false, {"#48", "⇧#48"}),
        entry("list.mark", T("Mark and go to the next"), Group::lists, fromGroup, list, false, {"⌃t", "#114"}),
        entry("list.markByMask", T("Mark by a mask…"), Group::lists, filesOnly, list, false, {"+", "#69"}),
        entry("list.markByMask.folders", T("Mark by a mask, folders too…"), Group::lists, filesOnly, list, false,
            {"⇧#69"}),
        entry("list.unmarkByMask", T("Unmark by a mask…"), Group::lists, filesOnly, list, false, {"-", "#78"}),
        entry("list.unmarkByMask.folders", T("Unmark by a mask, folders too…"), Group::lists, filesOnly, list, false,
            {"⇧#78"}),
        entry("list.invertMarks", T("Invert the marks"), Group::lists, filesOnly, list, false, {"*", "#67"}),
        entry("list.invertMarks.folders", T("Invert the marks, folders too"), Group::lists, filesOnly, list, false,
            {"⇧#67"}),
        entry("sql.open", T("Open"), Group::sql, fromGroup, list, false, {"#36", "#76"}),
        entry("sql.rows", T("Show rows"), Group::sql, fromGroup, list, false, {"#99"}),
        entry("sql.structure", T("Show structure"), Group::sql, fromGroup, anywhere, false, {"⌘i"}),
        entry("sql.query", T("SQL editor"), Group::sql, fromGroup, anywhere, false, {"⌘e"}),
        entry("sql.new", T("New connection…"), Group::sql, fromGroup, list, false, {"#98"}),
        entry("sql.edit", T("Edit connection…"), Group::sql, fromGroup, list, false, {"#118", "⇧#36", "#96"}),
        entry("sql.remove", T("Remove connection…"), Group::sql, fromGroup, list, false, {"#100", "#117", "⌘#51"}),
        entry("sql.reload", T("Refresh"), Group::sql, fromGroup, anywhere, false, {"⌘r"}),
        entry("terminal.splitRight", T("Split left and right"), Group::terminal, fromGroup, anywhere, false, {"⌘d"}),
        entry("terminal.splitDown", T("Split top and bottom"), Group::terminal, fromGroup, anywhere, false, {"⇧⌘d"}),
        entry("terminal.otherPane", T("Go to the other pane"), Group::terminal, fromGroup, anywhere, false, {"⌘]"}),
        entry("terminal.closePane", T("Close pane"), Group::terminal, fromGroup, anywhere, false, {"⇧⌘w"}),
        entry("terminal.zoomReset", T("Terminal font at the lists' size"), Group::terminal, fromGroup, anywhere, false,
            {"⌘0"}),
        entry("ui.menu", T("Command menu"), Group::application, filesAndSql, anywhere, false, {"#120"}),
        entry("files.find", T("Find…"), Group::application, fromGroup, anywhere, true, {"⌘f"}),
        entry("preview.findNext", T("Find next"), Group::application, fromGroup, anywhere, true, {"⌘g"}),
        entry("preview.findPrevious", T("Find previous"), Group::application, fromGroup, anywhere, true, {"⇧⌘g"}),
        entry("ui.zoomIn", T("Increase font size"), Group::application, fromGroup, anywhere, false, {"⌘+"}),
        entry("ui.zoomOut", T("Decrease font size"), Group::application, fromGroup, anywhere, false, {"⌘-"}),
        entry("tab.new", T("New tab"), Group::application, fromGroup, anywhere, true, {"⌘t"}),
        entry("tab.close", T("Close tab"), Group::application, fromGroup, anywhere, true, {"⌘w"}),
        entry("tab.files", T("Go to a Files tab"), Group::application, fromGroup, anywhere, true, {"⌘1"}),
        entry("tab.sql", T("Go to a SQL tab"), Group::application, fromGroup, anywhere, true, {"⌘2"}),
        entry("tab.terminal", T("Go to a Terminal tab"), Group::application, fromGroup, anywhere, true, {"⌘3"}),
        entry("tab.next", T("Next tab"), Group::application, fromGroup, anywhere, true, {"⇧⌘]"}),
        entry("tab.previous", T("Previous tab"), Group::application, fromGroup, anywhere, true, {"⇧⌘["}),
        entry("settings.open", T("Preferences…"), Group::application, fromGroup, anywhere, true, {"⌘,"}),
        entry("ui.quit", T("Quit"), Group::application, fromGroup, anywhere, false, {"#109"}),
    };
#undef T
}

} // namespace

// Translated anew on each call, so the result follows the translator installed at that moment; a
// title without a translation comes back as its source text.
QString KeyAction::title() const
{
    //: The name of a command, shown in the keyboard settings, the command palette and menus.
    return QCoreApplication::translate("KeyAction", titleSource);
}

const QList<KeyAction>& KeyAction::all()
{
    // Built on the first call and kept until the program ends. The list is const, so the addresses
    // of its elements, which byID() hands out, stay valid.
    static const QList<KeyAction> table = buildTable();
    return table;
}

const QHash<QString, const KeyAction*>& KeyAction::byID()
{
    static const QHash<QString, const KeyAction*> index = [] {
        QHash<QString, const KeyAction*> out;
        // The loop variable has to be a reference: its address is stored, and a copy would be gone
        // after each turn. Ids must be unique, since a second row with the same id would replace
        // the first in the index.
        for (const KeyAction& action : all())
            out.insert(action.id, &action);
        return out;
    }();
    return index;
}

// Other ids under which an action can be asked for, each mapped to the id in the table. named()
// follows one step only, so the target must be a real id and not another alias.
const QHash<QString, QString>& KeyAction::aliases()
{
    static const QHash<QString, QString> table {{QStringLiteral("preview.find"), QStringLiteral("files.find")}};
    return table;
}

// The set of every mode in allAppModes, so a mode added there reaches the application group
// without a change here.
const QSet<AppMode>& KeyAction::everywhere()
{
    static const QSet<AppMode> modes {allAppModes.begin(), allAppModes.end()};
    return modes;
}

const KeyAction* KeyAction::named(const QString& id)
{
    // An id that is no alias falls back to itself: "preview.find" becomes "files.find", while
    // "ui.copy" stays as it is. An id unknown to the index gives null, which callers must check.
    // An alias wins over a row with the same id.
    return byID().value(aliases().value(id, id), nullptr);
}

QString rawValue(KeyAction::Group group)
{
    for (const auto& [value, name] : groupNames)
        if (value == group)
            return QString::fromLatin1(name);
    return {};
}

// The reverse of rawValue. The comparison is exact and minds case: "sql" gives Group::sql, while
// "SQL" or an empty text gives nothing.
std::optional<KeyAction::Group> groupFromRawValue(const QString& raw)
{
    for (const auto& [value, name] : groupNames)
        if (raw == QLatin1String(name))
            return value;
    return std::nullopt;
}

} // namespace quon
