#pragma once

#include "support/SessionBus.h"
#include "support/TempDir.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quon::test {

// One private session bus for the whole test program: libsecret can only use
// GLib's session connection, which the process shares while anything holds
// it, so the bus under it stays the same from the first test to the last.
// Nothing is on it but what a test starts.
class KeyringBus : public ::testing::Environment {
public:
    void SetUp() override { m_bus = std::make_unique<SessionBus>(); }
    void TearDown() override { m_bus.reset(); }

private:
    std::unique_ptr<SessionBus> m_bus;
};

// Registered once per program, however many files include this.
inline const auto* const keyringBus = ::testing::AddGlobalTestEnvironment(new KeyringBus);

// A real gnome-keyring-daemon with only its Secret Service, unlocked with a
// password of its own, on the program's private session bus: no prompter
// there, so a locked collection stays locked. Its home, data and runtime
// folders are the fixture's, never the user's. Throws when it cannot start.
class Keyring {
public:
    Keyring();
    ~Keyring(); // ends the daemon by its pid, and reaps it
    Keyring(const Keyring&) = delete;
    Keyring& operator=(const Keyring&) = delete;

    // Locks the login collection through the service's own Lock call.
    void lock();
    // Stops the daemon, so every call waits as it would behind an unlock
    // prompt, until `thaw` lets it answer.
    void freeze();
    void thaw();

    // From outside, through secret-tool: the secret stored for the two
    // attributes, none when it finds nothing (or only locked items).
    static std::optional<QByteArray> lookup(const QString& service, const QString& account);
    static void store(const QString& service, const QString& account, const QByteArray& secret, const QString& label);
    // The labels of every item with the two attributes, locked ones too.
    static QStringList labels(const QString& service, const QString& account);

private:
    void signal(int number);

    TempDir m_home;
    QProcess m_daemon;
};

} // namespace quon::test
