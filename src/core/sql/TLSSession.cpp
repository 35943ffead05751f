/*
 * Runs a TLS client with OpenSSL over two memory BIOs, so no socket is touched here. The
 * constructor fixes the trust rules and the expected host. After that the caller feeds received
 * records in and repeats handshake() until it is true, then uses encrypt() and decrypt(). Whatever
 * OpenSSL wants to send is moved to the caller by drain(), also just before an error is thrown.
 * verifyChain() notes the server's certificate during the handshake, and fail() attaches it to a
 * verification error.
 */
#include "core/sql/TLSSession.h"

#include "core/sql/SQLError.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace quon {

namespace {

// A TLS record holds at most this much data.
constexpr qsizetype recordData = 16384;

int versionNumber(TLSVersion version)
{
    return version == TLSVersion::v1_2 ? TLS1_2_VERSION : TLS1_3_VERSION;
}

QString asn1Text(const ASN1_STRING* text)
{
    return QString::fromLatin1(reinterpret_cast<const char*>(ASN1_STRING_get0_data(text)), ASN1_STRING_length(text));
}

// The length alone tells the family: 4 bytes are IPv4, 16 are IPv6, and any other length gives an
// empty string.
QString addressText(const ASN1_OCTET_STRING* address)
{
    const int length = ASN1_STRING_length(address);
    char text[INET6_ADDRSTRLEN] = {};
    const int family = length == 4 ? AF_INET : length == 16 ? AF_INET6 : 0;
    if (family == 0 || !::inet_ntop(family, ASN1_STRING_get0_data(address), text, sizeof text))
        return {};
    return QString::fromLatin1(text);
}

// The names a certificate is for: its subject alternative names, else its common name.
QStringList certificateNames(X509* certificate)
{
    QStringList names;
    auto* alternatives
        = static_cast<GENERAL_NAMES*>(X509_get_ext_d2i(certificate, NID_subject_alt_name, nullptr, nullptr));
    // Without the extension the pointer is null and the count is -1, so the loop is skipped;
    // freeing null below does nothing.
    for (int i = 0; i < sk_GENERAL_NAME_num(alternatives); ++i) {
        const GENERAL_NAME* name = sk_GENERAL_NAME_value(alternatives, i);
        if (name->type == GEN_DNS)
            names << asn1Text(name->d.dNSName);
        else if (name->type == GEN_IPADD)
            names << addressText(name->d.iPAddress);
    }
    GENERAL_NAMES_free(alternatives);
    if (!names.isEmpty())
        return names;
    X509_NAME* subject = X509_get_subject_name(certificate);
    const int at = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    unsigned char* text = nullptr;
    if (at >= 0) {
        // The UTF-8 copy is allocated by OpenSSL and must be released with OPENSSL_free. A
        // negative length means the conversion failed, and text is then still null.
        const int length = ASN1_STRING_to_UTF8(&text, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at)));
        if (length >= 0)
            names << QString::fromUtf8(reinterpret_cast<const char*>(text), length);
        OPENSSL_free(text);
    }
    return names;
}

QString setUpFailure()
{
    // Takes the oldest queued error, the root cause, whereas fail() reports the newest. The queue
    // belongs to the thread, so it is emptied for the next caller.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    const char* reason = ERR_reason_error_string(code);
    return u"TLS could not be set up: " + (reason ? QString::fromUtf8(reason) : QString::number(ERR_GET_REASON(code)));
}

} // namespace

