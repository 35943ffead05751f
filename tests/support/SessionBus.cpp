/*
 * Runs dbus-daemon as a child process, reads the address it prints and publishes it in the
 * environment until destruction. Without activation the daemon gets a written configuration that
 * names no service folders, in place of the standard session one.
 */
#include "support/SessionBus.h"

#include <QFile>
#include <stdexcept>

namespace quon::test {

namespace {

// The session bus's own rules without its service folders.
constexpr char isolated[] = R"(<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

} // namespace

SessionBus::SessionBus(Activation activation)
{
    QString config = QStringLiteral("--session");
    if (activation == Activation::none) {
        QFile file(m_config.filePath(QStringLiteral("session.conf")));
        // The size less one leaves out the string's terminating zero.
        if (!file.open(QIODevice::WriteOnly) || file.write(isolated) != qint64(sizeof isolated - 1))
            throw std::runtime_error("cannot write the configuration of a private session bus");
        // The file closes at the end of this block, which flushes it before the daemon reads it.
        config = QStringLiteral("--config-file=") + file.fileName();
    }
    m_daemon.start(
        QStringLiteral("dbus-daemon"), {config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        throw std::runtime_error("cannot start dbus-daemon for a private session bus");
    m_address = m_daemon.readLine().trimmed();
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        m_oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    // Changed only once the daemon runs, so the daemon itself keeps the environment from before.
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
