/*
 * Decides between dark and light from two sources: the portal's answer in m_portalDark and, when
 * that is empty, the darkness of the palette sampled once at construction. A blocking read fills
 * the portal's answer, then a D-Bus signal keeps it current; both ways unwrap and map the value
 * alike. changed() tells of a new portal answer, including one that appears or goes away.
 */
#include "model/settings/SystemAppearance.h"

#include "model/settings/Appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace quon {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceSpace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
// Bounds each blocking call, so a silent portal holds up the calling thread for about a second at
// most per call.
constexpr int portalTimeoutMs = 1000;

// Read wraps the value in one more variant than ReadOne does.
QVariant unwrapped(QVariant value)
{
    // Loops because the depth varies; it ends at the first value that is not itself a
    // QDBusVariant.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

SystemAppearance& SystemAppearance::shared()
{
    // Never deleted, so no destructor runs at exit after the application object is gone.
    static SystemAppearance* appearance = new SystemAppearance;
    return *appearance;
}

SystemAppearance::SystemAppearance(const QDBusConnection& bus) : m_bus(bus)
{
    // Made before the program sets a palette of its own, so this is the platform's.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        m_paletteDark = Appearance::isDark(QGuiApplication::palette());
    readPortal();
    connectChanges(true);
}

void SystemAppearance::follow(const QDBusConnection& bus)
{
    // Must come before m_bus is replaced, since it unsubscribes from the bus that m_bus holds at
    // that moment.
    connectChanges(false);
    m_bus = bus;
    const std::optional<bool> before = m_portalDark;
    // readPortal() leaves the member alone when it gets no answer, so the old bus's answer would
    // survive without this.
    m_portalDark.reset();
    readPortal();
    connectChanges(true);
    if (m_portalDark != before)
        emit changed();
}

void SystemAppearance::connectChanges(bool connecting)
{
    if (!m_bus.isConnected())
        return;
    const QString signal = QStringLiteral("SettingChanged");
    const char* slot = SLOT(settingChanged(QString, QString, QDBusVariant));
    if (connecting)
        m_bus.connect(portalService, portalPath, settingsInterface, signal, this, slot);
    else
        m_bus.disconnect(portalService, portalPath, settingsInterface, signal, this, slot);
}

bool SystemAppearance::isDark() const
{
    // A portal that answers 0 states no preference and leaves the choice to the palette, just as a
    // missing portal does.
    return m_portalDark.value_or(m_paletteDark);
}

std::optional<bool> SystemAppearance::darkFromColorScheme(uint value)
{
    if (value == 1)
        return true;
    if (value == 2)
        return false;
    return std::nullopt;
}

void SystemAppearance::readPortal()
{
    if (!m_bus.isConnected())
        return;
    // Read is tried only after ReadOne fails as an unknown method, so a timeout costs one wait and
    // not two.
    for (const QString& method : {QStringLiteral("ReadOne"), QStringLiteral("Read")}) {
        QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
        call << appearanceSpace << colorSchemeKey;
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, portalTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            bool ok = false;
            const uint scheme = unwrapped(reply.arguments().constFirst()).toUInt(&ok);
            if (ok)
                m_portalDark = darkFromColorScheme(scheme);
            return;
        }
        // Older portals lack ReadOne; any other failure means no answer at all.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return;
    }
}

void SystemAppearance::settingChanged(const QString& space, const QString& key, const QDBusVariant& value)
{
    if (space != appearanceSpace || key != colorSchemeKey)
        return;
    bool ok = false;
    const uint scheme = unwrapped(value.variant()).toUInt(&ok);
    const std::optional<bool> dark = ok ? darkFromColorScheme(scheme) : std::nullopt;
    // The empty state counts as a value: going from 1 to 0 turns true into none and is announced,
    // even if the palette then gives the same isDark().
    if (dark == m_portalDark)
        return;
    m_portalDark = dark;
    emit changed();
}

} // namespace quon