TLSSession::TLSSession(const QString& host, TLSMode mode, std::optional<TLSVersion> maximum,
    const std::optional<QString>& pinnedFingerprint)
    : m_mode(mode), m_pinned(pinnedFingerprint)
{
    // "[::1]" becomes "::1", the form that inet_pton and the certificate's address check accept.
    QString name = host.trimmed();
    if (name.startsWith(u'[') && name.endsWith(u']'))
        name = name.mid(1, name.size() - 2);
    const QByteArray nameBytes = name.toUtf8();
    // A C string would end at an inner NUL, and the check would be for another name.
    if (nameBytes.contains('\0'))
        throw SQLError::connection(u"not a host name: " + host);
    // Only whether the text parses matters; the parsed bytes are not used. The answer decides
    // about the server name and which certificate check applies.
    unsigned char address[16];
    const bool isAddress = ::inet_pton(AF_INET, nameBytes.constData(), address) == 1
        || ::inet_pton(AF_INET6, nameBytes.constData(), address) == 1;

    ERR_clear_error();
    m_context = SSL_CTX_new(TLS_client_method());
    if (!m_context)
        throw SQLError::connection(setUpFailure());
    try {
        SSL_CTX_set_min_proto_version(m_context, TLS1_2_VERSION);
        if (maximum)
            SSL_CTX_set_max_proto_version(m_context, versionNumber(*maximum));
        SSL_CTX_set_options(m_context, SSL_OP_NO_RENEGOTIATION);
        // Replaces OpenSSL's own chain check. The context keeps this pointer, so the object must
        // stay at its address.
        SSL_CTX_set_cert_verify_callback(m_context, &TLSSession::verifyChain, this);
        if (mode == TLSMode::verify) {
            // Read again for every connection, so a changed SSL_CERT_FILE counts.
            SSL_CTX_set_default_verify_paths(m_context);
            SSL_CTX_set_verify(m_context, SSL_VERIFY_PEER, nullptr);
        } else {
            // The callback still runs in this mode, so the certificate is recorded even though it
            // is not judged.
            SSL_CTX_set_verify(m_context, SSL_VERIFY_NONE, nullptr);
        }
        m_ssl = SSL_new(m_context);
        BIO* incoming = BIO_new(BIO_s_mem());
        BIO* outgoing = BIO_new(BIO_s_mem());
        if (!m_ssl || !incoming || !outgoing) {
            // Until SSL_set_bio hands them over, the BIOs belong to this function; afterwards
            // SSL_free releases them. Freeing a null one does nothing.
            BIO_free(incoming);
            BIO_free(outgoing);
            throw SQLError::connection(setUpFailure());
        }
        // An empty memory BIO means "wait for more", not the end of the stream.
        BIO_set_mem_eof_return(incoming, -1);
        BIO_set_mem_eof_return(outgoing, -1);
        SSL_set_bio(m_ssl, incoming, outgoing);
        SSL_set_connect_state(m_ssl);
        // The server name goes out for names only, never for addresses.
        if (!isAddress && !nameBytes.isEmpty() && !SSL_set_tlsext_host_name(m_ssl, nameBytes.constData()))
            throw SQLError::connection(setUpFailure());
        // These only store the expected name; X509_verify_cert compares it later. A pinned
        // certificate skips that call and so may carry another name.
        if (mode == TLSMode::verify) {
            const bool checked = isAddress
                ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_ssl), nameBytes.constData()) == 1
                : SSL_set1_host(m_ssl, nameBytes.constData()) == 1;
            if (!checked)
                throw SQLError::connection(setUpFailure());
        }
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so both handles are
        // released here. Either may still be null.
        SSL_free(m_ssl);
        SSL_CTX_free(m_context);
        throw;
    }
}

TLSSession::~TLSSession()
{
    SSL_free(m_ssl);
    SSL_CTX_free(m_context);
}

int TLSSession::verifyChain(x509_store_ctx_st* store, void* session)
{
    auto* self = static_cast<TLSSession*>(session);
    X509* leaf = X509_STORE_CTX_get0_cert(store);
    // Recorded before any verdict, so that a rejected certificate can travel with the error.
    if (leaf)
        self->m_leaf = PeerCertificate {fingerprint(leaf), certificateNames(leaf)};
    if (self->m_mode != TLSMode::verify)
        return 1;
    // A pin replaces the chain check altogether: a match passes even if self-signed, and a
    // mismatch fails even if the system trusts the issuer. The error set here is what fail() later
    // finds as the verify result.
    if (self->m_pinned) {
        if (self->m_leaf && self->m_pinned->trimmed().compare(self->m_leaf->fingerprint, Qt::CaseInsensitive) == 0)
            return 1;
        X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
        return 0;
    }
    return X509_verify_cert(store);
}

QString TLSSession::fingerprint(x509_st* certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!X509_digest(certificate, EVP_sha256(), digest, &length))
        return {};
    // Bytes 0x0A 0xFF become "0A:FF"; a full SHA-256 digest gives 95 characters.
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex(':').toUpper());
}

