#include "model/settings/Appearance.h"
#include "model/settings/SettingsStore.h"
#include "model/settings/SystemAppearance.h"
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
    std::atomic<uint> m_scheme;

public slots:
    QDBusVariant ReadOne(const QString& space, const QString& key)
    {
        if (space == QLatin1String("org.freedesktop.appearance") && key == QLatin1String("color-scheme"))
            return QDBusVariant(uint(m_scheme));
        return QDBusVariant(QString());
    }
};

// An older portal: only Read, which wraps the value in one more variant.
class OlderPortal : public QObject {
    Q_OBJECT

public slots:
    QDBusVariant Read(const QString&, const QString&)
    {
        return QDBusVariant(QVariant::fromValue(QDBusVariant(uint(1))));
    }
};

// Serves `portal` as the desktop portal on a private session bus, from a thread
// and a connection of its own. The program side talks to it over `client`: the
// process's session bus connection is made once, on whatever bus an earlier test
// had, so it cannot be the one to reach this portal.
class PortalHost {
public:
    explicit PortalHost(QObject* portal)
        : m_connection(QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), connectionName)),
          client(QDBusConnection::connectToBus(QString::fromUtf8(m_bus.address()), clientName))
    {
        portal->moveToThread(&m_thread);
        m_thread.start();
        served = m_connection.registerObject(portalPath, settingsInterface, portal, QDBusConnection::ExportAllSlots)
            && m_connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~PortalHost()
    {
        m_connection.unregisterObject(portalPath);
        m_thread.quit();
        m_thread.wait();
        QDBusConnection::disconnectFromBus(clientName);
        QDBusConnection::disconnectFromBus(connectionName);
    }

    // Sends the portal's change signal for the colour scheme.
    bool announce(uint scheme)
    {
        QDBusMessage signal
            = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        signal << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme")
               << QVariant::fromValue(QDBusVariant(scheme));
        return m_connection.send(signal);
    }

private:
    static inline const QString connectionName = QStringLiteral("portal");
    static inline const QString clientName = QStringLiteral("portal-client");
    quon::test::SessionBus m_bus;
    QDBusConnection m_connection;

public:
    QDBusConnection client;
    bool served = false;

private:
    QThread m_thread;
};

} // namespace

TEST(PortalAppearance, AnOlderPortalIsReadThroughRead)
{
    quon::test::guiApplication();
    OlderPortal portal;
    PortalHost host(&portal);
    ASSERT_TRUE(host.served);
    EXPECT_TRUE(quon::SystemAppearance(host.client).isDark());
}

TEST(PortalAppearance, FollowsTheDesktopsColourSchemeAndItsChanges)
{
    quon::test::guiApplication();
    Portal portal(1);
    PortalHost host(&portal);
    ASSERT_TRUE(host.served);

    // The program's one appearance may have been made by an earlier test, on another bus.
    quon::SystemAppearance::shared().follow(host.client);
    EXPECT_TRUE(quon::SystemAppearance::shared().isDark());
    quon::test::SettingsStore store(R"({"theme": "system"})");
    quon::AppSettings& settings = store.settings();
    settings.applyTheme();
    EXPECT_TRUE(settings.appearanceIsDark());
    EXPECT_TRUE(quon::Appearance::isDark(QGuiApplication::palette()));

    // The desktop switches to light: the setting follows, and so does the palette.
    QSignalSpy changed(&settings, &quon::AppSettings::appearanceIsDarkChanged);
    portal.m_scheme = 2;
    ASSERT_TRUE(host.announce(2));
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_FALSE(settings.appearanceIsDark());
    EXPECT_FALSE(quon::Appearance::isDark(QGuiApplication::palette()));

    // A forced theme is not moved by the desktop.
    settings.setTheme(quon::AppSettings::Theme::dark);
    QSignalSpy systemChanged(&quon::SystemAppearance::shared(), &quon::SystemAppearance::changed);
    ASSERT_TRUE(host.announce(0));
    ASSERT_TRUE(systemChanged.wait(5000));
    EXPECT_TRUE(settings.appearanceIsDark());
    EXPECT_TRUE(quon::Appearance::isDark(QGuiApplication::palette()));
}

#include "PortalAppearanceTest.moc"
