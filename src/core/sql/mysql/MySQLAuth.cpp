/*
 * Computes what the client sends to prove its password under four MySQL login methods. plugin()
 * and name() translate between the enum and the method names, and response() picks the computation
 * for a method. The SHA answers are built from digest(), xored() and nonceOf(), while
 * rsaEncryptedPassword() is separate from response() and needs the server's public key. No state
 * is kept between calls.
 */
#include "core/sql/mysql/MySQLAuth.h"

#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLEd25519.h"
#include "core/sql/mysql/MySQLPublicKey.h"

#include <openssl/evp.h>

namespace quon::MySQLAuth {

namespace {

// Hashes `first` and then `second` as one message; an empty `second` adds nothing. The chain stops
// at the first failing step, and the context is freed before the throw.
QByteArray digest(const EVP_MD* md, QByteArrayView first, QByteArrayView second = {})
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = context && EVP_DigestInit_ex(context, md, nullptr) == 1
        && EVP_DigestUpdate(context, first.data(), size_t(first.size())) == 1
        && EVP_DigestUpdate(context, second.data(), size_t(second.size())) == 1
        && EVP_DigestFinal_ex(context, out, &size) == 1;
    EVP_MD_CTX_free(context);
    if (!ok)
        throw SQLError::authentication(QStringLiteral("the password digest failed"));
    return QByteArray(reinterpret_cast<const char*>(out), qsizetype(size));
}

// Repeats `b` along `a`, so the result is as long as `a`: with a 20-byte `b`, a[20] meets b[0]
// again. `b` must not be empty when `a` has bytes, as its size is the divisor.
QByteArray xored(QByteArray a, QByteArrayView b)
{
    for (qsizetype i = 0; i < a.size(); ++i)
        a[i] = char(a[i] ^ b[i % b.size()]);
    return a;
}

// The SHA answers sign the first 20 bytes of a longer scramble.
QByteArrayView nonceOf(QByteArrayView scramble)
{
    return scramble.first(std::min<qsizetype>(scramble.size(), 20));
}

} // namespace

std::optional<MySQLAuthPlugin> plugin(QStringView name)
{
    // A new plugin must be added to this list as well as to name(), or its name is not recognised
    // here.
    for (const MySQLAuthPlugin each : {MySQLAuthPlugin::nativePassword, MySQLAuthPlugin::cachingSHA2,
             MySQLAuthPlugin::ed25519, MySQLAuthPlugin::clearPassword})
        if (MySQLAuth::name(each) == name)
            return each;
    return std::nullopt;
}

QString name(MySQLAuthPlugin plugin)
{
    switch (plugin) {
    case MySQLAuthPlugin::nativePassword:
        return QStringLiteral("mysql_native_password");
    case MySQLAuthPlugin::cachingSHA2:
        return QStringLiteral("caching_sha2_password");
    case MySQLAuthPlugin::ed25519:
        return QStringLiteral("client_ed25519");
    case MySQLAuthPlugin::clearPassword:
        return QStringLiteral("mysql_clear_password");
    }
    return {};
}

QByteArray nativePassword(QByteArrayView password, QByteArrayView scramble)
{
    if (password.isEmpty())
        return {};
    const QByteArray once = digest(EVP_sha1(), password);
    // A server that keeps SHA1(SHA1(password)) can compute the same mask, XOR it away and hash the
    // result once to compare. The nonce comes first here but last in cachingSHA2(), and swapping
    // either order breaks the login.
    return xored(once, digest(EVP_sha1(), nonceOf(scramble), digest(EVP_sha1(), once)));
}

QByteArray cachingSHA2(QByteArrayView password, QByteArrayView scramble)
{
    if (password.isEmpty())
        return {};
    const QByteArray once = digest(EVP_sha256(), password);
    return xored(once, digest(EVP_sha256(), digest(EVP_sha256(), once), nonceOf(scramble)));
}

QByteArray rsaEncryptedPassword(QByteArrayView password, QByteArrayView nonce, QByteArrayView pem)
{
    // Keeps xored() from dividing by a length of zero.
    if (nonce.isEmpty())
        throw SQLError::protocolViolation(QStringLiteral("empty auth nonce"));
    QByteArray plain = password.toByteArray();
    // Added before the XOR, because the terminator is masked and encrypted together with the
    // password.
    plain.append('\0');
    const MySQLPublicKey::Key key = MySQLPublicKey::fromPEM(pem);
    return MySQLPublicKey::encrypt(key.get(), xored(plain, nonceOf(nonce)));
}

QByteArray response(MySQLAuthPlugin plugin, QByteArrayView password, QByteArrayView scramble, bool encrypted)
{
    switch (plugin) {
    case MySQLAuthPlugin::nativePassword:
        return nativePassword(password, scramble);
    case MySQLAuthPlugin::cachingSHA2:
        return cachingSHA2(password, scramble);
    case MySQLAuthPlugin::ed25519:
        // Gets the whole scramble, not cut to 20 bytes as for the SHA answers.
        return MySQLEd25519::sign(scramble, password);
    case MySQLAuthPlugin::clearPassword:
        if (!encrypted)
            throw SQLError::unsupported(
                QStringLiteral("mysql_clear_password without TLS (it would send the password in the clear)"));
        return password.toByteArray().append('\0');
    }
    return {};
}

} // namespace quon::MySQLAuth
