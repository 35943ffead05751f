#pragma once

#include "core/sql/PeerCertificate.h"
#include "core/sql/TLSMode.h"
#include "core/sql/WirePreamble.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct ssl_st;
struct ssl_ctx_st;
struct x509_st;
struct x509_store_ctx_st;

namespace quon {

// The client side of one TLS connection over memory: records received are
// fed in, records to send come out, so they can travel inside another
// protocol's packets. Never TLS below 1.2, and no renegotiation. Under
// `verify` the certificate must chain to the system's store (which
// SSL_CERT_FILE and SSL_CERT_DIR may name) and be valid for the host, or be
// the pinned one; every other mode takes any certificate. Not thread-safe:
// the caller serialises every call. Failures throw SQLError.
class TLSSession {
public:
    TLSSession(const QString& host, TLSMode mode, std::optional<TLSVersion> maximum,
        const std::optional<QString>& pinnedFingerprint);
    ~TLSSession();
    TLSSession(const TLSSession&) = delete;
    TLSSession& operator=(const TLSSession&) = delete;

    // Takes the handshake as far as the records fed allow; appends the
    // records to send to `out`. True once it is complete.
    bool handshake(QByteArray& out);
    // Hands over records received.
    void feed(const char* data, qsizetype size);
    // Appends to `into` the data that the records fed carry, and to `out`
    // any records to send in return. Returns how many bytes it appended: 0
    // when it needs more records. The server's close is an error.
    qsizetype decrypt(QByteArray& into, QByteArray& out);
    // Appends the records carrying `data` to `out`.
    void encrypt(const char* data, qsizetype size, QByteArray& out);

    // Whether the certificate was checked (or pinned) and the handshake is done.
    bool isVerified() const { return m_verified; }

    // The SHA-256 fingerprint of a DER certificate, as "AB:CD:…".
    static QString fingerprint(x509_st* certificate);

private:
    static int verifyChain(x509_store_ctx_st* store, void* session);
    void drain(QByteArray& out);
    [[noreturn]] void fail(int result);

    ssl_ctx_st* m_context = nullptr;
    ssl_st* m_ssl = nullptr;
    TLSMode m_mode;
    std::optional<QString> m_pinned;
    std::optional<PeerCertificate> m_leaf; // the server's certificate, once seen
    bool m_verified = false;
};

} // namespace quon
