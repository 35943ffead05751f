// The driver against a scripted server: the login methods MariaDB does not
// have, and hostile answers.
#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLChannel.h"
#include "core/sql/mysql/MySQLConnection.h"
#include "core/sql/mysql/MySQLEd25519.h"
#include "core/sql/mysql/MySQLLogin.h"
#include "core/sql/mysql/MySQLPacket.h"
#include "support/MySQLPayloads.h"
#include "support/PrintQString.h"
#include "support/PrintSQLError.h"
#include "support/ScriptedPeer.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <sys/resource.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Peers offer this set unless a case adds TLS or takes deprecateEOF away.
constexpr quint32 plainCapabilities = MySQLCapability::asked | MySQLCapability::connectWithDB;
// Twenty bytes, which the greeting sends as 8 + 12 and the expected answers are computed from.
const QByteArray peerScramble = "0123456789abcdefghij";
const QString peerPassword = u"secret"_s;

// The framing advances the counter it is given; here that is the by-value parameter, so each
// script states its packet numbers itself. With payloads this short the result is one packet
// behind a header of four bytes.
QByteArray packet(quint8 sequence, const QByteArray& payload)
{
    return MySQLFraming::packets(payload, sequence);
}

// Lowest byte first: le(42, 4) is 2a 00 00 00.
QByteArray le(quint64 value, int width)
{
    MySQLWriter writer;
    writer.uint(value, width);
    return writer.bytes();
}

QByteArray greetingPayload(const QByteArray& plugin, quint32 capabilities)
{
    // The 0x15 is 21, the nonce and its NUL. The capabilities go out in halves around the
    // character set and the status.
    return QByteArray(1, '\x0a') + "11.0.0-peer" + '\0' + le(42, 4) + peerScramble.left(8) + '\0'
        + le(capabilities & 0xFFFF, 2) + '\x2d' + le(0x0002, 2) + le(capabilities >> 16, 2) + '\x15'
        + QByteArray(10, '\0') + peerScramble.mid(8) + '\0' + plugin + '\0';
}

// The three zeros are the OK mark and two counts of zero, so the payload has seven bytes. Other
// tests rely on this beginning.
QByteArray okPayload(quint16 status = 0x0002, quint16 warnings = 0)
{
    return QByteArray(3, '\0') + le(status, 2) + le(warnings, 2);
}

// The tests build the request after listen(), since the port is the peer's own.
ConnectRequest peerRequest(const ScriptedPeer& peer, TLSMode tls = TLSMode::disable, double timeout = 5)
{
    return ConnectRequest(u"127.0.0.1"_s, peer.port(), u"ann"_s, peerPassword, std::nullopt, tls, timeout);
}

// The size on the wire of the client's first login packet to a server that offers `offered`, without a database.
qsizetype responseSize(quint32 offered, qsizetype answer, const QString& method)
{
    // A script waits for a number of bytes, so the size must be known before the client connects.
    // The client's own builder supplies it, with filler in place of the answer because only the
    // length matters. The user name must be as long as the one in peerRequest.
    const ConnectRequest request(u"h"_s, 1, u"ann"_s, {}, std::nullopt, TLSMode::disable, 1);
    // What the client asks for and the server offers, plus two capabilities that are set
    // regardless of the offer.
    const quint32 inForce = (offered & (MySQLCapability::asked | MySQLCapability::ssl)) | MySQLCapability::protocol41
        | MySQLCapability::secureConnection;
    // The 4 is the packet header.
    return 4 + MySQLLogin::handshakeResponse(inForce, request, QByteArray(answer, 'a'), method).size();
}

std::optional<SQLError> loginFails(const ConnectRequest& request)
{
    try {
        // A login that succeeds is closed and waited for, so the client's side of the conversation
        // is over when this returns nullopt.
        MySQLConnection::open(request)->close().waitForFinished();
    } catch (const SQLError& error) {
        return error;
    }
    return std::nullopt;
}

QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// A key made by `openssl genpkey`, and its public half in either PEM form.
struct PeerKey {
    // Must stay above privateFile, whose initializer asks it for a path.
    TempDir folder;
    QString privateFile = folder.file(u"key.pem"_s);
    QByteArray spki;
    QByteArray pkcs1;

