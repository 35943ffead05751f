#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <optional>

class QDBusError;

namespace quon {

class FailureAlert;
class PanelModel;

// Hands a panel's items to the desktop's own file manager over
// org.freedesktop.FileManager1: reveal them, show their properties, open the
// panel's folder. A call never waits: a file manager that takes seconds to
// start must not freeze the window, so a failure reaches the tab's failure
// alert when the bus answers or gives up.
class DesktopActions final : public QObject {
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 25000;

    DesktopActions(FailureAlert& alert, QObject* parent);

    // A remote place, or the local disk as root, has nothing the desktop can show.
    static bool canReveal(const PanelModel& panel);
    // Properties only for items on the local disk, not inside an archive.
    static bool canShowProperties(const PanelModel& panel);

    // Selects the panel's actionable items in a file manager window; inside
    // an archive, the archive file.
    void reveal(const PanelModel& panel);
    // One properties window for all the panel's actionable items.
    void showProperties(const PanelModel& panel);
    // Opens the panel's folder; inside an archive, reveals the archive file.
    void openFolder(const PanelModel& panel);

    // The session bus unless set: tests talk over a private bus, and wait less.
    void setBus(const QDBusConnection& bus) { m_bus = bus; }
    void setTimeout(int ms) { m_timeoutMs = ms; }

    // The alert text for a failed call.
    static QString describe(const QDBusError& error);

private:
    void call(const QString& method, const QStringList& paths);

    FailureAlert& m_alert;
    std::optional<QDBusConnection> m_bus;
    int m_timeoutMs = defaultTimeoutMs;
};

} // namespace quon
