#pragma once

#include "core/terminal/TerminalLaunch.h"
#include "model/base/AppMode.h"
#include "model/commands/AppCommand.h"
#include "model/tab/TabState.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>
#include <functional>
#include <optional>
#include <utility>

namespace quon {

class AppModel;
class AppSettings;
class UserDefaults;

// The window's tabs in strip order and which one is selected. Restores the
// tabs of the last run ("tabs", "selectedTab"), saves them whenever a tab
// settles a change, and is the one road by which the tab list changes: new,
// select, move, drop, open, close and quit all go through here. Main thread only.
class TabsModel final : public QObject {
    Q_OBJECT

public:
    // Tells why something cannot close: title and the reasons, one per line.
    using Refusal = std::function<void(const QString& title, const QString& reasons)>;
    // Asks before closing running work: title, message, and what "Close" does.
    using Confirm = std::function<void(const QString& title, const QString& message, std::function<void()> confirm)>;

    // Tabs are built with `settings`; the program passes its shared store.
    TabsModel(UserDefaults& defaults, AppSettings& settings, QObject* parent = nullptr);
    ~TabsModel() override;

    const QList<AppModel*>& tabs() const { return m_tabs; }
    const QUuid& selectedID() const { return m_selectedID; }
    // The selected tab; the first when the identifier names none.
    AppModel& selected() const;
    AppModel* tab(const QUuid& id) const;

    void save();
    void select(const QUuid& id);
    void selectNeighbour(int offset);
    // A tab of `mode` (the selected tab's when none) on the selected tab's places, right after it.
    void newTab(std::optional<AppMode> mode = std::nullopt);
    // The next tab of `mode` after the selected one, else a new one.
    void showTab(AppMode mode);
    // `id` takes `target`'s place in the strip.
    void move(const QUuid& id, const QUuid& target);
    void dropFiles(const QStringList& paths, const QUuid& onTab, bool forceCopy, bool forceMove);
    // A path another program sent: shown in the left panel of a files tab.
    void openInLeftPanel(const QString& path);
    // A new terminal tab, on the selected tab's places, whose first pane runs `launch`.
    void openTerminal(const TerminalLaunch& launch);
    // The terminal tabs in which a program runs, with the first such program, in strip order.
    QList<std::pair<AppModel*, QString>> busyTerminals() const;

    // Closing. `close` is false when it did nothing: the last tab, or no such tab.
    bool close(const QUuid& id, bool confirmed);
    void closeOthers(const QUuid& than);
    // Ctrl+W: a window other than the main one closes; else the selected tab, and
    // the window with its last tab.
    void closeSelectedOrWindow();
    // What keeps the program from quitting, one sentence each.
    QStringList closeBlockers() const;
    // True when nothing blocks; otherwise shows why and is false.
    bool mayClose();
    // Settles unsaved preview edits tab by tab before quitting: `then` when none is
    // kept, `cancelled` when the user keeps one.
    bool hasUnsavedEdits() const;
    void finishEditing(std::function<void()> then, std::function<void()> cancelled);

    // The tab commands, with their enabled state as of now.
    QList<AppCommand> commands();
    // The text naming a tab: where its active panel is, home written "~".
    static QString title(const AppModel& tab);

    // Shows the quit refusal. Whoever shows alerts sets it; until then nothing is shown.
    Refusal refuse = [](const QString&, const QString&) {};
    // Asks every close question of the tabs and their panes. Whoever shows alerts
    // sets it; until then nothing that runs is closed.
    Confirm confirmClose = [](const QString&, const QString&, std::function<void()>) {};

signals:
    // A tab came, went or moved.
    void tabsChanged();
    void selectedIDChanged();
    // Something a tab's button shows may have changed.
    void tabChanged(quon::AppModel* tab);

private:
    AppModel* make(const TabState& state);
    void insert(AppModel* tab);
    void watch(AppModel* tab);
    void watchTerminals(AppModel* tab);
    // What closing the tab would end, as a sentence; none when nothing runs.
    std::optional<QString> runningWork(const AppModel& tab) const;
    // A terminal tab's last program ended: a clean exit closes the tab, else a notice.
    void terminalEnded(const QUuid& id, std::optional<int> status);
    void terminateTerminals();
    void setSelectedID(const QUuid& id);
    int indexOf(const QUuid& id) const;

    UserDefaults& m_defaults;
    AppSettings& m_settings;
    QList<AppModel*> m_tabs;
    QUuid m_selectedID;
};

} // namespace quon