    PeerKey()
    {
        const QString at = u"cd "_s + shellQuote(folder.path()) + u" && "_s;
        // A failing command isn't reported here. It leaves texts without a PEM heading, which the
        // test asserts before using them.
        shell(at + u"openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out key.pem 2>/dev/null"_s);
        spki = shell(at + u"openssl pkey -in key.pem -pubout"_s).output.toUtf8();
        pkcs1 = shell(at + u"openssl rsa -in key.pem -RSAPublicKey_out 2>/dev/null"_s).output.toUtf8();
    }

    QByteArray decrypt(const QByteArray& cipher) const
    {
        QFile file(privateFile);
        file.open(QIODevice::ReadOnly);
        const QByteArray pem = file.readAll();
        // The memory BIO reads from the array in place, so the array has to live until the key is
        // parsed.
        BIO* bio = BIO_new_mem_buf(pem.constData(), int(pem.size()));
        EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
        QByteArray out(512, '\0');
        // Goes in as the room available and comes out as the length of the plain text. 512 bytes
        // are ample for a 2048-bit key, whose blocks have 256.
        size_t size = size_t(out.size());
        // The padding can be chosen only after the init call, and the chain stops at the first
        // step that fails.
        const bool ok = EVP_PKEY_decrypt_init(context) == 1
            && EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_OAEP_PADDING) == 1
            && EVP_PKEY_decrypt(context, reinterpret_cast<unsigned char*>(out.data()), &size,
                   reinterpret_cast<const unsigned char*>(cipher.constData()), size_t(cipher.size()))
                == 1;
        EVP_PKEY_CTX_free(context);
        EVP_PKEY_free(key);
        // A failure gives a readable marker that no expected password equals.
        return ok ? out.left(qsizetype(size)) : QByteArray("(not decrypted)");
    }
};

// XOR undoes itself, so this removes the mask the client applied. The nonce repeats after 20
// bytes; "secret" and its NUL use the first seven.
QByteArray xoredWithScramble(QByteArray bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ peerScramble[i % peerScramble.size()]);
    return bytes;
}

} // namespace

TEST(MySQLPeerLogin, CachingSHA2FastPathSendsOnlyTheScramble)
{
    ScriptedPeer peer;
    // The answer is a SHA-256 hash, hence 32.
    const qsizetype response = responseSize(plainCapabilities, 32, u"caching_sha2_password"_s);
    // Both sides share one counter: greeting 0, the client's answer 1, then 2 and 3 from the
    // server. 01 03 says that the hash was enough, and the client has nothing to send before the
    // OK.
    peer.send(packet(0, greetingPayload("caching_sha2_password", plainCapabilities)))
        .expect(response)
        .send(packet(2, "\x01\x03"))
        .send(packet(3, okPayload()))
        .expect(5) // COM_QUIT
        .expect(1); // nothing more: ends at the client's close
    peer.listen();
    EXPECT_FALSE(loginFails(peerRequest(peer)));
    // The received bytes are complete only when the script has ended; read earlier, they could
    // lack the last command.
    ASSERT_TRUE(peer.waitForScripts(1));
    const QByteArray received = peer.received();
    // Only the login packet, then COM_QUIT.
    ASSERT_EQ(received.size(), response + 5);
    // A command starts a new count at 0, so the five bytes are 01 00 00 00 01.
    EXPECT_EQ(received.right(5), packet(0, "\x01"));
    const QByteArray hashed = sha256(peerPassword.toUtf8());
    // The answer is SHA256(SHA256(SHA256(password)) + nonce) XOR SHA256(password). The peer can't
    // read the password from it but can check it with the stored double hash.
    QByteArray expected = sha256(sha256(hashed) + peerScramble);
    for (qsizetype i = 0; i < expected.size(); ++i)
        expected[i] = char(expected[i] ^ hashed[i]);
    // 0x20 is the length byte, 32, that stands before the answer.
    EXPECT_TRUE(received.contains(QByteArray(QByteArray(1, 0x20) + expected)));
}

