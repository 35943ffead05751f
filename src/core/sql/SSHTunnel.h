#pragma once

#include "core/fs/RemoteHost.h"

#include <QString>
#include <optional>

namespace quon {

// An `ssh` forwarding a private local socket to a database server, as a
// session uses it. Safe to use from any thread.
class SSHTunnel {
public:
    virtual ~SSHTunnel() = default;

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
