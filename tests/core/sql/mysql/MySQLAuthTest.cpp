/*
 * Checks the password answers and the server-key handling of a MySQL login without opening a
 * connection. Signatures are compared with fixed vectors and then verified through libsodium
 * against the derived public key, which ties the two derivations together. Broken keys are wrapped
 * as PEM by one helper and handed to the parser by another, which turns the thrown error into a
 * value that a table of cases can compare. The last test assembles a whole RSA key from DER bytes,
 * passes it through the same parser and encrypts with the handle it gets back.
 */
#include "core/sql/mysql/MySQLAuth.h"
#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLEd25519.h"
#include "core/sql/mysql/MySQLPublicKey.h"
#include "support/PrintQString.h"
#include "support/PrintSQLError.h"

#include <gtest/gtest.h>
#include <sodium.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// libsodium reads 64 bytes of signature and 32 bytes of key through bare pointers, so the caller
// must pass arrays of at least those sizes; only the message carries its length.
bool verifies(const QByteArray& signature, const QByteArray& message, const QByteArray& publicKey)
{
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
               reinterpret_cast<const unsigned char*>(message.constData()), quint64(message.size()),
               reinterpret_cast<const unsigned char*>(publicKey.constData()))
        == 0;
}

// Gives nullopt when the key was accepted. An exception of another type isn't caught and fails the
// test by itself.
std::optional<SQLError> keyError(const QByteArray& pem)
{
    try {
        MySQLPublicKey::fromPEM(pem);
    } catch (const SQLError& error) {
        return error;
    }
    return std::nullopt;
}

// The base64 body stays on a single line, however long it is: the bytes 30 10 give "MBA=" between
// the two marker lines.
QByteArray pemOf(const char* label, const QByteArray& der)
{
    return QByteArray("-----BEGIN ") + label + "-----\n" + der.toBase64() + "\n-----END " + label + "-----\n";
}

} // namespace

// RFC 8032 section 7.1, test 1: the 32-byte secret is hashed like a password of 32 bytes.
TEST(MySQLEd25519, SignsLikeRFC8032)
{
    const QByteArray secret = QByteArray::fromHex("9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f");
    EXPECT_EQ(
        MySQLEd25519::publicKey(secret).toHex(), "d7502bc03170e799ae455f111530d770c58e34cc7ea130c80130f324cf2d3796");
    EXPECT_EQ(MySQLEd25519::sign({}, secret).toHex(),
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe"
        "24655141438e7a100b");
}

TEST(MySQLEd25519, SignaturesOfAnyPasswordVerify)
{
    const QByteArray message = "nonce of the server, 32 bytes...";
    for (const QByteArray& password : {QByteArray(), QByteArray(200, 'p'), u"pässwörd-ü✓"_s.toUtf8()}) {
        const QByteArray signature = MySQLEd25519::sign(message, password);
        // This must stop the test on a mismatch, because the verification below reads 64 bytes
        // whatever the array holds.
        ASSERT_EQ(signature.size(), 64);
        // Ed25519 takes no random input, so signing twice gives the same bytes.
        EXPECT_EQ(signature, MySQLEd25519::sign(message, password));
        EXPECT_TRUE(verifies(signature, message, MySQLEd25519::publicKey(password))) << password.size();
        // One added byte must spoil the signature; this also shows that the helper can say no.
        EXPECT_FALSE(verifies(signature, message + "x", MySQLEd25519::publicKey(password)));
    }
    // A long password is hashed whole, not cut to a key's 32 bytes.
    EXPECT_NE(MySQLEd25519::sign(message, QByteArray(40, 'p')), MySQLEd25519::sign(message, QByteArray(32, 'p')));
}

TEST(MySQLAuth, ScramblesOfTheSHAMethods)
{
    const QByteArray scramble = "abcdefghijklmnopqrst";
    // An empty password is answered with nothing at all, not with the hash of an empty string.
    EXPECT_TRUE(MySQLAuth::nativePassword({}, scramble).isEmpty());
    EXPECT_TRUE(MySQLAuth::cachingSHA2({}, scramble).isEmpty());
    // A longer nonce answers with its first 20 bytes only.
    EXPECT_EQ(MySQLAuth::nativePassword("secret", QByteArray(scramble + "uvw")),
        MySQLAuth::nativePassword("secret", scramble));
    EXPECT_EQ(
        MySQLAuth::cachingSHA2("secret", QByteArray(scramble + "uvw")), MySQLAuth::cachingSHA2("secret", scramble));
    try {
        MySQLAuth::rsaEncryptedPassword("secret", {}, "x");
        // Without this line the test would pass when no exception is thrown.
        ADD_FAILURE() << "encrypted without a nonce";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::protocolViolation(u"empty auth nonce"_s));
    }
}

