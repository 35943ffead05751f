#pragma once

#include "core/fs/RemoteHost.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class AppSettings;
class AskpassQueue;
class FailureAlert;
class PanelModel;
class TabOperations;
class TabPanels;

// A tab's way onto other hosts and onto its own disk as root: puts a panel on
// a host, takes it off again, toggles root mode, and opens a panel's folder in
// the terminal application. Connection questions come as askpass questions on
// the selected tab. Lives on the main thread; the tab owns it.
class RemotePlaces final : public QObject {
    Q_OBJECT

public:
    RemotePlaces(TabPanels& tab, TabOperations& operations, FailureAlert& alert, AppSettings& settings,
        AskpassQueue& questions, QObject* parent);
    ~RemotePlaces() override;

    // Puts the active panel on `host`, in `path` or the login folder; returns at once.
    void connect(const RemoteHost& host, const std::optional<QString>& path);
    // Takes the panel off its host, back to a local folder. Once it is there, the
    // host's session closes unless a panel of any tab still shows that host.
    void disconnect(PanelModel& panel);
    // The active panel enters root mode, or leaves it.
    void toggleRoot();
    // Opens the panel's folder in the terminal application: a shell there, on
    // the panel's host when it has one.
    void openTerminal(PanelModel& panel);

    // The terminal application to start: the setting when it names a program, else the system's.
    static QString terminalProgram(const QString& setting);

    // Installed by the tab list: every tab of the window, so that a disconnect sees
    // the panels of the other tabs. Unset, the tab sees only itself.
    std::function<QList<const TabPanels*>()> everyTab;

private:
    struct Connecting;
    QCoro::Task<void> run(std::shared_ptr<Connecting> connecting);
    void stop(std::shared_ptr<Connecting> connecting);
    // The label under which the host's login asks its questions.
    static QString questionLabel(const RemoteHost& host);
    // Closes the host's session once `leaving` has arrived elsewhere, unless a panel still shows the host.
    void dropWhenUnused(PanelModel& leaving, const RemoteHost& host);
    // Whether a panel of any tab shows a place on `host`.
    bool anyPanelShows(const RemoteHost& host) const;

    TabPanels& m_tab;
    TabOperations& m_operations;
    FailureAlert& m_alert;
    AppSettings& m_settings;
    AskpassQueue& m_questions;
    // Hosts whose login was stopped while it still runs: their questions are refused.
    QHash<QString, int> m_stopped;
};

} // namespace quon
