/*
 * Pools SFTP sessions by host and builds the command lines of the children behind them. session()
 * returns a live entry, waits on a launch already under way, or launches itself outside the lock
 * and publishes the result through settle() and a promise. The default launcher picks ssh or sudo,
 * takes an askpass grant, derives the arguments from it and binds the grant to the session through
 * start(). m_sessions and m_launching are shared state under m_lock.
 */
#include "core/sftp/SFTPConnections.h"

#include "core/askpass/SSHAskpass.h"

#include <QCoreApplication>

namespace quon {

namespace {

// A session together with its child's right to ask the user, which must last
// exactly as long as the child.
struct GrantedSession {
    // The environment comes from this->grant, since the parameter of the same name has been moved
    // from.
    GrantedSession(AskpassGrant grant, const QString& program, const QStringList& arguments)
        : grant(std::move(grant)), session(program, arguments, this->grant.environment())
    {
    }
    AskpassGrant grant; // declared first: revoked only after the session stopped its child
    SFTPSession session;
};

// The returned pointer aims at the session but shares ownership of the whole GrantedSession, so
// the last user's release ends session and grant together.
std::shared_ptr<SFTPSession> start(AskpassGrant grant, const QString& program, const QStringList& arguments)
{
    auto granted = std::make_shared<GrantedSession>(std::move(grant), program, arguments);
    return std::shared_ptr<SFTPSession>(granted, &granted->session);
}

} // namespace

const QString SFTPConnections::sshProgram = QStringLiteral("/usr/bin/ssh");
const QString SFTPConnections::sudoProgram = QStringLiteral("/usr/bin/sudo");
const QString SFTPConnections::sftpServer = QStringLiteral("/usr/lib/openssh/sftp-server");

SFTPConnections::SFTPConnections(Launch launch) : m_launch(std::move(launch)) { }

SFTPConnections& SFTPConnections::shared()
{
    static SFTPConnections pool(&SFTPConnections::ssh);
    return pool;
}

std::shared_ptr<SFTPSession> SFTPConnections::session(const RemoteHost& host)
{
    std::promise<std::shared_ptr<SFTPSession>> promise;
    {
        std::unique_lock guard(m_lock);
        if (const auto found = m_sessions.constFind(host); found != m_sessions.cend() && (*found)->isAlive())
            return *found;
        if (const auto running = m_launching.constFind(host); running != m_launching.cend()) {
            const Pending pending = *running;
            guard.unlock();
            return pending.get();
        }
        // Entered under the same lock as the lookups, so two callers cannot both find nothing and
        // launch twice.
        m_launching.insert(host, promise.get_future().share());
    }
    std::shared_ptr<SFTPSession> launched;
    try {
        launched = m_launch(host);
    } catch (...) {
        // Settled before the waiters are released: one that retries at once must not find the
        // failed launch still listed.
        settle(host, nullptr);
        promise.set_exception(std::current_exception());
        throw;
    }
    settle(host, launched);
    promise.set_value(launched);
    return launched;
}

// Removal and insertion share one lock, so no caller sees the host in neither table after a
// successful launch and starts a second one.
void SFTPConnections::settle(const RemoteHost& host, const std::shared_ptr<SFTPSession>& launched)
{
    std::lock_guard guard(m_lock);
    m_launching.remove(host);
    // A dead session replaced here ends when its last user lets go of it.
    if (launched)
        m_sessions.insert(host, launched);
}

void SFTPConnections::drop(const RemoteHost& host)
{
    std::shared_ptr<SFTPSession> removed;
    {
        std::lock_guard guard(m_lock);
        removed = m_sessions.take(host);
    }
    if (removed)
        removed->close();
}

bool SFTPConnections::isConnected(const RemoteHost& host) const
{
    std::lock_guard guard(m_lock);
    const auto found = m_sessions.constFind(host);
    return found != m_sessions.cend() && (*found)->isAlive();
}

std::shared_ptr<SFTPSession> SFTPConnections::ssh(const RemoteHost& host)
{
    if (host.sudo)
        return sudo();
    AskpassGrant grant = SSHAskpass::grant(host.authority());
    // Asked before the grant is moved into start().
    const QStringList arguments = sshArguments(host, grant.asks());
    return start(std::move(grant), sshProgram, arguments);
}

std::shared_ptr<SFTPSession> SFTPConnections::sudo()
{
    AskpassGrant grant = SSHAskpass::grant(sudoLabel(), true);
    const QStringList arguments = sudoArguments(grant.asks());
    try {
        return start(std::move(grant), sudoProgram, arguments);
    } catch (const SFTPError& error) {
        // Only a failed connection is reworded; sudo's own text wins, and the fixed sentence fills
        // in when it left none.
        if (error.kind() != SFTPError::Kind::connectionFailed)
            throw;
        const QString text = error.text().trimmed();
        throw SFTPError::connectionFailed(
            text.isEmpty() ? QStringLiteral("sudo refused: root mode needs an administrator's password.") : text);
    }
}

QStringList SFTPConnections::sshOptions(bool interactive)
{
    return {interactive ? QStringLiteral("-oNumberOfPasswordPrompts=3") : QStringLiteral("-oBatchMode=yes"),
        QStringLiteral("-oConnectTimeout=15"), QStringLiteral("-oServerAliveInterval=30"),
        QStringLiteral("-oForwardX11=no"), QStringLiteral("-oForwardAgent=no")};
}

QStringList SFTPConnections::sshDestination(const RemoteHost& host)
{
    QStringList arguments;
    if (host.port)
        arguments << QStringLiteral("-p") << QString::number(*host.port);
    if (host.user)
        arguments << QStringLiteral("-l") << *host.user;
    // The double dash ends ssh's options, so a host name starting with a dash is not read as one.
    arguments << QStringLiteral("--") << host.host;
    return arguments;
}

// -s makes the word after the host a subsystem name. Port 2222, user admin and host files end the
// list as -p 2222 -l admin -- files sftp.
QStringList SFTPConnections::sshArguments(const RemoteHost& host, bool interactive)
{
    return sshOptions(interactive) << QStringLiteral("-oClearAllForwardings=yes") << QStringLiteral("-T")
                                   << QStringLiteral("-s") << sshDestination(host) << QStringLiteral("sftp");
}

QStringList SFTPConnections::sudoArguments(bool interactive)
{
    QStringList arguments;
    // -A asks through the askpass helper, and sudo fills %u with the invoking user's name; -n
    // fails instead of asking.
    if (interactive)
        arguments << QStringLiteral("-A") << QStringLiteral("-p")
                  << QStringLiteral("Password for %u, to work as root:");
    else
        arguments << QStringLiteral("-n");
    arguments << QStringLiteral("--") << sftpServer;
    return arguments;
}

QString SFTPConnections::sudoLabel()
{
    //: The host named in password questions of root mode, which runs through sudo on this computer.
    return QCoreApplication::translate("SFTPConnections", "sudo · root on this computer");
}

} // namespace quon
