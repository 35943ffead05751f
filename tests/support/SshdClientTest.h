#pragma once

#include "core/fs/RemoteHost.h"
#include "support/SshdFixture.h"

#include <gtest/gtest.h>

namespace quon::test {

// A test whose body runs as the fixture's user. As root, SetUp starts the
// sshd and runs this same test again in a child that dropped to quontest
// (setpriv, HOME set, ~/.ssh in the fixture), and the test passes when that
// run passed; the body starts with `if (ranAsUser()) return;`. Without root
// the test is skipped: ssh would read the current user's own ~/.ssh.
class SshdClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Lines for the end of the server's sshd_config.
    virtual QStringList sshdConfig() const { return {}; }
    bool ranAsUser() const { return m_outer; }

    int port() const { return m_login.port; }
    const QString& user() const { return m_login.user; }
    const QString& home() const { return m_login.home; }
    const QString& folder() const { return m_login.folder; }
    const QString& password() const { return m_login.password; }
    QString knownHostsLine() const { return m_login.knownHostsLine(); }
    // The fixture's host as the user logs in to it.
    RemoteHost host() const { return RemoteHost(user(), QStringLiteral("127.0.0.1"), port()); }
    // The user's known_hosts holds the host's key alone.
    void trustHost() const;

private:
    bool m_outer = false;
    SshdLogin m_login;
};

} // namespace quon::test
