#include "support/SessionBus.h"

#include <stdexcept>

namespace quon::test {

SessionBus::SessionBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        throw std::runtime_error("cannot start dbus-daemon for a private session bus");
    m_address = m_daemon.readLine().trimmed();
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        m_oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_address);
}

SessionBus::~SessionBus()
{
    if (m_oldAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", *m_oldAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

} // namespace quon::test
