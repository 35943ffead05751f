#pragma once

#include "core/fs/RemoteHost.h"
#include "core/sftp/SFTPSession.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

namespace quon {

// The program's SFTP sessions: at most one live session per host (user, host,
// port, root mode), shared by every panel, tab and walk that reaches it, so
// one host costs one child and one login. Also the launcher that turns a host
// into a session: ssh in SFTP mode, or sudo running the local SFTP server.
class SFTPConnections final {
public:
    // Starts a ready session for a host; may run on any thread, throws SFTPError.
    using Launch = std::function<std::shared_ptr<SFTPSession>(const RemoteHost&)>;

    explicit SFTPConnections(Launch launch);
    SFTPConnections(const SFTPConnections&) = delete;
    SFTPConnections& operator=(const SFTPConnections&) = delete;

    // The one pool of the program, launching with `ssh`.
    static SFTPConnections& shared();

    // A live session for the host, reused or newly launched. While one launch
    // for a host runs, further callers wait for it: one login asks one
    // password, and its failure reaches them all. A failed launch stores
    // nothing, so the next call tries again. Blocks; never call it on the main thread.
    std::shared_ptr<SFTPSession> session(const RemoteHost& host);
    // Forgets the host's session and closes it: an operation running on it fails with connectionLost.
    void drop(const RemoteHost& host);
    // Whether the pool holds a live session for the host.
    bool isConnected(const RemoteHost& host) const;

    // The default launcher: `sudo()` for root mode, else ssh with the askpass
    // environment when the askpass server runs.
    static std::shared_ptr<SFTPSession> ssh(const RemoteHost& host);
    // A root-mode session; a refusal of sudo is connectionFailed with its own words.
    static std::shared_ptr<SFTPSession> sudo();

    // `interactive`: an askpass server answers ssh's questions. Without one ssh
    // runs in batch mode and fails where it would ask. No host-key policy is
    // passed: ssh's default or the user's own setting decides.
    static QStringList sshArguments(const RemoteHost& host, bool interactive);
    // The parts of that list every ssh child of the program shares: the
    // options before its own, and the host with its port and user at the end.
    static QStringList sshOptions(bool interactive);
    static QStringList sshDestination(const RemoteHost& host);
    static QStringList sudoArguments(bool interactive);

    // The host label of root-mode questions, as the askpass sheet shows it.
    static QString sudoLabel();
    static const QString sshProgram;
    static const QString sudoProgram;
    // The system's SFTP server, run as root in root mode.
    static const QString sftpServer;

private:
    using Pending = std::shared_future<std::shared_ptr<SFTPSession>>;

    // Ends the host's launch, storing what it made, if anything.
    void settle(const RemoteHost& host, const std::shared_ptr<SFTPSession>& launched);

    mutable std::mutex m_lock; // guards the two tables, never held while launching or closing
    QHash<RemoteHost, std::shared_ptr<SFTPSession>> m_sessions;
    QHash<RemoteHost, Pending> m_launching;
    Launch m_launch;
};

} // namespace quon