TEST(MySQLPublicKey, BadKeysAreNamed)
{
    // A DER sequence of 15 bytes: tag 30, length 0d (13), then the content. The outer lengths
    // below count it.
    const QByteArray algorithm = QByteArray::fromHex("300d06092a864886f70d0101010500");
    // Each case breaks one thing. "3010" promises 16 bytes and brings none; "3085" announces a
    // length of five bytes. The last two have a correct outer length, 0x11 = 15 + 2 and 0x12 = 15
    // + 3, so the parser gets as far as the bit string (tag 03): first one without even its
    // unused-bits byte, then one where that byte is 1 instead of 0.
    const struct {
        const char* what;
        QByteArray pem;
        QString error;
    } cases[] = {
        {"no base64", "-----BEGIN PUBLIC KEY-----\n!!!\n-----END PUBLIC KEY-----\n",
            u"the server's public key is not PEM"_s},
        {"empty", {}, u"the server's public key is not PEM"_s},
        {"not a sequence", pemOf("PUBLIC KEY", QByteArray::fromHex("0400")), u"public key DER: unexpected element"_s},
        {"cut", pemOf("PUBLIC KEY", QByteArray::fromHex("3010")), u"public key DER ends early"_s},
        {"long length", pemOf("PUBLIC KEY", QByteArray::fromHex("3085")), u"public key DER: length too long"_s},
        {"empty bit string", pemOf("PUBLIC KEY", QByteArray::fromHex("3011") + algorithm + QByteArray::fromHex("0300")),
            u"public key DER ends early"_s},
        {"unused bits", pemOf("PUBLIC KEY", QByteArray::fromHex("3012") + algorithm + QByteArray::fromHex("030101")),
            u"public key bit string has unused bits"_s},
    };
    for (const auto& c : cases) {
        const std::optional<SQLError> error = keyError(c.pem);
        // Stops here when the key was accepted, since the next lines read through the optional.
        ASSERT_TRUE(error) << c.what;
        EXPECT_EQ(error->kind(), SQLError::Kind::protocolViolation) << c.what;
        EXPECT_EQ(error->message(), c.error) << c.what;
    }
    // A PKCS#1 block of nonsense reaches the import, which refuses it.
    const std::optional<SQLError> junk = keyError(pemOf("RSA PUBLIC KEY", "junk"));
    ASSERT_TRUE(junk);
    EXPECT_TRUE(junk->message().startsWith(u"the server's public key: "_s)) << junk->message().toStdString();
}

// The largest key OpenSSL takes, made of an odd 16,384-bit modulus: encrypting with it stays a public-key step.
TEST(MySQLPublicKey, A16384BitKeyEncrypts)
{
    QByteArray modulus(2048, '\x5a');
    // The top bit makes the number a full 2048 * 8 = 16,384 bits long, and the 1 in the last byte
    // makes it odd.
    modulus[0] = '\x80';
    modulus[2047] = '\x01';
    // Tag 02, then 82 for a length in two bytes: 0x0801 = 2049, the modulus and one zero in front.
    // Without that zero the set top bit would make the DER integer negative.
    const QByteArray integer = QByteArray::fromHex("02820801") + QByteArray(1, '\0') + modulus;
    const QByteArray exponent = QByteArray::fromHex("0203010001");
    const QByteArray body = integer + exponent;
    // The body has 4 + 1 + 2048 + 5 = 2058 bytes, 0x080A, so the length bytes are 08 and 0A. This
    // two-byte form holds up to 65,535.
    const QByteArray der = QByteArray::fromHex("3082") + QByteArray(1, char(body.size() >> 8))
        + QByteArray(1, char(body.size() & 0xFF)) + body;
    const MySQLPublicKey::Key key = MySQLPublicKey::fromPEM(pemOf("RSA PUBLIC KEY", der));
    // RSA output is as long as the modulus, whatever the length of the password.
    EXPECT_EQ(MySQLPublicKey::encrypt(key.get(), "secret").size(), 2048);
}
