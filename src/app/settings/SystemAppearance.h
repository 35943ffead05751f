#pragma once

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
    // Reads the portal now and follows it from then on; the program uses `shared()`.
    SystemAppearance();
    static SystemAppearance& shared();

    bool isDark() const;
    // The portal's values: 1 prefers dark, 2 prefers light, anything else states no preference.
    static std::optional<bool> darkFromColorScheme(uint value);

signals:
    void changed();

private slots:
    void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    void readPortal();

    std::optional<bool> m_portalDark;
    bool m_paletteDark = false;
};

} // namespace quon
