/*
 * Fills the menu bar and keeps it in step with the tabs. The constructor builds the fixed items
 * through add(), leaving out those whose hook is not given, and refresh() then brings everything
 * up to date: the shortcuts' mode, which items are enabled, the commands of the selected tab and
 * which menus show. It runs when the tab list changes and just before a menu opens.
 */
#include "views/chrome/AppMenus.h"

#include "model/chrome/ShortcutFor.h"
#include "model/chrome/TabList.h"
#include "model/language/AppLanguage.h"

#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace quon {

// The menu bar is the parent and deletes this object. The items use the tab list and the keymap
// for as long as they exist, so both must outlive the menus.
AppMenus::AppMenus(QMenuBar& bar, TabList& tabs, Keymap& keymap, Hooks hooks)
    : QObject(&bar), m_tabs(tabs), m_keymap(keymap), m_hooks(std::move(hooks))
{
    //: Menu title
    m_file = bar.addMenu(tr("&File"));
    //: Menu item
    add(*m_file, tr("New Tab"), QStringLiteral("tab.new"), [this] { m_tabs.newTab(std::nullopt); });
    // These pass no command id, so add() gives them no shortcut.
    for (AppMode mode : availableAppModes)
        add(*m_file, newTabTitle(mode), {}, [this, mode] { m_tabs.newTab(mode); });
    m_file->addSeparator();
    //: Menu item
    add(*m_file, tr("Close Tab"), QStringLiteral("tab.close"), [this] { m_tabs.closeSelected(); });
    m_file->addSeparator();
    //: Menu item that ends the program
    QAction* quit = add(*m_file, tr("Quit Quondeck"), {}, [this] { m_tabs.quit(); });
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)); // kept free of every binding
    // On macOS the role moves the item into the application menu.
    quit->setMenuRole(QAction::QuitRole);

    //: Menu title
    m_edit = bar.addMenu(tr("&Edit"));
    if (m_hooks.find)
        //: Menu item
        add(*m_edit, tr("Find…"), QStringLiteral("files.find"), [this] { m_hooks.find(); });
    // Both hooks or neither: m_findNext and m_findPrevious are thus set together, and
    // refreshFind() relies on that when it checks only the first.
    if (m_hooks.findNext && m_hooks.findPrevious) {
        //: Menu item
        m_findNext = add(*m_edit, tr("Find Next"), QStringLiteral("preview.findNext"), [this] { m_hooks.findNext(); });
        //: Menu item
        m_findPrevious = add(
            *m_edit, tr("Find Previous"), QStringLiteral("preview.findPrevious"), [this] { m_hooks.findPrevious(); });
    }
    if (m_hooks.settings) {
        m_edit->addSeparator();
        //: Menu item that opens the settings window
        add(*m_edit, tr("Settings…"), QStringLiteral("settings.open"), [this] { m_hooks.settings(); });
    }

    //: Menu title
    m_window = bar.addMenu(tr("&Window"));
    //: Menu item
    m_nextTab = add(*m_window, tr("Show Next Tab"), QStringLiteral("tab.next"), [this] { m_tabs.selectNeighbour(1); });
    //: Menu item
    m_previousTab = add(
        *m_window, tr("Show Previous Tab"), QStringLiteral("tab.previous"), [this] { m_tabs.selectNeighbour(-1); });
    // The command id is put together from the mode's raw value, so changing that value also
    // changes the id looked up in the keymap.
    for (AppMode mode : availableAppModes)
        add(*m_window, goToTabTitle(mode), QStringLiteral("tab.") + rawValue(mode),
            [this, mode] { m_tabs.showTab(mode); });

    //: Menu title: the commands of the selected tab
    m_commands = bar.addMenu(tr("&Commands"));

    //: Menu title
    m_help = bar.addMenu(tr("&Help"));
    // openPage() calls this hook unchecked, so its items may exist only when the hook does.
    if (m_hooks.openUrl) {
        //: Help menu item: the program's documentation on its website
        add(*m_help, tr("Quondeck Help"), {}, [this] { openPage(Website::Page::doc); });
        //: Help menu item
        add(*m_help, tr("Frequently Asked Questions"), {}, [this] { openPage(Website::Page::faq); });
        m_help->addSeparator();
        //: Help menu item
        add(*m_help, tr("Privacy and Warranty"), {}, [this] { openPage(Website::Page::privacy); });
        //: Help menu item
        add(*m_help, tr("Quondeck Website"), {}, [this] { openPage(Website::Page::home); });
    }
    // The separator is added only with items on both sides; without the website pages the update
    // check or About item would otherwise follow a line at the very top.
    if (m_hooks.openUrl && (m_hooks.checkForUpdates || m_hooks.about))
        m_help->addSeparator();
    if (m_hooks.checkForUpdates)
        //: Help menu item
        add(*m_help, tr("Check for Updates…"), {}, [this] { m_hooks.checkForUpdates(); });
    if (m_hooks.about)
        //: Help menu item
        add(*m_help, tr("About Quondeck"), {}, [this] { m_hooks.about(); })->setMenuRole(QAction::AboutRole);

    // canFindNext and the commands are plain callbacks that announce no change, so they are asked
    // again right before a menu opens.
    for (QMenu* menu : {m_file, m_edit, m_window, m_commands, m_help})
        connect(menu, &QMenu::aboutToShow, this, &AppMenus::refresh);
    connect(&tabs, &TabList::changed, this, &AppMenus::refresh);
    // Needed once by hand: the shortcuts above were attached before m_mode was taken from the
    // selected tab, and no menu's visibility has been settled yet.
    refresh();
}

