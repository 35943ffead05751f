#pragma once

#include <atomic>

namespace quon {

// What a login needs to know of the connected byte stream under it; the wire
// transport implements it. Both calls are safe from any thread.
class LoginTransport {
public:
    virtual ~LoginTransport() = default;
    // True while TLS is in force on the connection.
    virtual bool isEncrypted() const = 0;
    // True when TLS runs and the server's certificate was checked for the
    // host, or was the one the user pinned.
    virtual bool isVerified() const = 0;
    // Marks the transport closed and, the first time only, cancels its network connection.
    virtual void close() = 0;

    // Marked by ConnectRequest's refusals when only the user's consent let the
    // login go on, so a later login that did without it can drop the consent.
    void markReliedOnConsent() { m_reliedOnConsent = true; }
    bool reliedOnConsent() const { return m_reliedOnConsent; }

private:
    std::atomic<bool> m_reliedOnConsent = false;
};

} // namespace quon
