/*
 * Builds the context menu rows that open a panel's files with an application, editor or browser,
 * and carries out the chosen one. entries() first judges the files, by content for a few and by
 * name for many, and from that decides which rows and submenus appear. The rows' actions run later
 * and read the panel's files again at that moment, so they act on what is actionable then. Files
 * reach an application or editor through withLocalFiles(), except for a terminal editor on a
 * remote host, which gets the paths as they are there.
 */
#include "model/tab/OpenWith.h"

#include "core/fs/FileStart.h"
#include "core/fs/PathText.h"
#include "core/terminal/TerminalLaunch.h"
#include "model/commands/NameVerdicts.h"
#include "model/commands/OpenWithRules.h"
#include "model/keys/Keymap.h"
#include "model/panel/MenuItems.h"
#include "model/panel/PanelModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/DesktopApplications.h"
#include "model/settings/FileTypeApps.h"
#include "model/settings/PreviewChoice.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "model/tab/TabServices.h"

#include <QFileInfo>
#include <QPointer>

namespace quon {

namespace {

std::optional<KeyStroke> firstStroke(const QString& command)
{
    // A command may have several strokes or none; the menu row has room for one, so the first is
    // shown.
    const QList<KeyStroke> strokes = Keymap::shared().strokes(command);
    return strokes.isEmpty() ? std::nullopt : std::optional(strokes.first());
}

// The item, whether its content may be read, and then its own place.
struct Item {
    QString name;
    quint32 mode = 0;
    VirtualPath place;
    // True only for a local file. Folders, remote and archived items are judged by name, so
    // building the menu never reads them.
    bool sniffed = false;
};

QList<Item> itemsOf(const PanelModel& panel, const QList<FileEntry>& entries)
{
    QList<Item> items;
    items.reserve(entries.size());
    for (const FileEntry& entry : entries) {
        const VirtualPath place = panel.itemLocation(entry.name);
        items.append({entry.name, entry.mode, place, entry.kind == FileEntry::Kind::file && place.isLocal()});
    }
    return items;
}

// The type GIO's own launch would give the item.
QString contentType(const Item& item)
{
    // When the start of the file can't be read, control falls through to the type by name.
    if (item.sniffed)
        if (const std::optional<QByteArray> head = readFileStart(item.place.real, 4096))
            return DesktopApplications::typeForContent(item.name, *head);
    return DesktopApplications::typeForName(item.name);
}

// What the items are together: whether each would show as text in the
// preview, whether one is a program, and the names to ask the rules about.
struct Verdicts {
    // The starting values suit the folding in fewVerdicts(): one item that is not text turns this
    // false, one program turns the next true.
    bool allText = true;
    bool program = false;
    QStringList ruleNames;
};

// What the preview would show as text.
bool isText(const Item& item, const QSet<QString>& textExtensions)
{
    if (item.sniffed)
        return PreviewChoice::showsAsText(item.place.real, textExtensions);
    return PreviewChoice::isForcedText(item.name, textExtensions) || PreviewChoice::isTextByName(item.name);
}

// A few items, each read where it may be.
Verdicts fewVerdicts(const QList<Item>& items, const QSet<QString>& textExtensions)
{
    Verdicts verdicts;
    for (const Item& item : items) {
        verdicts.ruleNames.append(item.name);
        // The old value is tested first, so once an item is not text, later ones are no longer
        // read for this. The program test below stops in the same way after its first hit.
        verdicts.allText = verdicts.allText && isText(item, textExtensions);
        const std::optional<QString> localPath = item.sniffed ? std::optional(item.place.real) : std::nullopt;
        verdicts.program = verdicts.program || OpenWithRules::isExecutableBinary(item.name, item.mode, localPath);
    }
    return verdicts;
}

// Many items, judged by their names alone.
Verdicts manyVerdicts(const QList<FileEntry>& entries, QSet<QString> textExtensions)
{
    NameVerdicts byName(std::move(textExtensions));
    for (const FileEntry& entry : entries)
        byName.add(entry.name, entry.mode);
    // The order must match the fields of Verdicts: allText, program, ruleNames.
    return {byName.allText(), byName.anyProgram(), byName.ruleNames()};
}

QStringList fileNames(const PanelModel& panel)
{
    QStringList names;
    // Folders are left out, so the list can be empty even when something is selected; open() and
    // openInBrowser() then do nothing.
    for (const FileEntry& entry : panel.actionableEntries())
        if (!entry.isDirectory())
            names.append(entry.name);
    return names;
}

} // namespace

QList<ContextMenuEntry> OpenWith::entries(FileLaunching& tab, PanelModel& panel, const MenuItems& chosen)
{
    // The panel may be gone by the time a row is chosen. This pointer then turns null and the
    // actions do nothing. The tab is captured as a plain pointer, so it has to outlive the menu.
    const QPointer<PanelModel> target(&panel);
    const bool local = panel.location().isLocal();
    const std::optional<KeyStroke> shortcut = firstStroke(QStringLiteral("editor.open"));
    const auto openSelection = [tab = &tab, target] {
        if (target)
            tab->openSelection();
    };
    const QString plain = local
        //: Context menu item on files
        ? tr("Open with the Default App")
        : /*: Context menu item on remote or archived files: they are copied here first */ tr(
            "Open a Copy with the Default App");
    // With a folder among the items, or no items, neither file types nor rules are asked: one
    // plain row is the whole result. Below this line `chosen.entries.first()` is therefore valid.
    if (chosen.entries.isEmpty() || chosen.folders > 0)
        return {ContextMenuEntry::item(plain, true, openSelection, shortcut)};
    const AppSettings& settings = tab.settings();
    const QStringList extensions = settings.textExtensions();
    QSet<QString> textExtensions(extensions.begin(), extensions.end());
    // Limits how many files are read while the menu is being built. Above the limit `items` stays
    // empty, so later uses of it must check `few` first.
    const bool few = chosen.entries.size() <= sniffedItems;
    const QList<Item> items = few ? itemsOf(panel, chosen.entries) : QList<Item>();
    // The set is moved only in the branch for many items and is not used after this statement.
    const Verdicts verdicts
        = few ? fewVerdicts(items, textExtensions) : manyVerdicts(chosen.entries, std::move(textExtensions));
    const QStringList ruleApps = FileTypeApps::appsFor(verdicts.ruleNames, settings.fileTypeApps());

    QList<ContextMenuEntry> result;
    // Two images without a rule get just the plain row. If a rule names applications for them, or
    // if all items are text, the submenu appears instead.
    if (!verdicts.allText && ruleApps.isEmpty()) {
        result.append(ContextMenuEntry::item(plain, true, openSelection, shortcut));
    } else {
        // The first item alone decides the name of the default application, also when the
        // selection mixes types. Choosing the row still opens the whole selection.
        const DefaultApp byDefault = defaultApp(chosen.entries.first().name, panel, few && items.first().sniffed);
        QList<ContextMenuEntry> choices {ContextMenuEntry::item(byDefault.title, true, openSelection, shortcut)};
        // One row per application: the default, a rule or an editor may name the same desktop entry.
        QSet<QString> offered;
        if (byDefault.desktopFile)
            offered.insert(entryId(*byDefault.desktopFile));
        // Asking also records the application, so a second call for the same one returns false.
        // The order of the calls decides who keeps the row: the default first, then the rules,
        // then the editors.
        const auto fresh = [&offered](const QString& desktopFile) {
            const QString id = entryId(desktopFile);
            const bool unseen = !offered.contains(id);
            offered.insert(id);
            return unseen;
        };
        QList<ContextMenuEntry> rules;
        for (const QString& app : ruleApps) {
            if (!fresh(app))
                continue;
            // An application that no longer exists keeps its row, greyed out and titled by its
            // file name if it has no other title.
            const bool exists = QFileInfo::exists(app);
            const QString title = DesktopApplications::title(app).value_or(PathText::lastComponent(app));
            // The rule's application is wrapped as an editor, so that open() serves rules and
            // editors alike. It reads only the kind and the target, hence the empty name.
            const ExternalEditor editor {QUuid::createUuid(), QString(), ExternalEditor::Kind::app, app};
            rules.append(ContextMenuEntry::item(title, exists, [tab = &tab, target, editor] {
                if (target)
                    open(*tab, *target, editor);
            }));
        }
        QList<ContextMenuEntry> editing;
        if (verdicts.allText)
            for (const ExternalEditor& editor : settings.editors()) {
                // Only editors that name an application can repeat an earlier row. Terminal
                // commands skip the test and are always listed, and an empty target is not
                // recorded as offered.
                if (editor.kind == ExternalEditor::Kind::app && !editor.trimmedTarget().isEmpty()
                    && !fresh(editor.trimmedTarget()))
                    continue;
                editing.append(ContextMenuEntry::item(editor.name, editor.isUsable(), [tab = &tab, target, editor] {
                    if (target)
                        open(*tab, *target, editor);
                }));
            }
        // The separator comes with its group, so an empty group leaves no double line.
        for (const QList<ContextMenuEntry>& group : {rules, editing})
            if (!group.isEmpty())
                choices << ContextMenuEntry::separator() << group;
        //: Last item of the Open With submenu: opens the settings of these lists
        choices << ContextMenuEntry::separator()
                << ContextMenuEntry::item(tr("Edit This List…"), true,
                       [name = chosen.entries.first().name, rules = settings.fileTypeApps()] {
                           editList(name, rules);
                       });
        //: Submenu of the file context menu: the applications and editors to open the files with
        result.append(ContextMenuEntry::submenu(tr("Open With"), choices));
    }

    // One program among the files is enough to leave out the browsers.
    if (verdicts.program)
        return result;
    QList<ContextMenuEntry> browsers;
    for (const DesktopApplications::App& browser : DesktopApplications::browsers())
        browsers.append(ContextMenuEntry::item(browser.name, true, [tab = &tab, target, file = browser.desktopFile] {
            if (target)
                openInBrowser(*tab, *target, file);
        }));
    if (!browsers.isEmpty())
        //: Submenu of the file context menu: the web browsers to open the files with
        result.append(ContextMenuEntry::submenu(tr("Open in Browser"), browsers));
    return result;
}

// Opens the settings at the first rule that holds the name's extension and has applications. If
// the first rule for png lists no application and the second lists one, a.png selects the second.
// A name without an extension, or without such a rule, selects the text choice.
void OpenWith::editList(const QString& name, const QList<FileTypeApps>& rules)
{
    const QString extension = FileTypeApps::extension(name);
    OpenWithChoice choice = OpenWithChoice::text();
    for (const FileTypeApps& rule : rules)
        if (!extension.isEmpty() && rule.extensions.contains(extension) && !rule.apps.isEmpty()) {
            choice = OpenWithChoice::ruleWith(rule.id);
            break;
        }
    SettingsNavigation& navigation = SettingsNavigation::shared();
    // Page and choice are set before the window is shown, so it comes up at the right entry.
    navigation.setTab(QStringLiteral("openWith"));
    navigation.setOpenWith(choice);
    navigation.show();
}

QString OpenWith::entryId(const QString& desktopFile)
{
    // The file name alone identifies an entry: x.desktop in a system folder and x.desktop in the
    // user's own folder count as one application and share a row.
    return PathText::lastComponent(desktopFile);
}

// Gives the title of the default row and, if known, the desktop file by which entries() recognises
// the same application among rules and editors.
OpenWith::DefaultApp OpenWith::defaultApp(const QString& name, const PanelModel& panel, bool sniffed)
{
    const VirtualPath place = panel.itemLocation(name);
    const bool local = place.isLocal();
    QString type;
    // The mode is passed as 0 because contentType() does not look at it.
    if (local)
        type = contentType(Item {name, 0, place, sniffed});
    else if (!FileTypeApps::extension(name).isEmpty())
        type = DesktopApplications::typeForName(name);
    const std::optional<std::pair<QString, QString>> app
        = type.isEmpty() ? std::nullopt : DesktopApplications::defaultFor(type);
    if (!app)
        return {local
                //: The default application's item when the desktop names none
                ? tr("Default App")
                : /*: The default application's item for remote or archived files, when the desktop names none */ tr(
                    "Default App, on a Copy"),
            std::nullopt};
    return {local
            //: %1 is the application the desktop opens the file with
            ? tr("%1 (Default)").arg(app->first)
            //: %1 is the application the desktop opens the file with; a copy of it is opened
            : tr("%1 (Default, on a Copy)").arg(app->first),
        app->second};
}

// Takes one of three routes: an application is launched on local paths, a terminal editor on a
// remote host gets the paths there, and any other terminal editor runs on local paths in a new
// tab.
void OpenWith::open(FileLaunching& tab, PanelModel& panel, const ExternalEditor& editor)
{
    const QString command = editor.trimmedTarget();
    const QStringList names = fileNames(panel);
    if (command.isEmpty() || names.isEmpty())
        return;
    const QPointer<PanelModel> target(&panel);
    if (editor.kind == ExternalEditor::Kind::app) {
        //: Verb: opening remote or archived files, asked before copying them here
        withLocalFiles(tab, names, panel, tr("Open"), [tab = &tab, target, command](const QStringList& paths) {
            if (target)
                tab->launch(paths, command);
        });
        return;
    }
    const QString shell = TerminalLaunch::userShell(TerminalLaunch::processEnvironment());
    // Nothing is copied on this route: the items keep their paths on the host, and the panel's
    // folder is passed along with them.
    if (const std::optional<RemoteHost>& host = panel.location().remote) {
        QStringList paths;
        for (const QString& name : names)
            paths.append(panel.itemLocation(name).real);
        tab.openTerminalTab(TerminalLaunch::remoteEditor(command, paths, *host, panel.location().real, shell));
        return;
    }
    // Taken now, because the panel may show another folder when the callback runs. For an archive
    // there is no local folder, and the terminal starts in the folder of the first local copy
    // instead.
    const std::optional<QString> folder
        = panel.location().isLocal() ? std::optional(panel.location().real) : std::nullopt;
    //: Verb: editing remote or archived files, asked before copying them here
    withLocalFiles(
        tab, names, panel, tr("Edit"), [tab = &tab, target, command, folder, shell](const QStringList& paths) {
            // The first path is needed below to find a folder, so an empty list has to end here.
            if (!target || paths.isEmpty())
                return;
            const QString directory = folder.value_or(PathText::deletingLastComponent(paths.first()));
            tab->openTerminalTab(TerminalLaunch::editor(command, paths, directory, shell));
        });
}

// The browser's desktop file takes the place of an editor's target, so this is the application
// route of open() without the choice of kind.
void OpenWith::openInBrowser(FileLaunching& tab, PanelModel& panel, const QString& browser)
{
    const QStringList names = fileNames(panel);
    if (names.isEmpty())
        return;
    const QPointer<PanelModel> target(&panel);
    withLocalFiles(tab, names, panel, tr("Open"), [tab = &tab, target, browser](const QStringList& paths) {
        if (target)
            tab->launch(paths, browser);
    });
}

// Turns names into places, in order, for the tab's method of the same name, which passes local
// paths to `then`. The names must come from the folder `panel` shows now, since they are resolved
// against it.
void OpenWith::withLocalFiles(FileLaunching& tab, const QStringList& names, PanelModel& panel, const QString& verb,
    const std::function<void(const QStringList& paths)>& then)
{
    QList<VirtualPath> items;
    for (const QString& name : names)
        items.append(panel.itemLocation(name));
    tab.withLocalFiles(items, panel, verb, then);
}

} // namespace quon
