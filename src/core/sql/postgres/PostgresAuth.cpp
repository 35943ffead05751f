/*
 * Computes the client's answers for PostgreSQL's SCRAM-SHA-256 and MD5 password logins. A SCRAM
 * login runs in a fixed order on one object: start() makes the nonce and the first message,
 * respond() checks the server's challenge, derives the proof and stores the signature the server
 * must show, and finish() compares that signature. The costly part is pbkdf2(), which reuses
 * prepared hash states through KeyedSHA256 and calls a checkpoint now and then. MD5 is a single
 * function without state.
 */
#include "core/sql/postgres/PostgresAuth.h"

#include "core/sql/SQLError.h"

#include <QStringView>
#include <memory>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <sys/random.h>

namespace quon {

namespace {

constexpr int digestSize = 32;
constexpr quint32 roundsPerCheckpoint = 4096;

using DigestContext = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

DigestContext newContext()
{
    DigestContext context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!context)
        throw std::bad_alloc();
    return context;
}

QByteArray digest(const EVP_MD* type, const QByteArray& bytes)
{
    QByteArray out(EVP_MD_get_size(type), Qt::Uninitialized);
    unsigned int size = 0;
    EVP_Digest(
        bytes.constData(), size_t(bytes.size()), reinterpret_cast<unsigned char*>(out.data()), &size, type, nullptr);
    return out;
}

QByteArray hmacSHA256(const QByteArray& key, const QByteArray& message)
{
    QByteArray out(digestSize, Qt::Uninitialized);
    unsigned int size = 0;
    HMAC(EVP_sha256(), key.constData(), int(key.size()), reinterpret_cast<const unsigned char*>(message.constData()),
        size_t(message.size()), reinterpret_cast<unsigned char*>(out.data()), &size);
    return out;
}

QByteArray lowerHex(const QByteArray& bytes)
{
    return bytes.toHex();
}

// Empty means failure, so callers treat an empty value as invalid too. The length test insists on
// padding: "c2FsdA==" decodes, "c2FsdA" is refused.
QByteArray strictBase64(const QString& text)
{
    const auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || text.size() % 4 != 0)
        return {};
    return *decoded;
}

// HMAC-SHA-256 under one key, its padded key blocks hashed once and copied
// for each message: PBKDF2 runs it millions of times.
class KeyedSHA256 {
public:
    explicit KeyedSHA256(const QByteArray& key) : m_inner(newContext()), m_outer(newContext()), m_work(newContext())
    {
        // HMAC works on a key of exactly one 64-byte SHA-256 block: longer keys are hashed first,
        // shorter ones filled with zeros.
        QByteArray block = key.size() > 64 ? digest(EVP_sha256(), key) : key;
        block.resize(64, '\0');
        QByteArray inner = block, outer = block;
        for (qsizetype i = 0; i < 64; ++i) {
            inner[i] = char(inner[i] ^ 0x36);
            outer[i] = char(outer[i] ^ 0x5c);
        }
        // These two states have absorbed the key blocks and are only copied from now on. For a
        // 32-byte message this leaves two block computations per HMAC in place of four.
        EVP_DigestInit_ex(m_inner.get(), EVP_sha256(), nullptr);
        EVP_DigestUpdate(m_inner.get(), inner.constData(), 64);
        EVP_DigestInit_ex(m_outer.get(), EVP_sha256(), nullptr);
        EVP_DigestUpdate(m_outer.get(), outer.constData(), 64);
    }

    // `out` = HMAC(key, first + second); `out` may be `first`.
    void sign(const unsigned char* first, size_t firstSize, const unsigned char* second, size_t secondSize,
        unsigned char* out)
    {
        // The inner digest has its own buffer and `out` is written last, after `first` has been
        // read; that is what lets the two be the same. m_work is overwritten by each call, so one
        // object cannot serve two calls at once.
        unsigned char innerDigest[digestSize];
        EVP_MD_CTX_copy_ex(m_work.get(), m_inner.get());
        EVP_DigestUpdate(m_work.get(), first, firstSize);
        if (secondSize > 0)
            EVP_DigestUpdate(m_work.get(), second, secondSize);
        EVP_DigestFinal_ex(m_work.get(), innerDigest, nullptr);
        EVP_MD_CTX_copy_ex(m_work.get(), m_outer.get());
        EVP_DigestUpdate(m_work.get(), innerDigest, digestSize);
        EVP_DigestFinal_ex(m_work.get(), out, nullptr);
    }

private:
    DigestContext m_inner;
    DigestContext m_outer;
    DigestContext m_work;
};

