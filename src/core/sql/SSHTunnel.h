#pragma once

#include "core/fs/RemoteHost.h"

#include <QFuture>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace quon {

// An `ssh` forwarding a private local socket to a database server, as a
// session uses it. Safe to use from any thread.
class SSHTunnel {
public:
    virtual ~SSHTunnel() = default;

    // Starts `executable` (ssh) forwarding a private socket to `target`:`port`
    // as `through` sees it; settles once the socket listens. Its questions go
    // to the askpass server when one runs. Fails with SQLError::connection, or
    // Cancelled when the future is cancelled meanwhile: the tunnel is then closed.
    static QFuture<std::shared_ptr<SSHTunnel>> open(
        const RemoteHost& through, const QString& target, int port, const QString& executable);
    // Ends the tunnels of earlier runs that nobody owns any more and removes their folders.
    static void sweepLeftovers();
    // The ssh argument list; `interactive`: an askpass server answers ssh's questions.
    static QStringList arguments(
        const RemoteHost& through, const QString& socketPath, const QString& target, int port, bool interactive);
    // Tunnel folders are named this and 8 characters of a UUID.
    static const QString folderPrefix;

    // The host the tunnel goes through.
    virtual const RemoteHost& host() const = 0;
    // The local socket a driver connects to in place of host and port.
    virtual QString socketPath() const = 0;
    // False once closed or once its `ssh` has ended.
    virtual bool isAlive() const = 0;
    // Forgets `ssh`'s error output so far, so `refusal` sees only what follows.
    virtual void listenForRefusal() = 0;
    // Why `ssh` could not open the forward ("Connection refused"); none when it did not say.
    virtual std::optional<QString> refusal() const = 0;
    // Ends `ssh` and removes the socket; later calls do nothing.
    virtual void close() = 0;
};

} // namespace quon
