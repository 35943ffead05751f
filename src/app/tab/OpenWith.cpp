/*
 * Builds the context menu entries that open the chosen files with the default application, one set
 * for their type, a configured editor or a browser, and carries out the choice. The items are
 * judged by content when they are few and local, otherwise by name, and that decides which entries
 * appear. Applications, browsers and editors run in a terminal here get their paths through
 * withLocalFiles; a terminal editor for files on a remote host is given the remote paths instead.
 */
#include "app/tab/OpenWith.h"

#include "app/commands/DesktopApplications.h"
#include "app/commands/FileTypeApps.h"
#include "app/commands/OpenWithRules.h"
#include "app/keys/Keymap.h"
#include "app/panel/MenuItems.h"
#include "app/panel/PanelModel.h"
#include "core/fs/FileStart.h"
#include "app/preview/PreviewChoice.h"
#include "app/settings/AppSettings.h"
#include "app/tab/AppModel.h"
#include "app/tab/TerminalPanes.h"
#include "core/fs/PathText.h"
#include "core/terminal/TerminalLaunch.h"

#include <QFileInfo>
#include <QPointer>

namespace quon {

namespace {

// A command may have several key strokes, but an entry shows just the first; none when the command
// has no key.
std::optional<KeyStroke> firstStroke(const QString& command)
{
    const QList<KeyStroke> strokes = Keymap::shared().strokes(command);
    return strokes.isEmpty() ? std::nullopt : std::optional(strokes.first());
}

// The item, whether its content may be read, and then its own place; many
// items are judged by their names and need no place.
struct Item {
    QString name;
    quint32 mode = 0;
    VirtualPath place;
    // Set only for a plain local file in a small selection. The helpers below read the content at
    // place.real only when this is true.
    bool sniffed = false;
};

QList<Item> itemsOf(const PanelModel& panel, const MenuItems& chosen)
{
    QList<Item> items;
    items.reserve(chosen.entries.size());
    // Above this count the items get an empty place and are judged by name, so opening the menu on
    // a large selection does not read every file.
    const bool few = chosen.entries.size() <= OpenWith::sniffedItems;
    for (const FileEntry& entry : chosen.entries) {
        if (!few) {
            items.append({entry.name, entry.mode, VirtualPath(), false});
            continue;
        }
        const VirtualPath place = panel.itemLocation(entry.name);
        items.append({entry.name, entry.mode, place, entry.kind == FileEntry::Kind::file && place.isLocal()});
    }
    return items;
}

// The type GIO's own launch would give the item.
QString contentType(const Item& item)
{
    // When the start of the file cannot be had, the name alone decides.
    if (item.sniffed)
        if (const std::optional<QByteArray> head = readFileStart(item.place.real, 4096))
            return DesktopApplications::typeForContent(item.name, *head);
    return DesktopApplications::typeForName(item.name);
}

// What the preview would show as text: a few items by their content, many by
// their names alone.
bool isText(const Item& item, const QSet<QString>& textExtensions)
{
    if (item.sniffed)
        return PreviewChoice::showsAsText(item.place.real, textExtensions);
    // The order of these tests matters. An extension listed in the settings wins over rich
    // rendering, and rich rendering wins over a known grammar, so a type that is rendered and also
    // has a grammar counts as text only when the settings list it.
    const QString& name = item.name;
    if (PreviewChoice::isForcedText(name, textExtensions))
        return true;
    if (PreviewChoice::rendersRichly(name))
        return false;
    if (PreviewChoice::language(name, std::nullopt, PreviewChoice::Grammars::current().table()))
        return true;
    return PreviewChoice::isText(name);
}

// Read from the panel when an entry is triggered, not kept from when the menu was built. Folders
// are left out, so the list can be empty and callers check for that.
QStringList fileNames(const PanelModel& panel)
{
    QStringList names;
    for (const FileEntry& entry : panel.actionableEntries())
        if (!entry.isDirectory())
            names.append(entry.name);
    return names;
}

} // namespace

QList<ContextMenuEntry> OpenWith::entries(AppModel& model, PanelModel& panel, const MenuItems& chosen)
{
    // The entries may be triggered after the tab or the panel is gone. These pointers are null by
    // then and the entry does nothing.
    const QPointer<AppModel> tab(&model);
    const QPointer<PanelModel> target(&panel);
    const bool local = panel.location().isLocal();
    const std::optional<KeyStroke> shortcut = firstStroke(QStringLiteral("editor.open"));
    const auto openSelection = [tab] {
        if (tab)
            tab->openSelection();
    };
    const QString plain = local
        //: Context menu item on files
        ? tr("Open with the Default App")
        //: Context menu item on remote or archived files: they are copied here first
        : tr("Open a Copy with the Default App");
    // With nothing chosen, or a folder among the items, the plain entry is the whole menu. This
    // return also ensures that items.first() below has an item to read.
    if (chosen.entries.isEmpty() || chosen.folders > 0)
        return {ContextMenuEntry::item(plain, true, openSelection, shortcut)};
    const QList<Item> items = itemsOf(panel, chosen);

    const AppSettings& settings = model.settings();
    QStringList names;
    for (const Item& item : items)
        names.append(item.name);
    const QStringList ruleApps = FileTypeApps::appsFor(names, settings.fileTypeApps());
    const QStringList extensions = settings.textExtensions();
    const QSet<QString> textExtensions(extensions.begin(), extensions.end());
    // A single item that is not text keeps the configured editors out of the menu.
    const bool allText
        = std::all_of(items.begin(), items.end(), [&](const Item& item) { return isText(item, textExtensions); });

    QList<ContextMenuEntry> result;
    // A file that is not text and has no rule gets the plain entry. With one rule application it
    // gets a submenu instead: the default, a separator and that application. Text files get the
    // submenu even without a rule, followed by the editors if there are some.
    if (!allText && ruleApps.isEmpty()) {
        result.append(ContextMenuEntry::item(plain, true, openSelection, shortcut));
    } else {
        // The title names the default application of the first item only, even when other items
        // would open with something else.
        QList<ContextMenuEntry> choices {ContextMenuEntry::item(
            defaultAppTitle(items.first().name, panel, items.first().sniffed), true, openSelection, shortcut)};
        if (!ruleApps.isEmpty()) {
            choices.append(ContextMenuEntry::separator());
            for (const QString& app : ruleApps) {
                // A missing application is still listed, but not as usable; without a title of its
                // own it goes by its file name.
                const bool exists = QFileInfo::exists(app);
                const QString title = DesktopApplications::title(app).value_or(PathText::lastComponent(app));
                // Wrapping the application as an unnamed editor lets it take the same path through
                // open() as the editors from the settings.
                const ExternalEditor editor {QUuid::createUuid(), QString(), ExternalEditor::Kind::app, app};
                choices.append(ContextMenuEntry::item(title, exists, [tab, target, editor] {
                    if (tab && target)
                        open(*tab, *target, editor);
                }));
            }
        }
        const QList<ExternalEditor> editors = settings.editors();
        if (allText && !editors.isEmpty()) {
            choices.append(ContextMenuEntry::separator());
            for (const ExternalEditor& editor : editors)
                choices.append(ContextMenuEntry::item(editor.name, editor.isUsable(), [tab, target, editor] {
                    if (tab && target)
                        open(*tab, *target, editor);
                }));
        }
        //: Submenu of the file context menu: the applications and editors to open the files with
        result.append(ContextMenuEntry::submenu(tr("Open With"), choices));
    }

    // One executable binary among the items ends the menu here, without the browsers. Items that
    // were not sniffed are judged by name and mode, as no path is passed for them.
    for (const Item& item : items) {
        const std::optional<QString> localPath = item.sniffed ? std::optional(item.place.real) : std::nullopt;
        if (OpenWithRules::isExecutableBinary(item.name, item.mode, localPath))
            return result;
    }
    QList<ContextMenuEntry> browsers;
    for (const DesktopApplications::App& browser : DesktopApplications::browsers())
        browsers.append(ContextMenuEntry::item(browser.name, true, [tab, target, file = browser.desktopFile] {
            if (tab && target)
                openInBrowser(*tab, *target, file);
        }));
    if (!browsers.isEmpty())
        //: Submenu of the file context menu: the web browsers to open the files with
        result.append(ContextMenuEntry::submenu(tr("Open in Browser"), browsers));
    return result;
}

QString OpenWith::defaultAppTitle(const QString& name, const PanelModel& panel, bool sniffed)
{
    const VirtualPath place = panel.itemLocation(name);
    const bool local = place.isLocal();
    // Stays empty for a file that is not local and has no extension: its name is all there is to
    // go by and says too little. The title is then the general one.
    QString type;
    // The mode can be 0 because contentType does not look at it.
    if (local)
        type = contentType(Item {name, 0, place, sniffed});
    else if (!FileTypeApps::extension(name).isEmpty())
        type = DesktopApplications::typeForName(name);
    const std::optional<std::pair<QString, QString>> app
        = type.isEmpty() ? std::nullopt : DesktopApplications::defaultFor(type);
    if (!app)
        return local
            //: The default application's item when the desktop names none
            ? tr("Default App")
            //: The default application's item for remote or archived files, when the desktop names none
            : tr("Default App, on a Copy");
    return local
        //: %1 is the application the desktop opens the file with
        ? tr("%1 (Default)").arg(app->first)
        //: %1 is the application the desktop opens the file with; a copy of it is opened
        : tr("%1 (Default, on a Copy)").arg(app->first);
}

// Takes one of three routes. An application is launched with local paths; a command for files on a
// remote host opens a terminal tab with the remote paths; any other command opens a terminal tab
// with local paths.
void OpenWith::open(AppModel& model, PanelModel& panel, const ExternalEditor& editor)
{
    const QString command = editor.trimmedTarget();
    const QStringList names = fileNames(panel);
    if (command.isEmpty() || names.isEmpty())
        return;
    const QPointer<AppModel> tab(&model);
    if (editor.kind == ExternalEditor::Kind::app) {
        //: Verb: opening remote or archived files, asked before copying them here
        withLocalFiles(model, names, panel, tr("Open"), [tab, command](const QStringList& paths) {
            // The paths may arrive only after files have been copied, so the tab is checked again
            // before it is used.
            if (tab)
                tab->launch(paths, command);
        });
        return;
    }
    const QString shell = TerminalLaunch::userShell(TerminalLaunch::processEnvironment());
    // The remote paths are passed as they stand, so this route skips withLocalFiles and its
    // copies.
    if (const std::optional<RemoteHost>& host = panel.location().remote) {
        QStringList paths;
        for (const QString& name : names)
            paths.append(panel.itemLocation(name).real);
        model.terminals().openTerminalTab(
            TerminalLaunch::remoteEditor(command, paths, *host, panel.location().real, shell));
        return;
    }
    // The editor starts in the panel's folder when that is local. Files from an archive have no
    // such folder, so the first delivered path supplies it: /tmp/c/a.txt gives /tmp/c.
    const std::optional<QString> folder
        = panel.location().isLocal() ? std::optional(panel.location().real) : std::nullopt;
    //: Verb: editing remote or archived files, asked before copying them here
    withLocalFiles(model, names, panel, tr("Edit"), [tab, command, folder, shell](const QStringList& paths) {
        // An empty list has to stop here, since paths.first() is read below.
        if (!tab || paths.isEmpty())
            return;
        const QString directory = folder.value_or(PathText::deletingLastComponent(paths.first()));
        tab->terminals().openTerminalTab(TerminalLaunch::editor(command, paths, directory, shell));
    });
}

// The browser is given by its desktop file and goes to launch() just as an application's path does
// in open().
void OpenWith::openInBrowser(AppModel& model, PanelModel& panel, const QString& browser)
{
    const QStringList names = fileNames(panel);
    if (names.isEmpty())
        return;
    const QPointer<AppModel> tab(&model);
    withLocalFiles(model, names, panel, tr("Open"), [tab, browser](const QStringList& paths) {
        if (tab)
            tab->launch(paths, browser);
    });
}

// The names are resolved against the panel at once, before any copying, so a later change of
// folder does not alter which files are meant.
void OpenWith::withLocalFiles(AppModel& tab, const QStringList& names, PanelModel& panel, const QString& verb,
    const std::function<void(const QStringList& paths)>& then)
{
    QList<VirtualPath> items;
    for (const QString& name : names)
        items.append(panel.itemLocation(name));
    tab.withLocalFiles(items, panel, verb, then);
}

} // namespace quon