bool TLSSession::handshake(QByteArray& out)
{
    // SSL_get_error also looks at the thread's error queue, so an entry left by earlier work would
    // turn a plain "want read" into a failure.
    ERR_clear_error();
    const int result = SSL_do_handshake(m_ssl);
    // Drained before the result is judged: the first call yields the ClientHello, and a failing
    // one may leave an alert for the server.
    drain(out);
    if (result == 1) {
        m_verified = m_mode == TLSMode::verify;
        return true;
    }
    if (SSL_get_error(m_ssl, result) == SSL_ERROR_WANT_READ)
        return false;
    fail(result);
}

void TLSSession::feed(const char* data, qsizetype size)
{
    while (size > 0) {
        // BIO_write takes an int, so larger input goes in pieces of at most 1 GiB.
        const int part = int(std::min<qsizetype>(size, 1 << 30));
        if (BIO_write(SSL_get_rbio(m_ssl), data, part) != part)
            throw SQLError::connection(QStringLiteral("TLS: out of memory"));
        data += part;
        size -= part;
    }
}

qsizetype TLSSession::decrypt(QByteArray& into, QByteArray& out)
{
    qsizetype total = 0;
    // Reads until OpenSSL has no complete record left; otherwise data could sit in memory while
    // the caller waits on the network for more.
    for (;;) {
        const qsizetype old = into.size();
        into.resize(old + recordData);
        size_t got = 0;
        ERR_clear_error();
        const int result = SSL_read_ex(m_ssl, into.data() + old, size_t(recordData), &got);
        // Cuts the buffer back to what arrived. A failed read leaves got at 0, so the caller's
        // earlier content stays as it was.
        into.resize(old + qsizetype(got));
        if (result == 1) {
            total += qsizetype(got);
            continue;
        }
        drain(out);
        const int error = SSL_get_error(m_ssl, result);
        // Data before a close or a failure is handed on first; the next call meets it again.
        if (error == SSL_ERROR_WANT_READ || total > 0)
            return total;
        if (error == SSL_ERROR_ZERO_RETURN)
            throw SQLError::connection(QStringLiteral("the server closed the connection"));
        fail(result);
    }
}

void TLSSession::encrypt(const char* data, qsizetype size, QByteArray& out)
{
    if (size == 0)
        return;
    size_t written = 0;
    ERR_clear_error();
    // The memory BIO takes everything and partial writes are not enabled, so success means all of
    // the data was used. For example, 40000 bytes become records of 16384, 16384 and 7232.
    const int result = SSL_write_ex(m_ssl, data, size_t(size), &written);
    drain(out);
    if (result != 1)
        fail(result);
}

void TLSSession::drain(QByteArray& out)
{
    BIO* outgoing = SSL_get_wbio(m_ssl);
    const size_t pending = BIO_ctrl_pending(outgoing);
    if (pending == 0)
        return;
    const qsizetype old = out.size();
    out.resize(old + qsizetype(pending));
    const int got = BIO_read(outgoing, out.data() + old, int(pending));
    out.resize(old + std::max(got, 0));
}

void TLSSession::fail(int result)
{
    // Must be read before the error queue is cleared, since its answer depends on that queue.
    const int error = SSL_get_error(m_ssl, result);
    const long verifyResult = SSL_get_verify_result(m_ssl);
    // The certificate's verdict comes first because it says more than the general handshake error
    // OpenSSL queues alongside it.
    if (m_mode == TLSMode::verify && verifyResult != X509_V_OK) {
        ERR_clear_error();
        const QString message = u"TLS failed (" + QString::number(verifyResult) + u"): "
            + QString::fromUtf8(X509_verify_cert_error_string(verifyResult));
        if (m_leaf)
            throw SQLError::connection(message, *m_leaf);
        throw SQLError::connection(message);
    }
    const unsigned long code = ERR_peek_last_error();
    ERR_clear_error();
    if (code != 0) {
        const char* reason = ERR_reason_error_string(code);
        throw SQLError::connection(u"TLS failed (" + QString::number(ERR_GET_REASON(code)) + u"): "
            + (reason ? QString::fromUtf8(reason) : QString()));
    }
    if (error == SSL_ERROR_ZERO_RETURN || error == SSL_ERROR_SYSCALL)
        throw SQLError::connection(QStringLiteral("the server closed the connection"));
    throw SQLError::connection(u"TLS: error " + QString::number(error));
}

} // namespace quon
