#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <optional>

namespace quon {

// Whether the desktop prefers a dark look: the portal's "color-scheme" setting
// (org.freedesktop.appearance) when a portal answers, else the lightness of the
// platform's own palette. Follows the portal's changes while the program runs.
class SystemAppearance : public QObject {
    Q_OBJECT

public:
    // Reads the portal on `bus` now and follows it from then on; the program uses `shared()`.
    explicit SystemAppearance(const QDBusConnection& bus = QDBusConnection::sessionBus());
    static SystemAppearance& shared();

    // Reads the portal on `bus` and follows it instead of the bus followed so far.
    void follow(const QDBusConnection& bus);

    bool isDark() const;
    // The portal's values: 1 prefers dark, 2 prefers light, anything else states no preference.
    static std::optional<bool> darkFromColorScheme(uint value);

signals:
    void changed();

private slots:
    void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void readPortal();
    void connectChanges(bool connecting);

    QDBusConnection m_bus;
    std::optional<bool> m_portalDark;
    bool m_paletteDark = false;
};

} // namespace quon
