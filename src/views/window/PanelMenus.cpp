#include "views/window/PanelMenus.h"

#include "core/fs/PathText.h"
#include "core/fs/WritableFileSystem.h"
#include "model/commands/CopyField.h"
#include "model/keys/Keymap.h"
#include "model/panel/MenuItems.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewCopy.h"
#include "model/settings/AppSettings.h"
#include "model/settingswindow/SettingsNavigation.h"
#include "model/tab/AppModel.h"
#include "model/tab/CommandTable.h"
#include "model/tab/ConversionBatches.h"
#include "model/tab/DesktopActions.h"
#include "model/tab/OpenWith.h"
#include "model/tab/ProgramShell.h"
#include "model/tab/QuickAccessPlaces.h"
#include "model/tab/RarRequests.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TerminalPanes.h"
#include "model/tab/VolumeEjection.h"
#include "views/commands/ContextMenus.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>

namespace quon {

namespace {

std::optional<KeyStroke> keyOf(const QString& command)
{
    const QList<KeyStroke> strokes = Keymap::shared().strokes(command);
    return strokes.isEmpty() ? std::nullopt : std::optional(strokes.first());
}

// An item that runs `action` on the tab while it exists.
ContextMenuEntry tabItem(const QString& title, bool enabled, const QPointer<AppModel>& tab,
    const std::function<void(AppModel&)>& action, const QString& command = {})
{
    return ContextMenuEntry::item(
        title, enabled,
        [tab, action] {
            if (tab)
                action(*tab);
        },
        command.isEmpty() ? std::nullopt : keyOf(command));
}

// An item for a command of the table, for `panel`: the command's rule enables
// it and its action runs, as from its key.
ContextMenuEntry commandItem(const QString& title, AppModel& model, PanelModel& panel, const QString& command)
{
    const QPointer<AppModel> tab(&model);
    const QPointer<PanelModel> target(&panel);
    return ContextMenuEntry::item(
        title, CommandTable::allows(command, model, panel),
        [tab, target, command] {
            if (tab && target)
                CommandTable::run(command, *tab, *target);
        },
        keyOf(command));
}

// A preset's item: its name on one line and not too long for a menu (a tab
// would start the shortcut column), then its summary.
QString presetTitle(const QString& name, const QString& summary)
{
    constexpr qsizetype longest = 80;
    QString shown = name;
    for (QChar& c : shown) {
        if (c.isSpace())
            c = u' ';
    }
    if (shown.size() > longest) {
        qsizetype cut = longest;
        if (shown.at(cut - 1).isHighSurrogate())
            --cut;
        shown = shown.left(cut) + u'…';
    }
    return shown + u"  —  " + summary;
}

// The submenu of one tool: an item per preset, or why there is none, then
// the item that opens the settings on the tool's pane.
template<typename Preset>
QList<ContextMenuEntry> presetMenu(const QString& title, const QList<Preset>& presets, bool toolFound,
    const QString& notFound, const QString& pane, const std::function<void(const Preset&)>& choose)
{
    QList<ContextMenuEntry> items;
    if (!toolFound) {
        items << ContextMenuEntry::item(notFound, false, {});
    } else if (presets.isEmpty()) {
        //: Context menu item: the submenu has no presets to offer
        items << ContextMenuEntry::item(PanelMenus::tr("No Presets"), false, {});
    } else {
        for (const Preset& preset : presets)
            items << ContextMenuEntry::item(
                presetTitle(preset.name, preset.summary()), true, [choose, preset] { choose(preset); });
    }
    //: Last item of the Convert to and Compress PDF submenus: opens the settings of their presets
    items << ContextMenuEntry::separator() << ContextMenuEntry::item(PanelMenus::tr("Edit Presets…"), true, [pane] {
        SettingsNavigation& navigation = SettingsNavigation::shared();
        navigation.setTab(pane);
        navigation.show();
    });
    return {ContextMenuEntry::separator(), ContextMenuEntry::submenu(title, items)};
}

} // namespace

void PanelMenus::fill(QMenu& menu, AppModel& tab, PanelModel& panel, int row, const std::function<void()>& rename)
{
    ContextMenus::fill(menu, row < 0 ? backgroundMenu(tab, panel) : rowMenu(tab, panel, row, rename), AppMode::files);
}

QList<ContextMenuEntry> PanelMenus::rowMenu(
    AppModel& model, PanelModel& panel, int row, const std::function<void()>& rename)
{
    if (row < 0 || row >= panel.entries().size() || panel.entries().at(row).name == u"..")
        return {};
    const QPointer<AppModel> tab(&model);
    PanelModel* self = &panel;
    const VirtualPath& place = panel.location();
    const int n = int(panel.selectedRows().size());
    const WritableHandle here = panel.writableFileSystem();
    const bool trashes = here && !place.isInsideArchive() && here->deletesToTrash();
    const bool several = n >= 2;

    const MenuItems chosen = MenuItems::of(panel);
    // The operations act on the marked rows when there are any: their titles count what they act on.
    const int items = chosen.count();
    const bool many = items >= 2;
    QList<ContextMenuEntry> entries = OpenWith::entries(model, panel, chosen);
    //: Context menu item on files: the preview pane shows the file
    entries << tabItem(
        tr("Show in Preview"), CommandTable::allows(u"ui.preview"_qs, model, panel), tab,
        [self](AppModel& t) { t.showPreview(*self); }, u"ui.preview"_qs)
            //: Context menu item on files: the preview pane shows the file's bytes
            << tabItem(
                   tr("Show as Hex"), CommandTable::allows(u"ui.preview.raw"_qs, model, panel), tab,
                   [self](AppModel& t) { t.showHexPreview(*self); }, u"ui.preview.raw"_qs)
            << commandItem(panel.preview().docked()
                       ? /*: Context menu item on files: the other panel stops showing the preview */ tr(
                           "Stop Previewing in the Other Panel")
                       : /*: Context menu item on files: the other panel shows the preview */ tr(
                           "Preview in the Other Panel"),
                   model, panel, u"ui.preview.docked"_qs)
            << ContextMenuEntry::separator();
    //: Context menu item on files; %n is how many
    entries << commandItem(many ? tr("Copy %n Items to the Other Panel", nullptr, items)
                                : /*: Context menu item on one file. */ tr("Copy Item to the Other Panel"),
        model, panel, u"ui.copy"_qs);
    //: Context menu item on files; %n is how many
    entries << commandItem(many ? tr("Move %n Items to the Other Panel", nullptr, items)
                                : /*: Context menu item on one file. */ tr("Move Item to the Other Panel"),
        model, panel, u"ui.move"_qs);
    QString deleting;
    if (trashes)
        //: Context menu item on files; %n is how many
        deleting = many ? tr("Move %n Items to Trash", nullptr, items)
                        : /*: Context menu item on one file. */ tr("Move Item to Trash");
    else
        //: Context menu item on files where there is no Trash; %n is how many
        deleting = many ? tr("Delete %n Items", nullptr, items)
                        : /*: Context menu item on one file where there is no Trash. */ tr("Delete Item");
    entries << commandItem(deleting, model, panel, u"ui.delete"_qs);
    if (trashes)
        //: Context menu item on files; %n is how many
        entries << commandItem(many ? tr("Delete %n Items Permanently", nullptr, items)
                                    : /*: Context menu item on one file. */ tr("Delete Item Permanently"),
            model, panel, u"ui.deletePermanently"_qs);
    // The thumbnail grid renames nothing in place.
    if (rename)
        //: Context menu item on a file
        entries << ContextMenuEntry::item(tr("Rename"), here && !several, rename, keyOf(u"list.rename"_qs));
    entries << ContextMenuEntry::separator() << copyEntries(panel, chosen) << ContextMenuEntry::separator();
    //: Context menu item on files: the desktop's file manager shows them selected
    entries << tabItem(tr("Show in File Manager"), DesktopActions::canReveal(panel), tab,
        [self](AppModel& t) { t.desktop().reveal(*self); });
    //: Context menu item on files: the desktop's properties window for them
    entries << tabItem(tr("Properties"), DesktopActions::canShowProperties(panel), tab,
        [self](AppModel& t) { t.desktop().showProperties(*self); });
    //: Context menu item on a file or folder: opens the sheet that adds it to the Quick Access places
    entries << tabItem(tr("Add to Quick Access…"), n <= 1 && !place.isInsideArchive(), tab,
        [self](AppModel& t) { t.quickAccess().requestFor(*self); });
    entries << rarEntry(model, panel) << conversionEntries(model, panel) << ejectEntry(model, panel, chosen)
            << ContextMenuEntry::separator() << viewSwitchEntry(model, panel);
    return entries;
}

QList<ContextMenuEntry> PanelMenus::backgroundMenu(AppModel& model, PanelModel& panel)
{
    const QPointer<AppModel> tab(&model);
    const bool otherIsLeft = &panel != &model.left();
    PanelModel* other = otherIsLeft ? &model.left() : &model.right();
    PanelModel* self = &panel;
    const VirtualPath& place = panel.location();
    QList<ContextMenuEntry> entries;
    //: Context menu item on a list's empty space: the desktop's terminal application in this folder
    entries << tabItem(
        tr("Open in System Terminal"), place.isLocal(), tab,
        [self](AppModel& t) { t.remotePlaces().openTerminal(*self); }, u"terminal.open"_qs);
    //: Context menu item on a list's empty space: a new terminal tab in this folder
    entries << tabItem(tr("Open in Terminal Tab"), true, tab,
        [self](AppModel& t) { t.terminals().openTerminalTab(TerminalPanes::launchIn(*self)); });
    //: Context menu item on a list's empty space: the desktop's file manager opens this folder
    entries << tabItem(tr("Show in File Manager"), DesktopActions::canReveal(panel), tab,
        [self](AppModel& t) { t.desktop().openFolder(*self); });
    entries << ContextMenuEntry::separator() << model.quickAccess().entries(panel, model.settings().quickAccess())
            << ContextMenuEntry::separator();
    entries << ContextMenuEntry::item(
        //: Context menu item on a list's empty space: this panel goes where the other one is
        otherIsLeft ? tr("Go to the Left Panel's Location")
                    : /*: Context menu item on a list's empty space: this panel goes where the other one is */ tr(
                        "Go to the Right Panel's Location"),
        true, [self, other] { self->navigate(other->location()); });
    entries << ContextMenuEntry::item(
        //: Context menu item on a list's empty space: the other panel comes to this one's folder
        otherIsLeft ? tr("Move the Left Panel Here")
                    : /*: Context menu item on a list's empty space: the other panel comes to this one's folder */ tr(
                        "Move the Right Panel Here"),
        true, [self, other] { other->navigate(self->location()); }, keyOf(u"ui.syncOther"_qs));
    entries << ContextMenuEntry::separator() << viewSwitchEntry(model, panel);
    entries << commandItem(panel.preview().visible()
            ? /*: Context menu item on a list's empty space */ tr("Hide Preview Pane")
            : /*: Context menu item on a list's empty space */ tr("Show Preview Pane"),
        model, panel, u"ui.preview"_qs);
    entries << ContextMenuEntry::separator();
    const bool remote = place.isRemote();
    entries << tabItem(
        remote
            //: Context menu item on a list's empty space: the panel leaves its host
            ? tr("Disconnect")
            : /*: Context menu item on a list's empty space: opens the connect sheet */ tr("Connect to SFTP Host…"),
        true, tab,
        [self](AppModel& t) {
            t.setActiveIsLeft(self == &t.left());
            if (self->location().isRemote())
                t.remotePlaces().disconnect(*self);
            else
                t.setConnectVisible(true);
        },
        remote ? u"net.disconnect"_qs : u"net.connect"_qs);
    entries << ContextMenuEntry::separator();
    //: Context menu item that ends the program
    entries << commandItem(tr("Quit Quondeck"), model, panel, u"ui.quit"_qs);
    return entries;
}

ContextMenuEntry PanelMenus::viewSwitchEntry(AppModel& tab, PanelModel& panel)
{
    if (panel.showsThumbnails())
        //: Context menu item: the panel shows its items as a list with columns
        return commandItem(tr("View as List"), tab, panel, u"ui.viewList"_qs);
    //: Context menu item: the panel shows its items as a grid of thumbnails
    return commandItem(tr("View as Thumbnails"), tab, panel, u"ui.viewThumbnails"_qs);
}

QList<ContextMenuEntry> PanelMenus::copyEntries(PanelModel& panel, const MenuItems& chosen)
{
    QList<ContextMenuEntry> entries {fileCopyEntry(panel, chosen)};
    const QHash<QString, DirectorySizeState> sizes = panel.directorySizes();
    const QPointer<const PanelModel> source(&panel);
    for (CopyField::Field field : CopyField::all) {
        entries << ContextMenuEntry::item(CopyField::title(field), CopyField::gives(field, chosen.entries, sizes),
            [field, items = chosen.entries, location = panel.location(), sizes, source] {
                std::function<VirtualPath(const QString&)> locate;
                if (source)
                    locate = [source](const QString& name) { return source->itemLocation(name); };
                const std::optional<QString> text = CopyField::text(field, items, location, sizes, locate);
                QClipboard* clipboard = QGuiApplication::clipboard();
                clipboard->clear();
                clipboard->setText(text.value_or(QString()));
            });
    }
    return entries;
}

ContextMenuEntry PanelMenus::fileCopyEntry(PanelModel& panel, const MenuItems& chosen)
{
    // The listing knows which items are folders, links followed: no look at the disk per item.
    const int n = chosen.local ? chosen.count() : 0;
    const int folders = chosen.folders;
    QString title;
    if (n == 0)
        title = PreviewCopy::title(QString());
    else if (n == 1)
        //: Context menu item: the folder itself goes on the clipboard
        title = folders ? tr("Copy Folder") : PreviewCopy::title(panel.itemLocation(chosen.entries.first().name).real);
    else if (folders == 0)
        //: Context menu item: the files themselves go on the clipboard; %n is how many
        title = tr("Copy %n Files", nullptr, n);
    else if (folders == n)
        //: Context menu item: the folders themselves go on the clipboard; %n is how many
        title = tr("Copy %n Folders", nullptr, n);
    else
        //: Context menu item: files and folders themselves go on the clipboard; %n is how many
        title = tr("Copy %n Items", nullptr, n);
    const QPointer<PanelModel> source(&panel);
    return ContextMenuEntry::item(title, n > 0, [source, items = chosen.entries] {
        if (source)
            source->copyToClipboard(realPaths(MenuItems::places(*source, items)), false);
    });
}

QList<ContextMenuEntry> PanelMenus::rarEntry(AppModel& model, PanelModel& panel)
{
    // Offered only where a rar tool is found; it packs local items only.
    if (!model.rar().tool())
        return {};
    PanelModel* self = &panel;
    //: Context menu item on files: opens the sheet that makes a RAR archive of them
    return {tabItem(tr("Add to RAR Archive…"), panel.location().isLocal(), QPointer(&model),
        [self](AppModel& t) { t.rar().requestRar(*self); })};
}

QList<ContextMenuEntry> PanelMenus::conversionEntries(AppModel& model, PanelModel& panel)
{
    const QPointer<AppModel> tab(&model);
    const QPointer<PanelModel> target(&panel);
    const ConversionBatches& conversions = model.conversions();
    QList<ContextMenuEntry> entries;
    if (ConversionBatches::offersPictures(panel)) {
        //: Context menu submenu of image conversion presets
        entries << presetMenu<ImagePreset>(tr("Convert to"), model.settings().imagePresets(),
            conversions.imageTool().has_value(),
            //: Disabled context menu item; "apt install imagemagick" is a command and stays as it is
            tr("ImageMagick Not Found (apt install imagemagick)"), QStringLiteral("images"),
            [tab, target](const ImagePreset& preset) {
                if (tab && target)
                    tab->conversions().convertImages(*target, preset);
            });
    }
    if (ConversionBatches::offersPDFs(panel)) {
        //: Context menu submenu of PDF compression presets
        entries << presetMenu<PDFPreset>(tr("Compress PDF"), model.settings().pdfPresets(),
            conversions.pdfTool().has_value(),
            //: Disabled context menu item; "apt install ghostscript" is a command and stays as it is
            tr("Ghostscript Not Found (apt install ghostscript)"), QStringLiteral("pdf"),
            [tab, target](const PDFPreset& preset) {
                if (tab && target)
                    tab->conversions().compressPDFs(*target, preset);
            });
    }
    return entries;
}

QList<ContextMenuEntry> PanelMenus::ejectEntry(AppModel& model, const PanelModel& panel, const MenuItems& chosen)
{
    const QStringList volumes = VolumeEjection::ejectableVolumes(panel, chosen);
    if (volumes.isEmpty())
        return {};
    const QString title = volumes.size() == 1
        //: Context menu item; %1 is the volume's folder name
        ? tr("Eject “%1”").arg(PathText::lastComponent(volumes.first()))
        //: Context menu item; %n is how many volumes
        : tr("Eject %n Volumes", nullptr, int(volumes.size()));
    return {ContextMenuEntry::separator(),
        tabItem(title, true, QPointer(&model), [volumes](AppModel& t) { t.volumes().eject(volumes); })};
}

} // namespace quon