bool inRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// RFC 3454 table B.1: mapped to nothing.
bool mapsToNothing(char32_t c)
{
    return c == 0x00AD || c == 0x034F || c == 0x1806 || inRange(c, 0x180B, 0x180D) || inRange(c, 0x200B, 0x200D)
        || c == 0x2060 || inRange(c, 0xFE00, 0xFE0F) || c == 0xFEFF;
}

// RFC 3454 table C.1.2: spaces other than ASCII's.
bool isOtherSpace(char32_t c)
{
    return c == 0x00A0 || c == 0x1680 || inRange(c, 0x2000, 0x200B) || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

PostgresSCRAM PostgresSCRAM::start(const QString& password)
{
    const QString nonce = makeNonce();
    // The user name is left empty here. This text goes into the signed message again in respond(),
    // so it must stay exactly what the server was sent.
    return PostgresSCRAM(password, nonce, u"n=,r=" + nonce);
}

PostgresSCRAM::PostgresSCRAM(const QString& password, QString clientNonce, QString clientFirstBare)
    : m_password(saslPrep(password)), m_clientNonce(std::move(clientNonce)),
      m_clientFirstBare(std::move(clientFirstBare))
{
}

// Plain ASCII passes unchanged. Otherwise a soft hyphen (U+00AD) disappears, a no-break space
// (U+00A0) becomes a space, and NFKC then unifies equivalent forms, such as the single character
// "ﬁ" into "fi". Without this, the same password typed in another form would give other bytes and
// another key.
QString PostgresSCRAM::saslPrep(const QString& password)
{
    bool ascii = true;
    for (const QChar c : password)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii)
        return password;
    QString mapped;
    mapped.reserve(password.size());
    // Goes by code points, so a character stored as a surrogate pair is tested and copied whole.
    for (const char32_t c : password.toUcs4()) {
        if (mapsToNothing(c))
            continue;
        if (isOtherSpace(c))
            mapped.append(u' ');
        else
            mapped.append(QStringView(QChar::fromUcs4(c)));
    }
    return mapped.normalized(QString::NormalizationForm_KC);
}

QString PostgresSCRAM::makeNonce()
{
    // 18 bytes make exactly 24 base64 characters without padding, and none of them can be the
    // comma that separates SCRAM attributes.
    unsigned char bytes[18];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        // The kernel's generator, never a weaker one: without it the login fails.
        if (::getrandom(bytes, sizeof bytes, 0) != ssize_t(sizeof bytes))
            throw SQLError::connection(QStringLiteral("no random bytes for the SCRAM nonce"));
    }
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toBase64());
}

QHash<QChar, QString> PostgresSCRAM::attributes(const QString& message)
{
    QHash<QChar, QString> out;
    for (const QStringView piece : QStringView(message).split(u',', Qt::SkipEmptyParts)) {
        // The first of two attributes with the same letter wins, and pieces without "=" in second
        // place are ignored.
        if (piece.size() < 2 || piece[1] != u'=' || out.contains(piece[0]))
            continue;
        // Only the letter and the first "=" are cut off, so the padding of a value survives:
        // "s=QQ==" gives "QQ==".
        out.insert(piece[0], piece.sliced(2).toString());
    }
    return out;
}

QByteArray PostgresSCRAM::pbkdf2(
    const QByteArray& password, const QByteArray& salt, quint32 iterations, const PostgresCheckpoint& checkpoint)
{
    KeyedSHA256 hmac(password);
    // The output is as long as one SHA-256 digest, so a single PBKDF2 block, number 1 in
    // big-endian form, is enough.
    const unsigned char blockIndex[4] = {0, 0, 0, 1};
    unsigned char u[digestSize];
    hmac.sign(reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), blockIndex, 4, u);
    QByteArray out(reinterpret_cast<const char*>(u), digestSize);
    auto* result = reinterpret_cast<unsigned char*>(out.data());
    // The first round is done above, so one iteration skips the loop. Each round signs the
    // previous digest in place and folds it into the result by XOR. With 10000 iterations the
    // checkpoint runs at rounds 4096 and 8192; with 4096 it does not run.
    for (quint32 round = 1; round < iterations; ++round) {
        if (round % roundsPerCheckpoint == 0 && checkpoint)
            checkpoint();
        hmac.sign(u, digestSize, nullptr, 0, u);
        for (int i = 0; i < digestSize; ++i)
            result[i] ^= u[i];
    }
    return out;
}

