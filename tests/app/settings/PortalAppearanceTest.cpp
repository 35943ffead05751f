#include "SettingsStore.h"
#include "app/settings/Appearance.h"
#include "app/settings/SystemAppearance.h"
#include "support/GuiApplication.h"
#include "support/SessionBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QSignalSpy>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// The desktop portal's settings interface as a desktop serves it: it answers on
// its own thread and connection, so the program's blocking read really crosses the bus.
class Portal : public QObject {
    Q_OBJECT

public:
    explicit Portal(uint scheme) : m_scheme(scheme) { }
    // Atomic because the test's thread writes it while the portal's thread may be reading it for a
    // call.
    std::atomic<uint> m_scheme;

public slots:
    QDBusVariant ReadOne(const QString& space, const QString& key)
    {
        // Only the colour scheme has a value here; another key gets an empty string, not an error.
        if (space == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(uint(m_scheme));
        return QDBusVariant(QString());
    }
};

} // namespace

TEST(PortalAppearance, FollowsTheDesktopsColourSchemeAndItsChanges)
{
    quon::test::guiApplication();
    quon::test::SessionBus bus;
    const QString name = QStringLiteral("portal");
    QDBusConnection connection = QDBusConnection::connectToBus(QString::fromUtf8(bus.address()), name);
    ASSERT_TRUE(connection.isConnected());
    QThread thread;
    Portal portal(1);
    // Calls are served on the thread the object belongs to. Left on the test's thread, the portal
    // could not answer while that thread is blocked waiting for the reply.
    portal.moveToThread(&thread);
    thread.start();
    // The object goes up before the service name, so whoever finds the name also finds something
    // to answer.
    ASSERT_TRUE(connection.registerObject(portalPath, settingsInterface, &portal, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    // The portal was built with 1, which is expected to read as dark; 2 is the light value used
    // below.
    EXPECT_TRUE(quon::SystemAppearance::shared().isDark());
    quon::test::SettingsStore store(R"({"theme": "system"})");
    quon::AppSettings& settings = store.settings();
    settings.applyTheme();
    EXPECT_TRUE(settings.appearanceIsDark());
    EXPECT_TRUE(quon::Appearance::isDark(QGuiApplication::palette()));

    // The desktop switches to light: the setting follows, and so does the palette.
    QSignalSpy changed(&settings, &quon::AppSettings::appearanceIsDarkChanged);
    // The stored value changes before the signal goes out, so a read made in answer to the signal
    // would agree with it.
    portal.m_scheme = 2;
    QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(uint(2)));
    ASSERT_TRUE(connection.send(signal));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(settings.appearanceIsDark());
    EXPECT_FALSE(quon::Appearance::isDark(QGuiApplication::palette()));

    // A forced theme is not moved by the desktop.
    settings.setTheme(quon::AppSettings::Theme::dark);
    signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
    signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
           << QVariant::fromValue(QDBusVariant(uint(0)));
    connection.send(signal);
    QSignalSpy systemChanged(&quon::SystemAppearance::shared(), &quon::SystemAppearance::changed);
    // Waiting for the system's own change proves the signal has arrived. Without it the checks
    // below would pass merely because nothing had happened yet.
    ASSERT_TRUE(systemChanged.wait(5000));
    EXPECT_TRUE(settings.appearanceIsDark());
    EXPECT_TRUE(quon::Appearance::isDark(QGuiApplication::palette()));

    // The portal leaves the bus first, then its thread is stopped and waited for, since a QThread
    // must not be destroyed while it runs.
    connection.unregisterObject(portalPath);
    thread.quit();
    thread.wait();
    QDBusConnection::disconnectFromBus(name);
}

#include "PortalAppearanceTest.moc"