TEST(MySQLPeerLogin, CachingSHA2FullAuthenticationOverTLSSendsThePassword)
{
    // The conversation is encrypted both times. What changes is whether an unchecked certificate
    // is good enough to send the password itself.
    for (const bool exempt : {true, false}) {
        ScriptedPeer peer;
        const quint32 offered = plainCapabilities | MySQLCapability::ssl;
        // The first 36 bytes are a header and the 32-byte TLS request, sent in the clear as packet
        // 1. The login answer follows inside TLS as packet 2, so the peer goes on with 3. 01 04
        // demands the full password, which comes as a header, six letters and a NUL.
        peer.send(packet(0, greetingPayload("caching_sha2_password", offered)))
            .expect(36)
            .startTLS(TestCertificates::shared().localhost)
            .expect(responseSize(offered, 32, u"caching_sha2_password"_s))
            .send(packet(3, "\x01\x04"))
            .expect(4 + 7)
            .send(packet(5, okPayload()))
            .expect(1); // COM_QUIT's first byte, or the client's close
        peer.listen();
        ConnectRequest request = peerRequest(peer, TLSMode::require);
        request.exemptsThisMac = exempt;
        const std::optional<SQLError> error = loginFails(request);
        ASSERT_TRUE(peer.waitForScripts(1));
        if (exempt) {
            EXPECT_FALSE(error) << error->description().toStdString();
            EXPECT_TRUE(peer.received().contains(packet(4, "secret" + QByteArray(1, '\0'))));
        } else {
            // The certificate was not checked: whoever answered could be reading.
            EXPECT_EQ(error, SQLError::notEncrypted(u"127.0.0.1"_s, true))
                << (error ? error->description().toStdString() : "");
            // The client must give up before the password leaves it, not after.
            EXPECT_FALSE(peer.received().contains("secret"));
        }
    }
}

TEST(MySQLPeerLogin, CachingSHA2FullAuthenticationWithoutTLSEncryptsForTheServersKey)
{
    // Static, so that openssl makes one key for the whole run of the process.
    static const PeerKey key;
    ASSERT_TRUE(key.spki.startsWith("-----BEGIN PUBLIC KEY-----")) << key.spki.toStdString();
    ASSERT_TRUE(key.pkcs1.startsWith("-----BEGIN RSA PUBLIC KEY-----")) << key.pkcs1.toStdString();
    // A key file with Windows line ends must be read like the original.
    QByteArray crlf = key.spki;
    crlf.replace("\n", "\r\n");
    for (const QByteArray& pem : {key.spki, crlf, key.pkcs1}) {
        ScriptedPeer peer;
        const qsizetype response = responseSize(plainCapabilities, 32, u"caching_sha2_password"_s);
        // After 01 04 the client asks for the key with a packet of one byte, 02, and gets the PEM
        // text behind a 01. Its answer is one RSA block, 256 bytes for a 2048-bit key. The numbers
        // alternate: 3 and 5 are the client's, 4 and 6 the server's.
        peer.send(packet(0, greetingPayload("caching_sha2_password", plainCapabilities)))
            .expect(response)
            .send(packet(2, "\x01\x04"))
            .expect(5)
            .send(packet(4, "\x01" + pem))
            .expect(4 + 256)
            .send(packet(6, okPayload()))
            .expect(1);
        peer.listen();
        const std::optional<SQLError> error = loginFails(peerRequest(peer));
        EXPECT_FALSE(error) << error->description().toStdString();
        ASSERT_TRUE(peer.waitForScripts(1));
        const QByteArray received = peer.received();
        EXPECT_EQ(received.mid(response, 5), packet(3, "\x02"));
        // Skips the login packet, the five bytes of the key request and the header of the cipher.
        const QByteArray cipher = received.mid(response + 5 + 4, 256);
        // The NUL is masked and encrypted with the password, so it must come back too.
        EXPECT_EQ(xoredWithScramble(key.decrypt(cipher)), "secret" + QByteArray(1, '\0'));
    }
}

