#pragma once

#include "support/Shell.h"
#include "support/TempDir.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace quon::test {

// How to reach a running fixture's sshd.
struct SshdLogin {
    int port = 0;
    // The user who may log in: quontest as root, else the current user.
    QString user;
    // That user's home, holding .ssh/id_ed25519, the key sshd accepts.
    QString home;
    // host_key.pub, authorized_keys, and (as root) root-only/secret in a folder only root reads.
    QString folder;
    // The user's password (sshd takes it only as root).
    QString password;

    // The known_hosts line for the fixture's host key.
    QString knownHostsLine() const;
};

// A real OpenSSH sshd on 127.0.0.1 (scripts/sshd-fixture), started here and
// stopped with everything it made. A few fixtures of all programs on the
// machine run at once, each as a user of its own (quontest, quontest2, ...),
// and further ones wait for a user to be free.
class SshdFixture {
public:
    // `configLines` go at the end of its sshd_config.
    explicit SshdFixture(const QStringList& configLines = {});
    ~SshdFixture();
    SshdFixture(const SshdFixture&) = delete;
    SshdFixture& operator=(const SshdFixture&) = delete;

    // Empty once the server listens; else why it did not start.
    const QString& problem() const { return m_problem; }
    const SshdLogin& login() const { return m_login; }

    // Runs `program` as the fixture's user (setpriv, HOME set, and `environment`'s
    // NAME=value entries) and waits for it; the program finds the login through `inherited()`.
    ShellResult runAsUser(
        const QString& program, const QStringList& arguments, const QStringList& environment = {}) const;
    // In a program started by `runAsUser`, the fixture's login; none elsewhere.
    static std::optional<SshdLogin> inherited();
    // The running program's file, to run it again as the user.
    static QString thisProgram();

private:
    // Locks a user for this fixture's life (m_lock); none when no lock can be opened.
    std::optional<int> takeSlot();

    TempDir m_parent;
    int m_lock = -1;
    QString m_problem;
    SshdLogin m_login;
};

} // namespace quon::test
