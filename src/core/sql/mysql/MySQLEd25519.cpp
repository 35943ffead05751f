#include "core/sql/mysql/MySQLEd25519.h"

#include "core/sql/SQLError.h"

#include <array>
#include <mutex>
#include <openssl/evp.h>
#include <sodium.h>

namespace quon::MySQLEd25519 {

namespace {

using Digest = std::array<unsigned char, 64>;
using Scalar = std::array<unsigned char, crypto_core_ed25519_SCALARBYTES>;
using Point = std::array<unsigned char, crypto_core_ed25519_BYTES>;

Digest sha512(std::initializer_list<QByteArrayView> parts)
{
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    Digest out {};
    bool ok = context && EVP_DigestInit_ex(context, EVP_sha512(), nullptr) == 1;
    for (const QByteArrayView part : parts)
        ok = ok && EVP_DigestUpdate(context, part.data(), size_t(part.size())) == 1;
    ok = ok && EVP_DigestFinal_ex(context, out.data(), nullptr) == 1;
    EVP_MD_CTX_free(context);
    if (!ok)
        throw SQLError::authentication(QStringLiteral("SHA-512 failed"));
    return out;
}

QByteArrayView viewOf(const unsigned char* data, size_t size)
{
    return {reinterpret_cast<const char*>(data), qsizetype(size)};
}

// The 64 bytes of SHA-512 reduced modulo the group order L.
Scalar reduced(const Digest& digest)
{
    Scalar out {};
    crypto_core_ed25519_scalar_reduce(out.data(), digest.data());
    return out;
}

Point timesBase(const Scalar& scalar)
{
    static std::once_flag initialised;
    std::call_once(initialised, [] {
        if (sodium_init() < 0)
            throw SQLError::authentication(QStringLiteral("libsodium did not start"));
    });
    Point out {};
    // Fails only for a scalar of zero, which neither a clamped secret nor a hash reduced modulo L gives in practice.
    if (crypto_scalarmult_ed25519_base_noclamp(out.data(), scalar.data()) != 0)
        throw SQLError::authentication(QStringLiteral("Ed25519 scalar multiplication failed"));
    return out;
}

// SHA-512 of the password, clamped: the secret scalar in the first half, the nonce key in the second.
Digest expandedSecret(QByteArrayView password)
{
    Digest h = sha512({password});
    h[0] &= 0xF8;
    h[31] = (h[31] & 0x3F) | 0x40;
    return h;
}

Scalar secretScalar(const Digest& h)
{
    Scalar s {};
    std::copy_n(h.begin(), s.size(), s.begin());
    return s;
}

} // namespace

QByteArray publicKey(QByteArrayView password)
{
    const Point a = timesBase(secretScalar(expandedSecret(password)));
    return viewOf(a.data(), a.size()).toByteArray();
}

QByteArray sign(QByteArrayView message, QByteArrayView password)
{
    const Digest h = expandedSecret(password);
    const Scalar secret = secretScalar(h);
    const Point a = timesBase(secret);
    const Scalar r = reduced(sha512({viewOf(h.data() + 32, 32), message}));
    const Point rPoint = timesBase(r);
    const Scalar k = reduced(sha512({viewOf(rPoint.data(), rPoint.size()), viewOf(a.data(), a.size()), message}));
    // The clamped secret can exceed L; reduce it through a 64-byte copy.
    Digest wide {};
    std::copy_n(secret.begin(), secret.size(), wide.begin());
    const Scalar s = reduced(wide);
    Scalar ks {};
    crypto_core_ed25519_scalar_mul(ks.data(), k.data(), s.data());
    Scalar sum {};
    crypto_core_ed25519_scalar_add(sum.data(), r.data(), ks.data());
    QByteArray signature = viewOf(rPoint.data(), rPoint.size()).toByteArray();
    signature.append(viewOf(sum.data(), sum.size()));
    sodium_memzero(wide.data(), wide.size());
    return signature;
}

} // namespace quon::MySQLEd25519