TEST(MySQLPeerLogin, SwitchesToMethodsThatCannotBeAnswered)
{
    // The client opens with mysql_native_password although the greeting names another method, so
    // each case arrives while that answer stands. FE asks for a switch, and alone it means the old
    // method, which has no name on the wire. The literal before "dialog" is split because the "d"
    // would otherwise be read as part of the hex escape.
    const struct {
        QByteArray request;
        SQLError error;
    } cases[] = {
        {"\xfemysql_clear_password" + QByteArray(1, '\0'),
            SQLError::unsupported(u"mysql_clear_password without TLS (it would send the password in the clear)"_s)},
        {"\xfe"
         "dialog"
                + QByteArray(1, '\0') + "x",
            SQLError::unsupported(u"dialog"_s)},
        {"\xfe", SQLError::unsupported(u"mysql_old_password"_s)},
        {"\x01\x03", SQLError::protocolViolation(u"unexpected auth data for mysql_native_password"_s)},
        {"\x07", SQLError::protocolViolation(u"unexpected packet during login"_s)},
        {QByteArray("\xff\x15\x04#28000Access denied"), SQLError::authentication(u"Access denied"_s)},
        {packet(9, okPayload()).mid(4), SQLError::protocolViolation(u"packet out of order (got 9, expected 2)"_s)},
    };
    for (const auto& c : cases) {
        ScriptedPeer peer;
        const qsizetype response = responseSize(plainCapabilities, 20, u"mysql_native_password"_s);
        QByteArray answer = packet(2, c.request);
        // The OK payload is the one case that begins with three zeros. It is sent as packet 9
        // where 2 is due, so a valid message is refused for its number alone.
        if (c.request.startsWith(okPayload().left(3)))
            answer = packet(9, c.request);
        peer.send(packet(0, greetingPayload("client_ed25519", plainCapabilities)))
            .expect(response)
            .send(answer)
            .expect(1); // nothing more: ends at the client's close
        peer.listen();
        EXPECT_EQ(loginFails(peerRequest(peer)), c.error) << c.request.toHex().toStdString();
        ASSERT_TRUE(peer.waitForScripts(1));
        // Nothing after the first login packet: no answer to a method that was refused.
        EXPECT_EQ(peer.received().size(), response);
    }
}

TEST(MySQLPeerLogin, Ed25519SwitchSignsTheWholeNonce)
{
    // The last of the 32 bytes is a NUL. It belongs to what is signed, while the NUL behind a
    // 20-byte nonce is cut off.
    const QByteArray nonce = QByteArray(31, 'n') + '\0';
    ScriptedPeer peer;
    const qsizetype response = responseSize(plainCapabilities, 20, u"mysql_native_password"_s);
    // A switch names the method, a NUL and fresh data. The answer is the bare signature: a header
    // and 64 bytes.
    peer.send(packet(0, greetingPayload("client_ed25519", plainCapabilities)))
        .expect(response)
        .send(packet(2,
            "\xfe"
            "client_ed25519"
                + QByteArray(1, '\0') + nonce))
        .expect(4 + 64)
        .send(packet(4, okPayload()))
        .expect(1);
    peer.listen();
    EXPECT_FALSE(loginFails(peerRequest(peer)));
    ASSERT_TRUE(peer.waitForScripts(1));
    // The four bytes skipped are the header of the second packet.
    EXPECT_EQ(peer.received().mid(response + 4, 64), MySQLEd25519::sign(nonce, peerPassword.toUtf8()));
}

TEST(MySQLPeerLogin, BadGreetingsAndEndlessSwitches)
{
    ScriptedPeer refusing;
    // An error can take the greeting's place; 10 04 is number 1040, and no state follows. The peer
    // then keeps the connection open, so the client has to fail from what it read, not from a
    // close.
    refusing.send(packet(0, "\xff\x10\x04Too many connections")).stall();
    refusing.listen();
    EXPECT_EQ(loginFails(peerRequest(refusing)), SQLError::connection(u"Too many connections"_s));

    ScriptedPeer old;
    old.send(packet(0, QByteArray(1, '\x09') + "4.0" + '\0')).stall();
    old.listen();
    EXPECT_EQ(loginFails(peerRequest(old)), SQLError::protocolViolation(u"handshake version 9, not 10"_s));

    // "When offered" without an offer stops before the login packet, away from this computer.
    ScriptedPeer plain;
    // The one byte expected never comes. The step ends when the client closes, and the empty
    // record below shows that not even the user name was sent.
    plain.send(packet(0, greetingPayload("mysql_native_password", plainCapabilities))).expect(1);
    plain.listen();
    ConnectRequest away = peerRequest(plain, TLSMode::prefer);
    // Takes away the exemption for this computer, which would otherwise let the plain login
    // through.
    away.exemptsThisMac = false;
    EXPECT_EQ(loginFails(away), SQLError::notEncrypted(u"127.0.0.1"_s));
    ASSERT_TRUE(plain.waitForScripts(1));
    EXPECT_TRUE(plain.received().isEmpty());

    // Each switch is answered, and the login ends at its time-out.
    ScriptedPeer endless;
    endless.send(packet(0, greetingPayload("mysql_native_password", plainCapabilities)))
        .expect(responseSize(plainCapabilities, 20, u"mysql_native_password"_s));
    QByteArray switches;
    // The client's replies take the odd numbers, so the switches count 2, 4, 6 up to 200 and stay
    // in step without wrapping. The peer sends them in one go and doesn't wait for the replies.
    for (int i = 0; i < 100; ++i)
        switches += packet(quint8(2 + 2 * i), "\xfemysql_native_password" + QByteArray(1, '\0') + peerScramble);
    endless.send(switches).stall();
    endless.listen();
    // The time-out of one second bounds the login as a whole; if each switch started it anew, the
    // error would come later or not at all.
    EXPECT_EQ(loginFails(peerRequest(endless, TLSMode::disable, 1)), SQLError::timeout());
}

