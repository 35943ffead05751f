/*
 * Turns the PEM text of a server's RSA key into an OpenSSL key and encrypts a password with it.
 * fromPEM() strips the text down to base64, decodes it and, unless the label says PKCS#1, has
 * unwrapSPKI() peel off the outer DER layers, since the OpenSSL call that follows takes the bare
 * RSA key. Failures while reading the key are protocol violations, while those during encryption
 * are authentication errors.
 */
#include "core/sql/mysql/MySQLPublicKey.h"

#include "core/sql/SQLError.h"

#include <QStringList>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

namespace quon::MySQLPublicKey {

namespace {

[[noreturn]] void derFails(const char* what)
{
    throw SQLError::protocolViolation(QString::fromLatin1(what));
}

// One DER element after another, each of the tag the caller expects.
class DERReader {
public:
    explicit DERReader(QByteArrayView bytes) : m_bytes(bytes) { }

    // Returns the contents of the next element without its tag and length, as a view into the
    // reader's bytes, and moves past it. A nested element is read by giving that view to another
    // DERReader.
    QByteArrayView element(quint8 tag)
    {
        if (m_position >= m_bytes.size())
            derFails("public key DER ends early");
        if (quint8(m_bytes[m_position++]) != tag)
            derFails("public key DER: unexpected element");
        if (m_position >= m_bytes.size())
            derFails("public key DER ends early");
        quint64 length = quint8(m_bytes[m_position++]);
        // From 0x80 on, the low seven bits count the length bytes that follow, highest first: 82
        // 01 22 means 290. At most four are taken, so the value fits 32 bits and the later cast to
        // qsizetype cannot overflow.
        if (length >= 0x80) {
            const int count = int(length & 0x7F);
            if (count > 4)
                derFails("public key DER: length too long");
            length = 0;
            for (int i = 0; i < count; ++i) {
                if (m_position >= m_bytes.size())
                    derFails("public key DER ends early");
                length = (length << 8) | quint8(m_bytes[m_position++]);
            }
        }
        if (length > quint64(m_bytes.size() - m_position))
            derFails("public key DER ends early");
        const QByteArrayView contents = m_bytes.sliced(m_position, qsizetype(length));
        m_position += qsizetype(length);
        return contents;
    }

private:
    QByteArrayView m_bytes;
    qsizetype m_position = 0;
};

QString openSSLError()
{
    // Takes the oldest error of this thread's queue and drops the rest, so that a later failure
    // does not report a stale one.
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return QStringLiteral("unknown");
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return QString::fromLatin1(text);
}

bool isNewline(QChar c)
{
    return c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r' || c == QChar(0x85) || c == QChar(0x2028)
        || c == QChar(0x2029);
}

} // namespace

void KeyFree::operator()(EVP_PKEY* key) const
{
    EVP_PKEY_free(key);
}

QByteArray unwrapSPKI(QByteArrayView der)
{
    DERReader outer(der);
    DERReader inside(outer.element(0x30));
    inside.element(0x30); // the algorithm
    const QByteArrayView bits = inside.element(0x03);
    if (bits.isEmpty())
        derFails("public key DER ends early");
    // A bit string's first byte counts the unused bits at its end. A key fills whole bytes, so it
    // must be 0, and it is cut off below.
    if (bits[0] != 0)
        derFails("public key bit string has unused bits");
    return bits.sliced(1).toByteArray();
}

Key fromPEM(QByteArrayView pem)
{
    const QString text = QString::fromUtf8(pem);
    QString body;
    qsizetype lineStart = 0;
    // Runs one step past the last character so that a final line without a newline is handled too.
    // "\r\n" yields an empty line in between, which is skipped.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isNewline(text[i]))
            continue;
        const QStringView line = QStringView(text).sliced(lineStart, i - lineStart);
        if (!line.isEmpty() && !line.startsWith(u"-----"))
            body += line;
        lineStart = i + 1;
    }
    // Decoding stops at any character outside the alphabet, which is why the line ends and the
    // dashed lines had to go first.
    const auto decoded = QByteArray::fromBase64Encoding(
        body.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Latin-1 would turn a character outside it into "?", which base64 refuses anyway.
    if (!decoded || body.isEmpty())
        throw SQLError::protocolViolation(QStringLiteral("the server's public key is not PEM"));
    const QByteArray pkcs1 = text.contains(u"BEGIN RSA PUBLIC KEY") ? *decoded : unwrapSPKI(*decoded);
    // d2i_PublicKey moves the pointer it is given, so it gets a variable of its own.
    const auto* at = reinterpret_cast<const unsigned char*>(pkcs1.constData());
    EVP_PKEY* key = d2i_PublicKey(EVP_PKEY_RSA, nullptr, &at, long(pkcs1.size()));
    if (!key)
        throw SQLError::protocolViolation(u"the server's public key: " + openSSLError());
    return Key(key);
}

QByteArray encrypt(EVP_PKEY* key, QByteArrayView plain)
{
    EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
    size_t size = 0;
    QByteArray out;
    // The first EVP_PKEY_encrypt has no output buffer and only reports the largest size needed.
    // The chain stops at the first step that fails. OAEP with SHA-1 takes 42 bytes of the key's
    // size, so a 2048-bit key accepts at most 214 bytes.
    bool ok = context && EVP_PKEY_encrypt_init(context) == 1
        && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) == 1
        && EVP_PKEY_CTX_set_rsa_oaep_md(context, EVP_sha1()) == 1
        && EVP_PKEY_encrypt(
               context, nullptr, &size, reinterpret_cast<const unsigned char*>(plain.data()), size_t(plain.size()))
            == 1;
    if (ok) {
        out.resize(qsizetype(size));
        ok = EVP_PKEY_encrypt(context, reinterpret_cast<unsigned char*>(out.data()), &size,
                 reinterpret_cast<const unsigned char*>(plain.data()), size_t(plain.size()))
            == 1;
        // The second call stores the size actually written, which may be below the one reported
        // before.
        out.resize(qsizetype(size));
    }
    // Reached on success and failure alike, and harmless for a null context, so the throw below
    // leaks nothing.
    EVP_PKEY_CTX_free(context);
    if (!ok)
        throw SQLError::authentication(u"could not encrypt the password with the server's key: " + openSSLError());
    return out;
}

} // namespace quon::MySQLPublicKey
