#pragma once

#include "support/TempDir.h"

#include <QString>
#include <gtest/gtest.h>

namespace quon::test {

// A real OpenSSH sshd on 127.0.0.1 (scripts/sshd-fixture), started for one
// test and stopped with everything it made. Fixtures of all test programs on
// the machine take turns: the user quontest exists once.
class SshdFixture {
public:
    SshdFixture();
    ~SshdFixture();
    SshdFixture(const SshdFixture&) = delete;
    SshdFixture& operator=(const SshdFixture&) = delete;

    // Empty once the server listens; else why it did not start.
    const QString& problem() const { return m_problem; }
    int port() const { return m_port; }
    // The user who may log in: quontest as root, else the current user.
    const QString& user() const { return m_user; }
    // That user's home, holding .ssh/id_ed25519, the key sshd accepts.
    const QString& home() const { return m_home; }
    // host_key.pub, authorized_keys, and (as root) root-only/secret in a folder only root reads.
    const QString& folder() const { return m_folder; }

    // The user's password (sshd takes it only as root).
    const QString& password() const { return m_password; }

private:
    TempDir m_parent;
    int m_lock = -1;
    QString m_folder;
    QString m_problem;
    int m_port = 0;
    QString m_user;
    QString m_home;
    QString m_password;
};

// A test whose body runs as the fixture's user. As root, SetUp starts the
// sshd and runs this same test again in a child that dropped to quontest
// (setpriv, HOME set, ~/.ssh in the fixture), and the test passes when that
// run passed; the body starts with `if (ranAsUser()) return;`. Without root
// the test is skipped: ssh would read the current user's own ~/.ssh.
class SshdClientTest : public ::testing::Test {
protected:
    void SetUp() override;
    bool ranAsUser() const { return m_outer; }

    int port() const { return m_port; }
    const QString& user() const { return m_user; }
    const QString& home() const { return m_home; }
    const QString& folder() const { return m_folder; }
    const QString& password() const { return m_password; }
    // The known_hosts line for the fixture's host key.
    QString knownHostsLine() const;

private:
    bool m_outer = false;
    int m_port = 0;
    QString m_user;
    QString m_home;
    QString m_folder;
    QString m_password;
};

} // namespace quon::test
