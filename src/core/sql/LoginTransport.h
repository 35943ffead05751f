#pragma once

namespace quon {

// What a login needs to know of the connected byte stream under it; the wire
// transport implements it. Both calls are safe from any thread.
class LoginTransport {
public:
    virtual ~LoginTransport() = default;
    // True while TLS is in force on the connection.
    virtual bool isEncrypted() const = 0;
    // Marks the transport closed and, the first time only, cancels its network connection.
    virtual void close() = 0;
};

} // namespace quon