QByteArray PostgresSCRAM::respond(const QByteArray& serverFirstBytes, const PostgresCheckpoint& checkpoint)
{
    const QString serverFirst = QString::fromUtf8(serverFirstBytes);
    const QHash<QChar, QString> attrs = attributes(serverFirst);
    if (!attrs.contains(u'r') || !attrs.contains(u's') || !attrs.contains(u'i'))
        throw SQLError::protocolViolation(QStringLiteral("SCRAM server-first message is incomplete"));
    const QString nonce = attrs.value(u'r');
    // The server must return our nonce with something of its own added; this ties its message to
    // this login and rules out a mere echo.
    if (!nonce.startsWith(m_clientNonce) || nonce.size() <= m_clientNonce.size())
        throw SQLError::authentication(QStringLiteral("the server's SCRAM nonce does not extend ours"));
    const QByteArray salt = strictBase64(attrs.value(u's'));
    if (salt.isEmpty())
        throw SQLError::protocolViolation(QStringLiteral("SCRAM salt is not base64"));
    const QString count = attrs.value(u'i');
    bool ok = false;
    // toUInt tolerates surrounding spaces, which the comparison with the trimmed text rejects
    // below. The upper limit is checked before pbkdf2(), as the server chooses how much work it
    // asks for.
    const quint32 iterations = QStringView(count).startsWith(u'-') ? 0 : count.toUInt(&ok, 10);
    if (!ok || iterations == 0 || iterations > maximumIterations || count.trimmed() != count)
        throw SQLError::protocolViolation(u"SCRAM iteration count: " + count);

    const QByteArray saltedPassword = pbkdf2(m_password.toUtf8(), salt, iterations, checkpoint);
    const QByteArray clientKey = hmacSHA256(saltedPassword, "Client Key");
    const QByteArray storedKey = digest(EVP_sha256(), clientKey);
    const QString withoutProof = u"c=biws,r=" + nonce;
    // Both sides sign these three messages joined by commas, so serverFirst goes in as received,
    // not rebuilt from its attributes, and withoutProof must match the start of the reply.
    const QByteArray authMessage = (m_clientFirstBare + u',' + serverFirst + u',' + withoutProof).toUtf8();
    const QByteArray clientSignature = hmacSHA256(storedKey, authMessage);
    // The server knows only the hash of the client key. It computes the same signature, undoes the
    // XOR and checks that the result hashes to the stored key.
    QByteArray proof = clientKey;
    for (int i = 0; i < digestSize; ++i)
        proof[i] = char(proof[i] ^ clientSignature[i]);
    const QByteArray serverKey = hmacSHA256(saltedPassword, "Server Key");
    // Kept for finish(), which without it cannot accept any final message.
    m_serverSignature = hmacSHA256(serverKey, authMessage);
    return withoutProof.toUtf8() + ",p=" + proof.toBase64();
}

// Returns normally only when the server's signature matches the stored one. An error attribute is
// looked at first; a missing or undecodable signature, or a call before respond(), ends at the
// last throw.
void PostgresSCRAM::finish(const QByteArray& serverFinal) const
{
    const QHash<QChar, QString> attrs = attributes(QString::fromUtf8(serverFinal));
    if (attrs.contains(u'e'))
        throw SQLError::authentication(u"SCRAM: " + attrs.value(u'e'));
    if (m_serverSignature && attrs.contains(u'v')) {
        const QByteArray shown = strictBase64(attrs.value(u'v'));
        if (!shown.isEmpty()) {
            if (shown != *m_serverSignature)
                throw SQLError::authentication(
                    QStringLiteral("the server could not prove it knows the password (SCRAM signature mismatch)"));
            return;
        }
    }
    throw SQLError::protocolViolation(QStringLiteral("SCRAM server-final message is incomplete"));
}

namespace PostgresMD5 {

QByteArray response(const QString& user, const QString& password, const QByteArray& salt)
{
    // The second hash runs over the 32 hex characters of the first, not its 16 raw bytes, followed
    // by the salt. The answer is 35 characters long with its "md5" prefix.
    const QByteArray inner = lowerHex(digest(EVP_md5(), password.toUtf8() + user.toUtf8()));
    return "md5" + lowerHex(digest(EVP_md5(), inner + salt));
}

} // namespace PostgresMD5

} // namespace quon