namespace {

// The steps of a peer that logs the client in with `capabilities` and takes its query `sql`.
ScriptedPeer& loggedInAndQueried(
    ScriptedPeer& peer, const QString& sql = u"SELECT x"_s, quint32 capabilities = plainCapabilities)
{
    // Returns the peer it was given so that a test can chain its own answer. A query is a header,
    // one command byte and the SQL in UTF-8: 4 + 1 + 8 = 13 bytes for "SELECT x".
    return peer.send(packet(0, greetingPayload("mysql_native_password", capabilities)))
        .expect(responseSize(capabilities, 20, u"mysql_native_password"_s))
        .send(packet(2, okPayload()))
        .expect(4 + 1 + sql.toUtf8().size());
}

// A peer logged in with `capabilities` that answers one query with `answer`, then waits.
void answering(ScriptedPeer& peer, const QString& sql, const QByteArray& answer,
    quint32 capabilities = plainCapabilities, bool closes = false)
{
    // A peer that stays also scripts the second query, whose OK is number 1 again because each
    // command restarts the count.
    loggedInAndQueried(peer, sql, capabilities).send(answer);
    if (closes)
        peer.close();
    else // a connection still in step gets its second query answered
        peer.expect(4 + 1 + sql.toUtf8().size()).send(packet(1, okPayload())).stall();
    peer.listen();
}

// What `sql` gives against `answer`, and whether the connection then refuses more work.
struct Outcome {
    std::optional<SQLError> error;
    QList<SQLResult> results;
    // Set only by the error for a closed connection; another failure of the second query leaves it
    // false.
    bool closed = false;
};

Outcome query(
    const QByteArray& answer, quint32 capabilities = plainCapabilities, int rowLimit = 100, bool closes = false)
{
    ScriptedPeer peer;
    answering(peer, u"SELECT x"_s, answer, capabilities, closes);
    Outcome out;
    // Outside the try blocks: a login that fails is a broken test, not an outcome.
    const auto connection = MySQLConnection::open(peerRequest(peer));
    try {
        out.results = connection->run(u"SELECT x"_s, rowLimit);
    } catch (const SQLError& error) {
        out.error = error;
    }
    try {
        // The same text as before, because the peer counts its bytes.
        connection->run(u"SELECT x"_s, 1);
    } catch (const SQLError& error) {
        out.closed = error == SQLError::connection(u"the connection is closed"_s);
    }
    connection->close().waitForFinished();
    return out;
}

} // namespace

