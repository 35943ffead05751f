/*
 * Checks the password side of a PostgreSQL login with no socket: the client half of SCRAM-SHA-256
 * and the MD5 answer. A scram object is driven in a fixed order, clientFirst, then respond with
 * the server-first message, then finish with the server-final one, which is judged by what respond
 * derived. The published RFC exchange and a reference PBKDF2 supply the expected bytes, and
 * failures are compared by their whole error text through failureOf.
 */
#include "core/sql/postgres/PostgresAuth.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"
#include "support/ReferencePBKDF2.h"

#include <QRegularExpression>
#include <chrono>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// RFC 7677, section 3.
const QString rfcNonce = u"rOprNGfwEbeRWgbNEkqO"_s;
const QByteArray rfcServerFirst
    = "r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096";
const QByteArray rfcClientFinal
    = "c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,p=dHzbZapWIk4jUhN+Ute9ytag9zjfMHgsqmmiz7AndVQ=";
const QByteArray rfcServerFinal = "v=6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4=";

// `bare` is the client-first message without its leading "n,,". Passing it in lets a test use the
// RFC's user name, where start() sends an empty one.
PostgresSCRAM rfcExchange(const QString& bare = u"n=user,r=rOprNGfwEbeRWgbNEkqO"_s)
{
    return PostgresSCRAM(u"pencil"_s, rfcNonce, bare);
}

// The error's kind and text, or "(none)".
QString failureOf(const std::function<void()>& action)
{
    // Only SQLError becomes text. Another exception type passes through and fails the test.
    try {
        action();
    } catch (const SQLError& error) {
        return error.description();
    }
    return u"(none)"_s;
}

} // namespace

TEST(PostgresSCRAM, ReproducesTheRFC7677Exchange)
{
    PostgresSCRAM scram = rfcExchange();
    EXPECT_EQ(scram.clientFirst(), "n,,n=user,r=rOprNGfwEbeRWgbNEkqO");
    EXPECT_EQ(scram.respond(rfcServerFirst), rfcClientFinal);
    EXPECT_EQ(failureOf([&] { scram.finish(rfcServerFinal); }), u"(none)"_s);

    // The login's empty user name changes only what the AuthMessage covers.
    PostgresSCRAM anonymous = rfcExchange(u"n=,r=rOprNGfwEbeRWgbNEkqO"_s);
    // The proof is computed over the AuthMessage, which holds the client-first text, so "n=" for
    // "n=user" changes p= but leaves c= and r= as they were. The server's signature covers the
    // same text, so the RFC's v= no longer fits either.
    const QByteArray answer = anonymous.respond(rfcServerFirst);
    EXPECT_TRUE(answer.startsWith(rfcClientFinal.first(rfcClientFinal.indexOf(",p="))));
    EXPECT_NE(answer, rfcClientFinal);
    EXPECT_EQ(failureOf([&] { anonymous.finish(rfcServerFinal); }),
        u"Login refused: the server could not prove it knows the password (SCRAM signature mismatch)"_s);
}

