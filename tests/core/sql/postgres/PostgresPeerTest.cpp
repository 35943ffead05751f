// The driver against hostile or broken servers: a scripted peer plays the
// server's side byte for byte, and a small SCRAM peer answers with the
// client's own nonce.
#include "core/base/UniqueFd.h"
#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresConnection.h"
#include "core/sql/postgres/PostgresMessages.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PeakMemory.h"
#include "support/PrintQString.h"
#include "support/ScriptedPeer.h"
#include "support/TestCertificates.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Numbers on the wire are big-endian whatever the host's own order.
QByteArray int32(qint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

QByteArray int16(qint16 value)
{
    QByteArray out(2, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// Server messages use the frontend's encoder because the framing is the same. It writes correct
// lengths, so cases with a false frame length spell out their bytes by hand.
QByteArray backend(char type, const QByteArray& body)
{
    return PostgresFrontend::message(type, body);
}

// The body starts with a code that decides how the rest is read: 0 accepts the login, 3 asks for a
// cleartext password, 5 brings an MD5 salt, and 10, 11 and 12 are SASL start, continue and final.
QByteArray authentication(qint32 code, const QByteArray& rest = {})
{
    return backend('R', int32(code) + rest);
}

const QByteArray ready = backend('Z', "I");
// The shortest login that lets open() return: accepted, a process id with its cancel key, then
// ready. `ready` has to be defined above, since constants in one file are initialised in order.
const QByteArray trustLogin = authentication(0) + backend('K', int32(7) + "KEY1") + ready;

// RowDescription of int4 columns with the given names.
QByteArray rowDescription(const QList<QByteArray>& names)
{
    // After its name and zero, a column has 18 bytes: table OID, column number, type OID 23 for
    // int4, size 4, no type modifier, and format 0 for text. Decoding relies on the 23 to turn "1"
    // into an integer.
    QByteArray body = int16(qint16(names.size()));
    for (const QByteArray& name : names)
        body += name + '\0' + int32(0) + int16(0) + int32(23) + int16(4) + int32(-1) + int16(0);
    return backend('T', body);
}

// Each value follows its own length, so an empty one gets length 0. SQL null is length -1, which
// this helper cannot produce.
QByteArray dataRow(const QList<QByteArray>& values)
{
    QByteArray body = int16(qint16(values.size()));
    for (const QByteArray& value : values)
        body += int32(qint32(value.size())) + value;
    return backend('D', body);
}

ConnectRequest requestTo(int port, TLSMode tls = TLSMode::disable, double timeout = 10)
{
    return ConnectRequest(u"127.0.0.1"_s, port, u"ann"_s, u"secret"_s, u"db"_s, tls, timeout);
}

// A scripted peer reads an exact number of bytes before it answers, so this has to match what the
// driver sends for requestTo's user and database. A parameter added to the driver's startup has to
// be added here as well, or the scripts fall out of step.
qsizetype startupSize()
{
    return PostgresFrontend::startup({{"user", "ann"}, {"database", "db"}, {"application_name", "Quondeck"},
                                         {"client_encoding", "UTF8"}, {"DateStyle", "ISO"}})
        .size();
}

// The type byte, four length bytes and the closing zero make six, so "SELECT 1" takes 14 bytes.
qsizetype querySize(const QByteArray& sql)
{
    return sql.size() + 6;
}

// The error of a login, or "(logged in)".
SQLError loginError(const ConnectRequest& request)
{
    // A login that gets through is closed and waited for, so no connection outlives the call.
    try {
        PostgresConnection::open(request)->close().waitForFinished();
    } catch (const SQLError& error) {
        return error;
    }
    return SQLError::connection(u"(logged in)"_s);
}

// A server that runs SCRAM with the client's own nonce: it answers the
// client-first with "r=" + that nonce + "srv" + `serverFirstTail`, and the
// client-final with `final`; then it waits for the client to go.
class ScramPeer {
public:
    ScramPeer(QByteArray serverFirstTail, QByteArray final)
        : m_tail(std::move(serverFirstTail)), m_final(std::move(final)), m_listener(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // sin_port stays zero, so the system picks a free port and getsockname reads it back.
        // Tests therefore need no fixed port number.
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listener.get(), reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_listener.get(), 1) != 0
            || ::getsockname(m_listener.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no listening socket");
        m_port = ntohs(address.sin_port);
        // The thread starts last because serve() uses the listener and both messages. The socket
        // is already listening, so a client may connect even before accept is reached, and a throw
        // above leaves no thread to join.
        m_thread = std::thread([this] { serve(); });
    }
    ~ScramPeer()
    {
        ::shutdown(m_listener.get(), SHUT_RDWR);
        if (m_connection >= 0)
            ::shutdown(m_connection, SHUT_RDWR);
        // serve() works on this object's members, so it has to return before they are destroyed.
        // Destroying a std::thread that was not joined would also end the program.
        m_thread.join();
    }
    int port() const { return m_port; }

private:
    QByteArray receive(qsizetype count)
    {
        QByteArray out(count, '\0');
        // recv may return fewer bytes than asked, so the loop goes on until `count` is reached.
        // Zero means that the other side closed and a negative value an error; both leave serve()
        // through the exception.
        for (qsizetype got = 0; got < count;) {
            const ssize_t n = ::recv(m_connection, out.data() + got, size_t(count - got), 0);
            if (n <= 0)
                throw std::runtime_error("the client went");
            got += n;
        }
        return out;
    }
    // A message with a type byte: its body.
    QByteArray receiveMessage()
    {
        // The head is the type byte and the length. The length includes its own four bytes, so a
        // message with length 12 has 8 bytes of body left to read.
        const QByteArray head = receive(5);
        return receive(qFromBigEndian<qint32>(head.constData() + 1) - 4);
    }
    // MSG_NOSIGNAL makes a write to a client that has gone return an error instead of raising
    // SIGPIPE, which would end the whole test program.
    void send(const QByteArray& bytes) { ::send(m_connection, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }

    void serve()
    {
        const UniqueFd connection(::accept(m_listener.get(), nullptr, nullptr));
        m_connection = connection.get();
        if (m_connection < 0)
            return;
        try {
            // The startup message has no type byte, so its length is read first and receiveMessage
            // cannot be used.
            receive(qFromBigEndian<qint32>(receive(4).constData()) - 4);
            send(authentication(10, "SCRAM-SHA-256\0\0"_ba));
            const QByteArray first = receiveMessage();
            // The body holds the mechanism name, a length and then "n,,n=,r=" with the nonce. The
            // nonce comes last, so everything after ",r=" belongs to it.
            const QByteArray nonce = first.mid(first.indexOf(",r=") + 3);
            send(authentication(11, "r=" + nonce + "srv" + m_tail));
            // The client-final is read but not checked. The peer plays a server that does not know
            // the password, so only its own last answer is under test.
            receiveMessage();
            send(m_final);
            // Keeps the connection open until the client sends something or leaves. Returning at
            // once would close it, and the client might report that close instead of its verdict
            // on the last message.
            receive(1);
        } catch (const std::runtime_error&) {
        }
    }

    const QByteArray m_tail;
    const QByteArray m_final;
    UniqueFd m_listener;
    // Atomic because the serving thread sets it while the destructor reads it from the test's
    // thread. It is -1 until a client has been accepted.
    std::atomic<int> m_connection = -1;
    int m_port = 0;
    std::thread m_thread;
};

} // namespace

// What the server sends before the client has logged in, each answered with
// the client's error and the connection gone.
TEST(PostgresPeer, HostileLoginsFail)
{
    const QByteArray scramStart = authentication(10, "SCRAM-SHA-256\0\0"_ba);
    // Each reply has one fault. The length cases carry no body, so the driver has to refuse them
    // by the header alone. An MD5 request needs a 4-byte salt, a mechanism list needs its closing
    // zero, and SASL codes 11 and 12 are refused without a 10 before them. The accepting message
    // is 9 bytes, so its first 6 end inside the code.
    const struct {
        const char* what;
        QByteArray reply;
        QString error;
    } cases[] = {
        {"length 3", "R\0\0\0\x03"_ba, u"Protocol error: message 'R' claims 3 bytes"_s},
        {"length 1 GiB + 1", "R\x40\0\0\x01"_ba, u"Protocol error: message 'R' claims 1073741825 bytes"_s},
        {"Kerberos", authentication(2), u"Not supported: Kerberos V5 authentication"_s},
        {"GSSAPI", authentication(7), u"Not supported: GSSAPI authentication"_s},
        {"SSPI", authentication(9), u"Not supported: SSPI authentication"_s},
        {"code 13", authentication(13), u"Not supported: authentication method 13"_s},
        {"code -1", authentication(-1), u"Not supported: authentication method -1"_s},
        {"no SCRAM-SHA-256", authentication(10, "SCRAM-SHA-1\0OTHER\0\0"_ba),
            u"Not supported: SASL authentication with SCRAM-SHA-1, OTHER"_s},
        {"-PLUS only", authentication(10, "SCRAM-SHA-256-PLUS\0\0"_ba),
            u"Not supported: SASL authentication with SCRAM-SHA-256-PLUS"_s},
        {"mechanism cut", authentication(10, "SCRAM"_ba), u"Protocol error: message 'R' is shorter than its fields"_s},
        {"continue first", authentication(11, "r=x"), u"Protocol error: SASL continue without a SASL start"_s},
        {"final first", authentication(12, "v=x"), u"Protocol error: SASL final without a SASL start"_s},
        {"3-byte salt", authentication(5, "abc"), u"Protocol error: message 'R' is shorter than its fields"_s},
        {"a DataRow", dataRow({"1"}), u"Protocol error: unexpected message 'D' during login"_s},
        {"an error", backend('E', "SFATAL\0C28P01\0Mno\0\0"_ba), u"Login refused: no"_s},
        {"a cut error", backend('E', "SFATAL\0C28P01\0Mno\0"_ba),
            u"Protocol error: message 'E' is shorter than its fields"_s},
        {"a close mid-message", authentication(0).first(6), u"Connection failed: the server closed the connection"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        // The peer closes right after its reply, yet the driver has to report the reply's own
        // fault. Only the message cut in the middle is reported as a closed connection.
        peer.expect(startupSize()).send(c.reply).close();
        peer.listen();
        EXPECT_EQ(loginError(requestTo(peer.port())).description(), c.error);
    }
    // A nonce the server did not build on ours.
    ScriptedPeer peer;
    // The client's SASL answer takes 55 bytes: 5 of header, 14 for "SCRAM-SHA-256" and its zero, 4
    // for the inner length, 8 for "n,,n=,r=" and 24 for the nonce. A different nonce length would
    // change this number.
    peer.expect(startupSize()).send(scramStart).expect(55).send(authentication(11, "r=abc,s=QUJD,i=1")).stall();
    peer.listen();
    EXPECT_EQ(loginError(requestTo(peer.port())).description(),
        u"Login refused: the server's SCRAM nonce does not extend ours"_s);
}

TEST(PostgresPeer, AnswersToTheSSLRequest)
{
    // The answer is exactly one byte, S or N. Even a valid letter is refused when more follows it,
    // because after S only the TLS handshake may come and after N the client speaks next. 69 is
    // the character code of E.
    const struct {
        const char* what;
        QByteArray answer;
        QString error;
    } cases[] = {
        {"S and more", "Sxyz"_ba, u"Protocol error: the server sent more than one byte in answer to SSLRequest"_s},
        {"E", "E"_ba, u"Protocol error: answer to SSLRequest: 69"_s},
        {"two bytes", "NN"_ba, u"Protocol error: the server sent more than one byte in answer to SSLRequest"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        // The SSLRequest is 8 bytes. The peer then stalls, so the error has to come from the
        // answer and not from a closed connection.
        peer.expect(8).send(c.answer).stall();
        peer.listen();
        EXPECT_EQ(loginError(requestTo(peer.port(), TLSMode::prefer)).description(), c.error);
    }
    ScriptedPeer closing;
    closing.expect(8).close();
    closing.listen();
    EXPECT_EQ(loginError(requestTo(closing.port(), TLSMode::prefer)).kind(), SQLError::Kind::connection);
}

// Nothing of the login leaves before the connection is as safe as asked:
// only the SSLRequest went out.
TEST(PostgresPeer, NothingButTheSSLRequestBeforeTheChecks)
{
    ScriptedPeer plain;
    plain.answerRequest('N').stall();
    plain.listen();
    ConnectRequest remote = requestTo(plain.port(), TLSMode::prefer);
    // The peer runs on this machine, and without the exemption it is treated like a remote one. An
    // N under TLSMode::prefer then ends in notEncrypted instead of an unencrypted login.
    remote.exemptsThisMac = false;
    EXPECT_EQ(loginError(remote).kind(), SQLError::Kind::notEncrypted);
    EXPECT_EQ(plain.received(), PostgresFrontend::sslRequest());

    ScriptedPeer unknown;
    unknown.answerRequest('S').startTLS(TestCertificates::shared().selfSigned).stall();
    unknown.listen();
    // With TLSMode::verify a self-signed certificate fails the connection during the handshake, so
    // the startup message with its user and database names is not sent.
    EXPECT_EQ(loginError(requestTo(unknown.port(), TLSMode::verify)).kind(), SQLError::Kind::connection);
    EXPECT_EQ(unknown.received(), PostgresFrontend::sslRequest());

    // The password of a cleartext request never reaches an unchecked peer.
    ScriptedPeer cleartext;
    cleartext.answerRequest('S')
        .startTLS(TestCertificates::shared().selfSigned)
        .expect(startupSize())
        .send(authentication(3))
        .stall();
    cleartext.listen();
    // TLSMode::require encrypts but accepts the self-signed certificate, so this login gets as far
    // as the startup message. It stops only when the server asks for the password in the clear,
    // and unverified() tells this case from a connection without encryption.
    ConnectRequest unverified = requestTo(cleartext.port(), TLSMode::require);
    unverified.exemptsThisMac = false;
    const SQLError refused = loginError(unverified);
    EXPECT_EQ(refused.kind(), SQLError::Kind::notEncrypted);
    EXPECT_TRUE(refused.unverified());
    EXPECT_FALSE(cleartext.received().contains("secret"));
}

TEST(PostgresPeer, NULsInTheLoginFailBeforeAnythingIsSent)
{
    // Strings in the startup and password messages end at a zero byte, so a NUL inside one would
    // cut it short and shift what follows.
    for (const auto& change :
        std::initializer_list<std::function<void(ConnectRequest&)>> {[](ConnectRequest& r) { r.user = u"a\0b"_s; },
            [](ConnectRequest& r) { r.password = u"p\0"_s; }, [](ConnectRequest& r) { r.database = u"\0db"_s; }}) {
        // No peer is started here. The error has to come from the check on the request, since a
        // driver that tried to connect first would report something else.
        ConnectRequest request = requestTo(1);
        change(request);
        EXPECT_EQ(
            loginError(request).description(), u"Not supported: a NUL character in the user, database or password"_s);
    }
}

TEST(PostgresPeer, ScramServerMustProveItself)
{
    const QByteArray tail = ",s=QUJDRA==,i=4096";
    // The "wrong v" signature is well formed but belongs to the RFC's exchange, with another
    // password and nonce. In the last case the server accepts the login without sending a final
    // message at all, which must not count as success.
    const struct {
        const char* what;
        QByteArray final;
        QString error;
    } cases[] = {
        {"e=", authentication(12, "e=invalid-proof"), u"Login refused: SCRAM: invalid-proof"_s},
        {"wrong v", authentication(12, "v=6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4="),
            u"Login refused: the server could not prove it knows the password (SCRAM signature mismatch)"_s},
        {"no v", authentication(12, "x=1"), u"Protocol error: SCRAM server-final message is incomplete"_s},
        {"Ok at once", authentication(0) + ready, u"Login refused: the server ended SCRAM without proving itself"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScramPeer peer(tail, c.final);
        EXPECT_EQ(loginError(requestTo(peer.port())).description(), c.error);
    }
    // The client gives up at the server-first message, so the peer's final message stays empty and
    // is not sent. Its thread ends when the client closes the connection.
    for (const QByteArray count : {"0", "-1", "4096x", "4294967295"}) {
        const ScramPeer peer(",s=QUJDRA==,i=" + count, {});
        EXPECT_EQ(loginError(requestTo(peer.port())).description(),
            u"Protocol error: SCRAM iteration count: "_s + QString::fromLatin1(count));
    }
    const ScramPeer badSalt(",s=*,i=4096", {});
    EXPECT_EQ(loginError(requestTo(badSalt.port())).description(), u"Protocol error: SCRAM salt is not base64"_s);
}

// The login's time-out stops even the key derivation of a huge count.
TEST(PostgresPeer, ScramDerivationEndsAtTheLoginTimeout)
{
    // The count has to stay within the driver's limit: 10000001 is refused at once as a protocol
    // error, and then no derivation would run that the time-out could stop.
    const ScramPeer peer(",s=QUJDRA==,i=9000000", {});
    EXPECT_EQ(loginError(requestTo(peer.port(), TLSMode::disable, 1)).kind(), SQLError::Kind::timeout);
}

TEST(PostgresPeer, LoginTakesWhatTheServerReports)
{
    // The literals in this script are split after "server_version\0" because a digit behind \0
    // would join the escape: "\014" is one character, not a zero followed by "14".
    ScriptedPeer peer;
    const QByteArray sql = "SELECT 1";
    // A trust login in one chunk, answered from the bytes that came with the start.
    peer.expect(startupSize())
        .send(authentication(0)
            + backend('S',
                "server_version\0"
                "14.1\0"_ba)
            + backend('N', "junk") + backend('K', int32(42) + "EIGHTKEY")
            + backend('S',
                "server_version\0"
                "15.2\0"_ba)
            + backend('S', "standard_conforming_strings\0off\0"_ba) + ready)
        .expect(querySize(sql))
        .send(rowDescription({"a"}) + dataRow({"1"}) + backend('C', "SELECT 1\0"_ba) + ready)
        .expect(PostgresFrontend::terminate().size())
        .close();
    peer.listen();
    const auto connection = PostgresConnection::open(requestTo(peer.port()));
    // A later report replaces an earlier one, so 15.2 wins over 14.1. The notice between them has
    // a body that is no valid field list, and the login still goes through.
    EXPECT_EQ(connection->serverVersion(), u"15.2"_s);
    // Follows from the reported standard_conforming_strings being off, in which case the server
    // reads backslashes in ordinary string literals as escapes.
    EXPECT_TRUE(connection->backslashEscapes());
    connection->cancel(); // idle: no second connection
    const QList<SQLResult> results = connection->execute(QString::fromUtf8(sql)).result();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].rows, QList<QList<SQLValue>> {{SQLValue::integer(1)}});
    connection->close().waitForFinished();
    EXPECT_TRUE(peer.waitForScripts(1));
    // sliced(8) drops the length and request code and leaves the process id and the 8-byte key.
    // Finding those bytes would mean that the idle cancel() had sent a request.
    EXPECT_FALSE(peer.received().contains(PostgresFrontend::cancelRequest(42, "EIGHTKEY").sliced(8)));
}

// Faults in a query's answer close the connection; the next call says so.
TEST(PostgresPeer, HostileQueryAnswersCloseTheConnection)
{
    const QByteArray sql = "SELECT x";
    // Only -1 stands for null, so length -7 is an error and not another null. The value that
    // claims 10 bytes has 2. A K message belongs to the login and is refused in a query. The first
    // 9 bytes of the row description end right after the column's name.
    const struct {
        const char* what;
        QByteArray reply;
        QString error;
    } cases[] = {
        {"DataRow first", dataRow({"1"}), u"Protocol error: DataRow without a RowDescription"_s},
        {"column counts", rowDescription({"a"}) + dataRow({"1", "2"}),
            u"Protocol error: DataRow has 2 columns, RowDescription 1"_s},
        {"value past its body", rowDescription({"a"}) + backend('D', int16(1) + int32(10) + "ab"),
            u"Protocol error: message 'D' is shorter than its fields"_s},
        {"a negative length not -1", rowDescription({"a"}) + backend('D', int16(1) + int32(-7)),
            u"Protocol error: DataRow has a value of length -7"_s},
        {"negative field count", backend('T', int16(-1)), u"Protocol error: RowDescription with -1 columns"_s},
        {"K in a query", backend('K', int32(1) + "k"), u"Protocol error: unexpected message 'K' in a query"_s},
        {"a close mid-message", rowDescription({"a"}).first(9),
            u"Connection failed: the server closed the connection"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        peer.expect(startupSize()).send(trustLogin).expect(querySize(sql)).send(c.reply);
        // In the other cases the peer stays connected, so the driver has to find the fault itself.
        // A cut message can only be noticed once the peer closes.
        if (c.error.startsWith(u"Connection failed"))
            peer.close();
        else
            peer.stall();
        peer.listen();
        const auto connection = PostgresConnection::open(requestTo(peer.port()));
        EXPECT_EQ(failureOf<SQLError>(connection->execute(QString::fromUtf8(sql))).description(), c.error);
        // After a fault the driver can no longer tell where the next message starts, so the
        // connection cannot be used again, even for a valid statement.
        EXPECT_EQ(failureOf<SQLError>(connection->execute(u"SELECT 1"_s)).description(),
            u"Connection failed: the connection is closed"_s);
    }
}

TEST(PostgresPeer, StatementsThatCannotBeSentFailUnsent)
{
    ScriptedPeer peer;
    // Right after the login the script waits for the terminate message. A query that slipped out
    // would arrive in its place.
    peer.expect(startupSize()).send(trustLogin).expect(PostgresFrontend::terminate().size()).close();
    peer.listen();
    const auto connection = PostgresConnection::open(requestTo(peer.port()));
    // A query's text ends at its first zero byte on the wire, so the server would see only the
    // part before the NUL.
    EXPECT_EQ(failureOf<SQLError>(connection->execute(u"SELECT '\0'"_s)).description(),
        u"Not supported: a NUL character inside a statement"_s);
    // PostgreSQL fixes the database in the startup message, so another one needs a new connection.
    EXPECT_EQ(failureOf<SQLError>(connection->use(u"other"_s)).description(),
        u"Not supported: switching databases on an open PostgreSQL connection"_s);
    connection->close().waitForFinished();
    EXPECT_TRUE(peer.waitForScripts(1));
    // The exact total shows that neither refused call put a single byte on the wire.
    EXPECT_EQ(peer.received().size(), startupSize() + PostgresFrontend::terminate().size());
}

// Floods are bounded: notices past 10,000 are counted, rows past the limit
// and values past 512 MiB are dropped undecoded.
TEST(PostgresPeer, FloodsKeepMemoryBounded)
{
    const QByteArray sql = "SELECT x";
    const QByteArray notice = backend('N', "SNOTICE\0Mhi\0\0"_ba);
    const QByteArray rows = dataRow({"1"}).repeated(10000);
    // 4 for the length field, 2 for the column count, 4 for the value's length and 2^30 - 10 for
    // the value add up to exactly 2^30, which the frame buffer still accepts.
    const qint64 value = (qint64(1) << 30) - 10; // the largest message there is
    // Only the head is built here. The value follows in repeated blocks, so the test itself does
    // not hold 1 GiB and disturb the measurement.
    const QByteArray bigHead = "D" + int32(qint32(4 + 2 + 4 + value)) + int16(1) + int32(qint32(value));
    ScriptedPeer peer;
    // The second argument of sendRepeated is a total in bytes: a million notices, then the block
    // of 10,000 rows a thousand times, ten million rows in all.
    peer.expect(startupSize())
        .send(trustLogin)
        .expect(querySize(sql))
        .sendRepeated(notice, notice.size() * 1000000)
        .send(rowDescription({"a"}))
        .sendRepeated(rows, rows.size() * 1000)
        .send(backend('C', "SELECT 10000000\0"_ba) + ready)
        .stall();
    peer.listen();
    // Taken after the test's own data is built, so that later growth comes from the exchange.
    const double before = peakMemoryMiB();
    const auto connection = PostgresConnection::open(requestTo(peer.port()));
    const QList<SQLResult> results = connection->execute(QString::fromUtf8(sql), 1).result();
    // One row message is 12 bytes, so keeping all ten million would take about 120 MB even
    // undecoded and break this bound.
    EXPECT_LT(peakMemoryMiB(), before + 64);
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].rows.size(), 1);
    EXPECT_TRUE(results[0].truncated);
    // 10,000 notices are kept and one line sums up the rest: 1,000,000 - 10,000 = 990,000.
    ASSERT_EQ(results[0].messages.size(), 10001);
    EXPECT_EQ(results[0].messages.back(), u"990000 more notices not kept"_s);

    // Without a row limit, the value budget drops the 1 GiB row.
    ScriptedPeer huge;
    huge.expect(startupSize())
        .send(trustLogin)
        .expect(querySize(sql))
        .send(rowDescription({"a"}) + dataRow({"2"}) + bigHead)
        .sendRepeated(QByteArray(1 << 20, 'x'), value)
        .send(backend('C', "SELECT 2\0"_ba) + ready)
        .stall();
    huge.listen();
    const auto second = PostgresConnection::open(requestTo(huge.port()));
    const QList<SQLResult> kept = second->execute(QString::fromUtf8(sql), -1).result();
    ASSERT_EQ(kept.size(), 1);
    // The small row that came before the large one is kept. Dropping a row over the budget marks
    // the result as truncated and does not fail the query.
    EXPECT_EQ(kept[0].rows, QList<QList<SQLValue>> {{SQLValue::integer(2)}});
    EXPECT_TRUE(kept[0].truncated);
    // One copy of the message: a buffer grown to hold it would take twice that.
    EXPECT_LT(peakMemoryMiB(), before + 1024 + 256);
}

// A server that never finishes: cancel cannot reach it, close from another thread ends the call.
TEST(PostgresPeer, CloseEndsACallThatNeverFinishes)
{
    const QByteArray sql = "SELECT x";
    ScriptedPeer peer;
    // The command is reported complete, but no ready message follows, so execute() has to go on
    // waiting.
    peer.expect(startupSize())
        .send(trustLogin)
        .expect(querySize(sql))
        .send(rowDescription({"a"}) + backend('C', "SELECT 0\0"_ba))
        .stall();
    peer.listen();
    const auto connection = PostgresConnection::open(requestTo(peer.port()));
    auto running = connection->execute(QString::fromUtf8(sql));
    // Waits until the peer has the whole query, so that cancel() and close() meet a call that is
    // really running and not one still to be sent.
    ASSERT_TRUE(eventually([&] { return peer.received().size() == startupSize() + querySize(sql); }));
    connection->cancel();
    // The join lets the test go on only once close() has finished, so close() must not wait for
    // the server's answer. It also keeps the captured reference valid for as long as the thread
    // runs.
    std::thread([&connection] { connection->close().waitForFinished(); }).join();
    // The waiting call has to end with an error of its own, so its future does not stay open after
    // the close.
    EXPECT_EQ(failureOf<SQLError>(running).kind(), SQLError::Kind::connection);
}
