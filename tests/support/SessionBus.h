#pragma once

#include <QByteArray>
#include <QProcess>
#include <QTemporaryDir>
#include <optional>

namespace quon::test {

// A private D-Bus session bus for one test: a dbus-daemon of its own, named in
// DBUS_SESSION_BUS_ADDRESS while the object lives. Throws when it cannot start.
class SessionBus {
public:
    // What the bus starts when a name without an owner is called: nothing, so
    // that a test's own peers are the only ones, whatever the machine has
    // installed; or the session services installed on the machine, which the
    // bus starts with the environment it had when it was made.
    enum class Activation { none, installed };

    explicit SessionBus(Activation activation = Activation::none);
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    QByteArray address() const { return m_address; }

private:
    QTemporaryDir m_config;
    QProcess m_daemon;
    QByteArray m_address;
    std::optional<QByteArray> m_oldAddress;
};

} // namespace quon::test
