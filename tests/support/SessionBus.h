#pragma once

#include <QByteArray>
#include <QProcess>
#include <optional>

namespace quon::test {

// A private D-Bus session bus for one test: a dbus-daemon of its own, named in
// DBUS_SESSION_BUS_ADDRESS while the object lives. Throws when it cannot start.
class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    QByteArray address() const { return m_address; }

private:
    QProcess m_daemon;
    QByteArray m_address;
    std::optional<QByteArray> m_oldAddress;
};

} // namespace quon::test