// Adds an item that calls `run`. With a command id it also gets a shortcut, kept in m_shortcuts so
// that refresh() can switch its mode with the selected tab.
QAction* AppMenus::add(QMenu& menu, const QString& title, const QString& command, std::function<void()> run)
{
    QAction* action = menu.addAction(title);
    connect(action, &QAction::triggered, this, std::move(run));
    if (!command.isEmpty())
        m_shortcuts.append(ShortcutFor::attach(*action, m_keymap, command, false, m_mode));
    return action;
}

void AppMenus::openPage(Website::Page page)
{
    m_hooks.openUrl(Website::url(page, AppLanguage::current()));
}

void AppMenus::refresh()
{
    const std::optional<TabList::Tab> selected = m_tabs.selected();
    // With no tab selected the shortcuts act as in files mode.
    const AppMode mode = selected ? selected->mode : AppMode::files;
    m_mode = mode;
    for (ShortcutFor* shortcut : std::as_const(m_shortcuts))
        shortcut->setMode(mode);
    const bool several = m_tabs.count() > 1;
    m_nextTab->setEnabled(several);
    m_previousTab->setEnabled(several);
    refreshFind();
    // Must come before the visibility check, which counts the commands just rebuilt.
    rebuildCommands();
    // A menu with nothing to show is not shown.
    for (QMenu* menu : {m_file, m_edit, m_window, m_commands, m_help}) {
        const QList<QAction*> items = menu->actions();
        // Separators do not count, so a menu holding nothing else is hidden; a disabled item does
        // count and keeps its menu in view.
        menu->menuAction()->setVisible(std::any_of(
            items.begin(), items.end(), [](const QAction* item) { return item->isVisible() && !item->isSeparator(); }));
    }
}

void AppMenus::refreshFind()
{
    if (!m_findNext)
        return;
    // Without a canFindNext hook both items stay disabled.
    const bool searching = m_hooks.canFindNext && m_hooks.canFindNext();
    m_findNext->setEnabled(searching);
    m_findPrevious->setEnabled(searching);
}

void AppMenus::rebuildCommands()
{
    if (!m_hooks.commands)
        return;
    // actions() returns a copy, so removing from the menu inside the loop is fine.
    for (QAction* old : m_commands->actions()) {
        m_commands->removeAction(old);
        // Deleted later, not at once: a command that changes the tabs can lead back here through
        // refresh() while its own action is still sending triggered.
        old->deleteLater();
    }
    for (const AppCommand& command : m_hooks.commands()) {
        QAction* action = m_commands->addAction(command.title);
        action->setEnabled(command.isEnabled);
        // The list may have moved on since: run what the tab offers now.
        const QString id = command.id;
        connect(action, &QAction::triggered, this, [this, id] { AppCommand::runNamed(m_hooks.commands(), id); });
        // Not kept in m_shortcuts, as the action lasts only until the next rebuild; its mode is
        // current because refresh() sets m_mode first.
        ShortcutFor::attach(*action, m_keymap, command.id, true, m_mode);
    }
}

} // namespace quon
