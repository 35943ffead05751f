#pragma once

#include "model/base/AppMode.h"
#include "model/commands/AppCommand.h"
#include "model/update/Website.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace quon {

class Keymap;
class ShortcutFor;
class TabList;

// The window's menus: File (new and closing tabs, quitting), Edit (find,
// settings), Window (moving between tabs), Commands (the selected tab's
// commands) and Help (the website's pages, updates, about). Items that stand
// for a bindable command show its key from the key map as a real shortcut,
// in the keys of the selected tab's mode, and follow every rebinding at once.
// An entry whose hook is missing (its part of the program is not there) is
// hidden; enabled states are read again whenever a menu opens or the tabs change.
class AppMenus final : public QObject {
    Q_OBJECT

public:
    struct Hooks {
        std::function<void()> about;
        std::function<void()> checkForUpdates;
        std::function<void()> settings;
        // The selected tab's command list.
        std::function<QList<AppCommand>()> commands;
        // Find Files, or the preview's find bar, or the focused view's own find.
        std::function<void()> find;
        // Whether a preview's find bar is open in the selected tab.
        std::function<bool()> canFindNext;
        std::function<void()> findNext;
        std::function<void()> findPrevious;
        // How links leave the program: the website's pages of the Help menu.
        std::function<void(const QUrl&)> openUrl;
    };

    AppMenus(QMenuBar& bar, TabList& tabs, Keymap& keymap, Hooks hooks);

    QMenu* fileMenu() const { return m_file; }
    QMenu* editMenu() const { return m_edit; }
    QMenu* windowMenu() const { return m_window; }
    QMenu* commandsMenu() const { return m_commands; }
    QMenu* helpMenu() const { return m_help; }
    // Reads the enabled states, the command list and the keys' mode again.
    void refresh();
    // Reads again whether Find Next and Find Previous have a find bar to step in,
    // so that their keys work as soon as one opens.
    void refreshFind();

private:
    QAction* add(QMenu& menu, const QString& title, const QString& command, std::function<void()> run);
    void rebuildCommands();
    void openPage(Website::Page page);

    TabList& m_tabs;
    Keymap& m_keymap;
    Hooks m_hooks;
    QMenu* m_file;
    QMenu* m_edit;
    QMenu* m_window;
    QMenu* m_commands;
    QMenu* m_help;
    QAction* m_findNext = nullptr;
    QAction* m_findPrevious = nullptr;
    QAction* m_nextTab = nullptr;
    QAction* m_previousTab = nullptr;
    QList<ShortcutFor*> m_shortcuts;
    AppMode m_mode = AppMode::files;
};

} // namespace quon
