#pragma once

#include "core/askpass/AskpassGrant.h"
#include "core/sftp/ErrorOutputTail.h"
#include "core/sql/SQLError.h"
#include "core/sql/SSHTunnel.h"

#include <atomic>
#include <memory>

namespace quon {

class ChildWatcher;
class Subprocess;

// One running ssh of a tunnel and its private folder, which holds the
// forwarded socket "s" and ssh's process id in "pid" for the next start's
// sweep. ssh runs under setpriv with a parent-death signal, so it ends with
// the program even when the program is killed.
class SSHTunnelProcess final : public SSHTunnel {
public:
    // Makes the folder and starts ssh; throws SQLError::connection.
    SSHTunnelProcess(RemoteHost through, const QString& target, int port, const QString& executable);
    // Stops ssh and waits until it is reaped.
    ~SSHTunnelProcess() override;

    const RemoteHost& host() const override { return m_host; }
    QString socketPath() const override { return m_socketPath; }
    bool isAlive() const override;
    void listenForRefusal() override;
    std::optional<QString> refusal() const override;
    void close() override;

    // Whether ssh's socket is there yet.
    bool isListening() const;
    // Why ssh ended before it listened, in its own last words once it has said them.
    SQLError failure() const;

private:
    const RemoteHost m_host;
    const QString m_base; // where tunnel folders lie
    QString m_directory;
    QString m_socketPath;
    AskpassGrant m_grant; // declared before the child: revoked only once ssh is gone
    std::unique_ptr<Subprocess> m_process;
    ErrorOutputTail m_errors;
    std::unique_ptr<ChildWatcher> m_watcher;
    std::atomic<bool> m_closed {false};
};

} // namespace quon
