#pragma once

#include "core/terminal/TerminalLaunch.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <optional>

class QAction;

namespace quon {

class AppSettings;
class PanelModel;
class TabPanels;
class TerminalSession;

// A tab's terminal side: its panes in display order (one, or two split side
// by side or one above the other), which one is active, splitting, closing
// with a question while a program runs, what an ended program means, and the
// launch of a new terminal tab opened from this tab. Main thread only.
class TerminalPanes final : public QObject {
    Q_OBJECT

public:
    using Confirm = std::function<void(const QString& title, const QString& message, std::function<void()> confirm)>;

    TerminalPanes(const TabPanels& tab, AppSettings& settings, QObject* parent);
    // Ends every program that still runs.
    ~TerminalPanes() override;

    const QList<TerminalSession*>& terminals() const { return m_terminals; }
    // Horizontal: side by side; vertical: one above the other.
    Qt::Orientation split() const { return m_split; }
    void setSplit(Qt::Orientation split);
    TerminalSession* active() const { return m_active; }
    // The current pane: the active one, else the first, else none.
    TerminalSession* current() const;
    // The first program that keeps a pane busy, asking the panes in order.
    std::optional<QString> busyProgram() const;

    // Takes the pane, which becomes the last and the active one.
    void add(TerminalSession* pane);
    // A login shell beside the one pane, where that pane's shell is.
    void splitTerminal(Qt::Orientation axis);
    // Closes a pane (none: the current one) of two, asking first when a program runs in it.
    void closePane(TerminalSession* pane, bool confirmed);
    void focusOther();
    // Ends every pane's program; the tab is closing.
    void terminateAll();
    // A pane's context-menu items: split, or close with two panes.
    QList<QAction*> menuItems(TerminalSession* pane, QObject* parent);

    // The launch for a new terminal tab opened while this tab is selected.
    TerminalLaunch launchHere() const;
    // A login shell at a panel's place: a local folder, or the one that holds an archive.
    static TerminalLaunch launchIn(const PanelModel& panel);
    // A launch titled by its folder with the home folder written "~".
    static TerminalLaunch titledByHome(TerminalLaunch launch);

    // Installed by the tab list.
    std::function<void(std::optional<int> status)> tabEnded = [](std::optional<int>) {};
    Confirm confirmClosePane = [](const QString&, const QString&, const std::function<void()>& confirm) { confirm(); };
    std::function<void(const TerminalLaunch&)> openTerminalTab = [](const TerminalLaunch&) {};

signals:
    void terminalsChanged();
    void splitChanged();
    void activeChanged();
    // A pane's title changed.
    void titleChanged();

private:
    void setActive(TerminalSession* pane);
    void paneEnded(TerminalSession* pane, std::optional<int> status);
    void remove(TerminalSession* pane);
    std::optional<QString> folderOf(const TerminalSession& pane) const;

    const TabPanels& m_tab;
    AppSettings& m_settings;
    QList<TerminalSession*> m_terminals;
    Qt::Orientation m_split = Qt::Horizontal;
    TerminalSession* m_active = nullptr;
};

} // namespace quon