TEST(PostgresSCRAM, RefusesBadServerFirstMessages)
{
    // The second case returns our nonce with nothing added, the third changes its first character;
    // both are refused. The last one passes: "+2" parses as 2, and the later r= and s= are ignored
    // because the first of a key counts.
    const struct {
        QByteArray serverFirst;
        QString error;
    } cases[] = {
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD", u"Protocol error: SCRAM server-first message is incomplete"_s},
        {"r=rOprNGfwEbeRWgbNEkqO,s=QUJD,i=1", u"Login refused: the server's SCRAM nonce does not extend ours"_s},
        {"r=xOprNGfwEbeRWgbNEkqOx,s=QUJD,i=1", u"Login refused: the server's SCRAM nonce does not extend ours"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=,i=1", u"Protocol error: SCRAM salt is not base64"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QU*D,i=1", u"Protocol error: SCRAM salt is not base64"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=0", u"Protocol error: SCRAM iteration count: 0"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=-1", u"Protocol error: SCRAM iteration count: -1"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=4096x", u"Protocol error: SCRAM iteration count: 4096x"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=4294967295", u"Protocol error: SCRAM iteration count: 4294967295"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=10000001", u"Protocol error: SCRAM iteration count: 10000001"_s},
        {"r=rOprNGfwEbeRWgbNEkqOx,s=QUJD,i=+2,r=other,s=", u"(none)"_s},
    };
    for (const auto& c : cases) {
        PostgresSCRAM scram = rfcExchange();
        EXPECT_EQ(failureOf([&] { scram.respond(c.serverFirst); }), c.error) << c.serverFirst.toStdString();
    }
}

TEST(PostgresSCRAM, ServerFinalMustProveTheServer)
{
    QByteArray changed = rfcServerFinal;
    // Index 3 is the second base64 character, after "v=" and one more. Swapping it keeps the value
    // decodable and of the same length, so the failure is a mismatch and not an incomplete
    // message.
    changed[3] = changed[3] == 'A' ? 'B' : 'A';
    // An e= attribute wins even beside a correct v=, as the second case shows.
    const struct {
        QByteArray serverFinal;
        QString error;
    } cases[] = {
        {"e=invalid-proof", u"Login refused: SCRAM: invalid-proof"_s},
        {rfcServerFinal + ",e=x", u"Login refused: SCRAM: x"_s},
        {changed, u"Login refused: the server could not prove it knows the password (SCRAM signature mismatch)"_s},
        {"", u"Protocol error: SCRAM server-final message is incomplete"_s},
        {"v=not*base64", u"Protocol error: SCRAM server-final message is incomplete"_s},
    };
    for (const auto& c : cases) {
        PostgresSCRAM scram = rfcExchange();
        // respond has to run first, since it derives the signature that finish compares with.
        scram.respond(rfcServerFirst);
        EXPECT_EQ(failureOf([&] { scram.finish(c.serverFinal); }), c.error) << c.serverFinal.toStdString();
    }
    // Before respond there is no signature to compare with.
    EXPECT_EQ(failureOf([] { rfcExchange().finish(rfcServerFinal); }),
        u"Protocol error: SCRAM server-final message is incomplete"_s);
}

TEST(PostgresSCRAM, PBKDF2MatchesOpenSSL)
{
    for (const int rounds : {1, 4096, 100000})
        EXPECT_EQ(PostgresSCRAM::pbkdf2("pencil", "salt", quint32(rounds)), referencePBKDF2("pencil", "salt", rounds))
            << rounds;
    // A password longer than the HMAC block is hashed first.
    const QByteArray longPassword(100, 'p');
    // SHA-256's HMAC block is 64 bytes, so 100 characters take the hashing path that "pencil" does
    // not.
    EXPECT_EQ(PostgresSCRAM::pbkdf2(longPassword, "s", 3), referencePBKDF2(longPassword, "s", 3));
}

// The checkpoint stops a long derivation: the login's time-out ends it.
TEST(PostgresSCRAM, PBKDF2StopsAtItsCheckpoint)
{
    // Throwing on the third call shows that the checkpoint runs repeatedly, and a count still at 3
    // afterwards shows that the exception left the derivation at once.
    int calls = 0;
    EXPECT_EQ(failureOf([&] {
        PostgresSCRAM::pbkdf2("p", "s", 9000000, [&] {
            if (++calls == 3)
                throw SQLError::timeout();
        });
    }),
        u"Timed out."_s);
    EXPECT_EQ(calls, 3);
}

TEST(PostgresSCRAM, SaslPrepMapsSpacesAndInvisibleCharacters)
{
    // ASCII stays as it is, even CR and LF. A no-break space becomes a plain space, soft hyphens
    // and zero-width spaces vanish, and compatibility forms are folded: fullwidth letters to plain
    // ones, the single character for Roman nine to "IX".
    const struct {
        QString password;
        QString prepared;
    } cases[] = {
        {u"pass word\r\n"_s, u"pass word\r\n"_s},
        {u"a\u00A0b"_s, u"a b"_s},
        {u"so\u00ADft"_s, u"soft"_s},
        {u"\uFF21\uFF42c"_s, u"Abc"_s},
        {u"a\u200Bb"_s, u"ab"_s},
        {u"\u2168"_s, u"IX"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PostgresSCRAM::saslPrep(c.password), c.prepared);
}

TEST(PostgresSCRAM, NonceIsBase64WithoutPadding)
{
    // 24 base64 characters carry exactly 18 bytes (24 * 6 / 8), so no "=" is needed. The alphabet
    // has no comma, which would end the r= attribute early.
    const QRegularExpression base64(u"^[A-Za-z0-9+/]{24}$"_s);
    const QString first = PostgresSCRAM::makeNonce();
    EXPECT_TRUE(base64.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, PostgresSCRAM::makeNonce());
    const QString bare = QString::fromUtf8(PostgresSCRAM::start(u"x"_s).clientFirst());
    EXPECT_TRUE(QRegularExpression(u"^n,,n=,r=[A-Za-z0-9+/]{24}$"_s).match(bare).hasMatch()) << bare.toStdString();
}

TEST(PostgresSCRAM, AttributesTakeTheFirstOfAKeyAndWholeValues)
{
    // The empty piece, "x" and "yz" have no key and are dropped, and the second r= loses to the
    // first. Values are cut at the first "=" only, so base64 padding and "1=2" survive.
    const auto attributes = PostgresSCRAM::attributes(u"r=a,,s=QUJD==,r=b,x,yz,i=1=2"_s);
    EXPECT_EQ(attributes.value(u'r'), u"a"_s);
    EXPECT_EQ(attributes.value(u's'), u"QUJD=="_s);
    EXPECT_EQ(attributes.value(u'i'), u"1=2"_s);
    EXPECT_EQ(attributes.size(), 3);
}

TEST(PostgresMD5, AnswerIsPostgreSQLsDoubleDigest)
{
    // md5(md5("secret" + "ann") in hex + salt), checked against Python's hashlib.
    EXPECT_EQ(PostgresMD5::response(u"ann"_s, u"secret"_s, "\x01\x02\x03\x04"), "mdeca128e3ebee166334a68f9e4d25e13b8");
    // Swapping the arguments changes the inner digest's input from "secretann" to "annsecret", so
    // this catches a mix-up of user and password.
    EXPECT_NE(PostgresMD5::response(u"secret"_s, u"ann"_s, "\x01\x02\x03\x04"),
        PostgresMD5::response(u"ann"_s, u"secret"_s, "\x01\x02\x03\x04"));
}