TEST(MySQLPeerQuery, HostileAnswersEndInTheirErrors)
{
    // The column count is packet 1 and the first definition 2. With two columns the second
    // definition is 3, so rows begin at 4.
    const QByteArray column = packet(2, columnPayload(lenencString("n")));
    const QByteArray twoColumns = packet(1, "\x02") + column + packet(3, columnPayload(lenencString("m")));
    // The counts are length-encoded: FC 00 00 is zero, where a plain 00 would be an OK packet, and
    // FD 00 00 01 is 65,536. Such arrays name their size because a NUL would end them. The error
    // numbers are 7a 04 = 1146 and 3d 05 = 1341. In the two-column rows the first cell is "1" and
    // the second breaks off or claims a huge length. The packet cut to six bytes has its header
    // and two of six payload bytes.
    const struct {
        const char* what;
        // Literals are split where a digit or a letter from a to f follows a hex escape, which
        // would otherwise swallow it.
        QByteArray answer;
        quint32 capabilities;
        std::optional<SQLError> error;
        // A server error leaves both sides in step and the connection usable. After a violation
        // the client no longer knows where the next packet begins, so it has to close.
        bool closed;
        bool peerCloses = false;
    } cases[] = {
        {"an empty answer", packet(1, {}), plainCapabilities, SQLError::protocolViolation(u"empty response packet"_s),
            true},
        {"a server error", packet(1, "\xff\x7a\x04#42S02no table"), plainCapabilities,
            SQLError::server(u"no table"_s, u"1146/42S02"_s), false},
        {"no columns", packet(1, QByteArray("\xfc\x00\x00", 3)), plainCapabilities,
            SQLError::protocolViolation(u"result set with 0 columns"_s), true},
        {"a column count of NULL", packet(1, "\xfb"), plainCapabilities,
            SQLError::protocolViolation(u"NULL where a length was expected"_s), true},
        {"65,536 columns", packet(1, QByteArray("\xfd\x00\x00\x01", 4)), plainCapabilities,
            SQLError::protocolViolation(u"result set with 65536 columns"_s), true},
        {"a local file request", packet(1, "\xfb/etc/passwd"), plainCapabilities,
            SQLError::protocolViolation(u"NULL where a length was expected"_s), true},
        {"a sequence jump", packet(2, "\x01"), plainCapabilities,
            SQLError::protocolViolation(u"packet out of order (got 2, expected 1)"_s), true},
        {"a string of 2^63 bytes",
            twoColumns
                + packet(4,
                    "\x01"
                    "1\xfe"
                        + le(quint64(1) << 63, 8)),
            plainCapabilities,
            SQLError::protocolViolation(u"packet ends early (reading string of 9223372036854775808)"_s), true},
        {"a string of 2^64 - 1 bytes",
            twoColumns
                + packet(4,
                    "\x01"
                    "1\xfe"
                        + QByteArray(8, '\xff')),
            plainCapabilities,
            SQLError::protocolViolation(u"packet ends early (reading string of 18446744073709551615)"_s), true},
        {"a short row",
            twoColumns
                + packet(4,
                    "\x01"
                    "1"),
            plainCapabilities, SQLError::protocolViolation(u"packet ends early (reading u8)"_s), true},
        {"no EOF after the columns",
            packet(1, "\x01") + column
                + packet(3,
                    "\x01"
                    "1"),
            plainCapabilities & ~MySQLCapability::deprecateEOF,
            SQLError::protocolViolation(u"no EOF after the column definitions"_s), true},
        {"an error among the rows",
            packet(1, "\x01") + column
                + packet(3,
                    "\x01"
                    "1")
                + packet(4, "\xff\x3d\x05oops"),
            plainCapabilities, SQLError::server(u"oops"_s, u"1341"_s), false},
        {"a close in mid-row",
            packet(1, "\x01") + column
                + packet(3,
                    "\x05"
                    "12345")
                      .left(6),
            plainCapabilities, SQLError::connection(u"the server closed the connection"_s), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome outcome = query(c.answer, c.capabilities, 100, c.peerCloses);
        if (c.error)
            EXPECT_EQ(outcome.error, c.error) << (outcome.error ? outcome.error->description().toStdString() : "");
        EXPECT_EQ(outcome.closed, c.closed);
    }
}

namespace {

// The peak resident memory since `resetPeakMemory`, in bytes.
qsizetype peakMemory()
{
    QFile status(u"/proc/self/status"_s);
    status.open(QIODevice::ReadOnly);
    // The line gives the value in kilobytes. When it can't be found the result is 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return 0;
}

void resetPeakMemory()
{
    // Writing 5 makes Linux set the peak back to what is resident now. If the file can't be
    // opened, the old peak stays.
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// 256 copies of `payload` in packets numbered from `first`, so that the run repeats in step.
QByteArray numberedRun(const QByteArray& payload, quint8 first)
{
    // After 256 packets the one-byte number is back at its start: from 3 it runs to 255, then 0,
    // 1, 2, and the next copy begins with 3 again.
    QByteArray out;
    for (int i = 0; i < 256; ++i)
        out += packet(quint8(first + i), payload);
    return out;
}

} // namespace

TEST(MySQLPeerQuery, EndlessResultsAreCutOff)
{
    // 0x000A is the usual 0x0002 with 0x0008, which says that another result follows. The count
    // starts at 1, after the query's 0.
    const QByteArray run = numberedRun(okPayload(0x000A), 1);
    ScriptedPeer peer;
    // The second argument is a total in bytes: 400 runs of 256 make 102,400 results, just past the
    // limit of 100,000.
    loggedInAndQueried(peer).sendRepeated(run, run.size() * 400).stall();
    peer.listen();
    const auto connection = MySQLConnection::open(peerRequest(peer));
    try {
        connection->run(u"SELECT x"_s, 10);
        ADD_FAILURE() << "endless results were taken";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::protocolViolation(u"more than 100,000 results"_s));
    }
}

// Ten million rows past a limit of ten are drained without being kept.
TEST(MySQLPeerQuery, RowsPastTheLimitKeepMemoryFlat)
{
    // One cell, a length of 1 and the digit. Rows start at 3, behind the column count and the one
    // definition.
    const QByteArray run = numberedRun("\x01"
                                       "7",
        3);
    const qsizetype runs = 39063; // 10,000,128 rows
    ScriptedPeer peer;
    // The closing packet is 3 again because the rows fill whole runs of 256. It is an OK payload
    // with FE in place of its first byte, the form that ends rows when EOF packets are dropped.
    loggedInAndQueried(peer)
        .send(packet(1, "\x01") + packet(2, columnPayload(lenencString("n"))))
        .sendRepeated(run, run.size() * runs)
        .send(packet(3, "\xfe" + okPayload().mid(1)))
        .stall();
    peer.listen();
    const auto connection = MySQLConnection::open(peerRequest(peer));
    // Reset after the login and read at once, so the difference below is the growth caused by the
    // query.
    resetPeakMemory();
    const qsizetype before = peakMemory();
    const QList<SQLResult> results = connection->run(u"SELECT x"_s, 10);
    ASSERT_EQ(results.size(), 1);
    // The limit caps the rows kept, and the flag tells that there were more.
    EXPECT_EQ(results[0].rows.size(), 10);
    EXPECT_TRUE(results[0].truncated);
    EXPECT_LT(peakMemory() - before, qsizetype(64) << 20);
}

// Continuation packets of 0xFFFFFF bytes well past 1 GiB: the client gives up
// at the header that would cross 1 GiB, holding no more than the cap meanwhile.
TEST(MySQLPeerQuery, EndlessContinuationPacketsStopAtTheCap)
{
    // 1.25 GiB, then an empty packet and a close, so that a client without the cap fails rather than waits
    const int chunks = 80;
    const QByteArray filler(1 << 20, 'x'); // shared by every step
    ScriptedPeer peer;
    loggedInAndQueried(peer);
    // The header is written by hand: a length of 0xFFFFFF and the number. Sixty-four such packets
    // come to 1,073,741,760 bytes, 64 short of 1 GiB, so the header of the 65th is the one to be
    // refused.
    for (int sequence = 1; sequence <= chunks; ++sequence)
        peer.send(QByteArray("\xff\xff\xff") + char(sequence)).sendRepeated(filler, MySQLFraming::maxChunk);
    // A full packet promises another, so the payload would end only with this empty one.
    peer.send(packet(quint8(chunks + 1), {})).close();
    peer.listen();
    const auto connection = MySQLConnection::open(peerRequest(peer));
    resetPeakMemory();
    const qsizetype before = peakMemory();
    try {
        connection->run(u"SELECT x"_s, 10);
        ADD_FAILURE() << "a payload past 1 GiB was taken";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::protocolViolation(u"packet larger than 1 GiB"_s));
    }
    // The client may hold a payload up to the cap, with 64 MiB of room for everything else.
    EXPECT_LT(peakMemory() - before, MySQLChannel::maxPayload + (qsizetype(64) << 20));
    try {
        // The unread rest is still in the stream, so the connection must refuse another query
        // rather than read that as its answer.
        connection->run(u"SELECT x"_s, 1);
        ADD_FAILURE() << "the connection stayed open";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::connection(u"the connection is closed"_s));
    }
    connection->close().waitForFinished();
}
