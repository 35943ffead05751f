#pragma once

#include "model/commands/ContextMenuEntry.h"
#include "model/settings/ExternalEditor.h"
#include "model/settings/FileTypeApps.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <optional>

namespace quon {

class FileLaunching;
class PanelModel;
struct MenuItems;

// The row menu's opening entries: the default application, or the "Open
// With" submenu of rule applications and editors, then the browsers for
// documents that are not programs; and opening with what was chosen, copying
// remote and archived items here first.
class OpenWith {
    Q_DECLARE_TR_FUNCTIONS(OpenWith)

public:
    OpenWith() = delete;

    // Up to this many items are judged by their content; more by names alone.
    static constexpr qsizetype sniffedItems = 32;

    // A tab's panel lives as long as the tab: the entries hold on to the panel only.
    static QList<ContextMenuEntry> entries(FileLaunching& tab, PanelModel& panel, const MenuItems& chosen);
    // The panel's actionable items that are not folders, with an editor.
    static void open(FileLaunching& tab, PanelModel& panel, const ExternalEditor& editor);
    // The same with a browser's desktop file.
    static void openInBrowser(FileLaunching& tab, PanelModel& panel, const QString& browser);

private:
    // The submenu's first item: its title, and the desktop file of the application it names.
    struct DefaultApp {
        QString title;
        std::optional<QString> desktopFile;
    };
    // Opens the settings at the Open With pane on the first rule that gives the
    // file's extension applications, else on the text editors.
    static void editList(const QString& name, const QList<FileTypeApps>& rules);
    static DefaultApp defaultApp(const QString& name, const PanelModel& panel, bool sniffed);
    // A desktop entry's identity: its file's name, which a user's own copy shares with the one it overrides.
    static QString entryId(const QString& desktopFile);
    static void withLocalFiles(FileLaunching& tab, const QStringList& names, PanelModel& panel, const QString& verb,
        const std::function<void(const QStringList& paths)>& then);
};

} // namespace quon
