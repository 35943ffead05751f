/*
 * Runs WireTransport over real sockets against a ScriptedPeer, which plays a fixed list of sends,
 * expected byte counts, TLS handshakes and stalls. A typical test writes the script, calls
 * listen(), connects through attempt(), and compares the transport or the error with what the
 * script should lead to. The preamble passed to connect speaks first and decides whether the
 * connection goes on plain or with TLS; the mode, the trust store and a pinned certificate decide
 * what is then accepted. Tests on blocking, stopping and failing also compare the process's open
 * descriptors before and after, once the objects involved are gone.
 */
#include "core/sql/WireTransport.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"
#include "support/RequestPreamble.h"
#include "support/ScopedEnv.h"
#include "support/ScriptedPeer.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TrustStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSet>
#include <future>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The time-out is in seconds. Ten is ample for loopback, so tests that are about waiting pass
// their own value.
ConnectRequest requestTo(const QString& host, int port, TLSMode tls, double timeout = 10)
{
    return ConnectRequest(host, port, u"ann"_s, u"secret"_s, std::nullopt, tls, timeout);
}

// Makes a new preamble for each connection, so no state carries over from one attempt to the next.
std::shared_ptr<WirePreamble> request(RequestPreamble::Options options = {})
{
    return std::make_shared<RequestPreamble>(options);
}

// What connecting ends with: the transport, or the error.
struct Attempt {
    // After attempt() one of the two is set: the transport if connect returned, the error if it
    // threw.
    std::unique_ptr<WireTransport> transport;
    std::optional<SQLError> error;
};

// Turns a thrown SQLError into a value that tests can compare. Other exceptions are not caught and
// fail the test that made the call.
Attempt attempt(const ConnectRequest& to, std::shared_ptr<WirePreamble> preamble, const std::stop_token& stop = {})
{
    Attempt out;
    try {
        out.transport = WireTransport::connect(to, std::move(preamble), stop);
    } catch (const SQLError& error) {
        out.error = error;
    }
    return out;
}

// Lets a failed assertion print its reason even when there is no error to dereference.
QString messageOf(const std::optional<SQLError>& error)
{
    return error ? error->message() : u"(no error)"_s;
}

// Each open descriptor with what it refers to. A leak is one that is new
// afterwards: a count would also move when a thread of another test's pool
// expires and closes its own eventfd.
QSet<QString> openDescriptors()
{
    // Sockets, pipes and eventfds link to names that are no real paths, such as "socket:[123]".
    // QDir treats those as broken links and lists them only with QDir::System.
    QSet<QString> out;
    for (const QFileInfo& entry : QDir(u"/proc/self/fd"_s).entryInfoList(QDir::Files | QDir::System))
        out.insert(entry.fileName() + u" -> "_s + entry.symLinkTarget());
    return out;
}

// Entries pair the number with its target, so a number that was closed and reused for another
// socket counts as new. Descriptors that have gone since are ignored.
QStringList openedSince(const QSet<QString>& before)
{
    return (openDescriptors() - before).values();
}

// A TCP socket bound to a free port of 127.0.0.1.
struct LoopbackSocket {
    // The port in address is still zero at bind, which makes the kernel pick a free one;
    // getsockname then writes the chosen port back into address. Nothing listens until a test
    // calls listen itself.
    LoopbackSocket() : fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("no free port on 127.0.0.1");
    }
    // The address holds the port in network byte order, while ConnectRequest takes a plain number.
    int port() const { return ntohs(address.sin_port); }
    UniqueFd fd;
    sockaddr_in address {};
};

} // namespace

TEST(WireTransport, PortsOutsideTheRangeAreRefusedBeforeAnyNetworkActivity)
{
    // 0 and 65536 are the nearest values on either side of the valid range 1 to 65535. The error
    // has to name the number given, not report a failed connection.
    for (const int port : {0, -1, 65536, 70000}) {
        SCOPED_TRACE(port);
        const Attempt result = attempt(requestTo(u"127.0.0.1"_s, port, TLSMode::disable), request());
        EXPECT_EQ(result.error, SQLError::connection(u"not a port: "_s + QString::number(port)));
    }
}

TEST(WireTransport, FailuresToReachTheServerAreWordedAtOnce)
{
    // A bound socket that does not listen refuses connections.
    const LoopbackSocket bound;
    // The socket stays bound for the whole test, so no other process can take the port and start
    // to answer on it.
    const int refusing = bound.port();

    const struct {
        const char* what;
        QString host;
        std::optional<QString> socketPath;
        QString message;
    } cases[] = {
        {"refused", u"127.0.0.1"_s, std::nullopt, u"nothing is listening there (connection refused)"_s},
        // "localhost" may give ::1 first; each address is tried.
        {"refused on every address", u"localhost"_s, std::nullopt,
            u"nothing is listening there (connection refused)"_s},
        {"unknown name", u"no-such-host.invalid"_s, std::nullopt, u"host not found (DNS error -2)"_s},
        {"a NUL in the name", u"127.0.0.1\u0000.evil"_s, std::nullopt, u"host not found (DNS error -2)"_s},
        {"no socket there", u"db.example"_s, u"/nonexistent/quondeck.sock"_s, u"no such file or directory"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Twenty seconds leave the resolver time to answer for the unknown name before the
        // connection's own time-out would replace the error.
        ConnectRequest to = requestTo(c.host, refusing, TLSMode::disable, 20);
        to.socketPath = c.socketPath;
        const Attempt result = attempt(to, request());
        // A resolver out of reach (EAI_AGAIN) leaves only this case unchecked, not the ones after it.
        if (std::string(c.what) == "unknown name" && result.error && result.error->message().contains(u"-3)"_s))
            continue;
        EXPECT_EQ(messageOf(result.error), c.message);
        EXPECT_EQ(result.error->kind(), SQLError::Kind::connection);
    }
}

TEST(WireTransport, ReadsTakeExactlyWhatTheyAskForAndThenTheClose)
{
    ScriptedPeer peer;
    // Each expect(1) holds the next send back until the client has written a byte, so the test
    // decides when new data can arrive.
    peer.send("abcd").expect(1).send("efghij").expect(1).send("klm").close();
    peer.listen();
    const Attempt result
        = attempt(requestTo(u"127.0.0.1"_s, peer.port(), TLSMode::prefer), std::make_shared<NoPreamble>());
    ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
    WireTransport& wire = *result.transport;
    EXPECT_FALSE(wire.isEncrypted());
    // Asking for nothing returns at once and takes nothing: the next read still begins at "a".
    EXPECT_EQ(wire.read(0), QByteArray());
    // Leaves "cd" in the buffer, so the read of eight further down joins these two bytes with the
    // six of the second send.
    EXPECT_EQ(wire.read(2), "ab");
    wire.write("1");
    // Ten bytes that come in two sends come back as one.
    EXPECT_EQ(wire.read(8), "cdefghij");
    wire.write("2");
    EXPECT_EQ(wire.read(1), "k");
    // What arrived with the close is handed on before the close is.
    QByteArray rest;
    // readAvailable() may hand over "l" and "m" together or one at a time, hence the loop up to
    // the two bytes still due.
    while (rest.size() < 2)
        rest += wire.readAvailable();
    EXPECT_EQ(rest, "lm");
    try {
        wire.read(1);
        ADD_FAILURE() << "read past the close";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::connection(u"the server closed the connection"_s));
    }
    EXPECT_EQ(peer.received(), "12");
}

TEST(WireTransport, ClosedTransportFailsEveryCallButABufferedRead)
{
    ScriptedPeer peer;
    peer.send("abcdef").stall();
    peer.listen();
    const Attempt result
        = attempt(requestTo(u"127.0.0.1"_s, peer.port(), TLSMode::disable), std::make_shared<NoPreamble>());
    ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
    WireTransport& wire = *result.transport;
    // One small send on loopback arrives whole, so the rest waits in the buffer.
    EXPECT_EQ(wire.read(1), "a");
    // Closing a second time must do no harm.
    wire.close();
    wire.close();
    // Takes exactly the five bytes left over. The buffer has to be empty before the calls below,
    // or read(1) would still succeed.
    EXPECT_EQ(wire.read(5), "bcdef");
    const SQLError closed = SQLError::connection(u"the connection is closed"_s);
    // Covers the three ways to use the wire; each must report the same error after close().
    const std::initializer_list<std::function<void()>> calls {
        [&] { wire.read(1); }, [&] { wire.readAvailable(); }, [&] { wire.write("x"); }};
    for (const auto& call : calls) {
        try {
            call();
            // The pointer difference is the index of the call in the list, which tells the lambdas
            // apart in the output.
            ADD_FAILURE() << "a call went through after close(): " << &call - &*calls.begin();
        } catch (const SQLError& error) {
            EXPECT_EQ(error, closed);
        }
    }
}

namespace {

// A preamble that says hello, waits for "1234", answers "ok", and then takes
// "go" as the sign to go on plain; it notes every buffer it is shown.
class HelloPreamble final : public WirePreamble {
public:
    // Five bytes, which is what the scripts that use this preamble expect first.
    QByteArray start(TLSMode) override { return "hello"; }
    // Compares the whole buffer and not its end, so a partial message such as "12" falls through
    // to needMore and is shown again with what follows. Bytes that ran together, such as "godata",
    // would match nothing.
    PreambleStep received(const QByteArray& bytes, TLSMode) override
    {
        seen.append(bytes);
        if (bytes == "1234")
            return PreambleStep::send("ok");
        if (bytes == "go")
            return PreambleStep::plain();
        if (bytes == "no")
            return PreambleStep::fail(SQLError::authentication(u"told no"_s));
        return PreambleStep::needMore();
    }
    QList<QByteArray> seen;
};

} // namespace

TEST(WireTransport, PreambleStepsRunTheExchangeBeforeTLS)
{
    ScriptedPeer peer;
    // The expect(1) before "data" keeps it from arriving together with "go", where the preamble
    // would see both in one buffer.
    peer.expect(5).send("12").send("34").expect(2).send("go").expect(1).send("data").stall();
    peer.listen();
    // The test keeps its own reference, since it looks at the buffers the preamble noted after
    // connect is done with it.
    auto hello = std::make_shared<HelloPreamble>();
    const Attempt result = attempt(requestTo(u"127.0.0.1"_s, peer.port(), TLSMode::prefer), hello);
    ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
    EXPECT_FALSE(result.transport->isEncrypted());
    EXPECT_FALSE(result.transport->isVerified());
    result.transport->write("!");
    EXPECT_EQ(result.transport->read(4), "data");
    // "hello" from start(), "ok" from the send step and "!" from the write, in that order and with
    // nothing between them.
    EXPECT_EQ(peer.received(), "hellook!");
    // Asked first with nothing; the buffer grows across needMore; after "send"
    // only what came later is shown.
    ASSERT_GE(hello->seen.size(), 3);
    EXPECT_EQ(hello->seen.first(), QByteArray());
    // Counted from the end because "12" and "34" may arrive together or apart: seen is then "",
    // "1234", "go" or "", "12", "1234", "go".
    EXPECT_EQ(hello->seen.at(hello->seen.size() - 2), "1234");
    EXPECT_EQ(hello->seen.last(), "go");
}

TEST(WireTransport, PreambleOutcomesAgainstTheMode)
{
    const SQLError required = SQLError::connection(u"the server does not offer TLS, and this connection requires it"_s);
    // Servers on this computer often run without TLS: the text says what to choose.
    const SQLError requiredHere
        = SQLError::connection(u"the server does not offer TLS, and this connection requires "
                               "it; for a server on this computer, set TLS to “When offered”"_s);
    // The mode is put to the test by a preamble that ends in plain: prefer and disable accept
    // that, require and verify refuse it. A failure of the preamble itself is passed on unchanged.
    const struct {
        const char* what;
        QByteArray answer;
        TLSMode tls;
        std::optional<SQLError> error;
        QString host = u"127.0.0.1"_s;
    } cases[] = {
        {"plain when offered", "go", TLSMode::prefer, std::nullopt},
        {"plain when off", "go", TLSMode::disable, std::nullopt},
        {"plain when required", "go", TLSMode::require, requiredHere},
        {"plain when verified", "go", TLSMode::verify, requiredHere},
        // The same address in a form that is not taken for this computer.
        {"plain when verified, elsewhere", "go", TLSMode::verify, required, u"127.1"_s},
        {"the preamble's own failure", "no", TLSMode::prefer, SQLError::authentication(u"told no"_s)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPeer peer;
        peer.expect(5).send("1234").expect(2).send(c.answer).stall();
        peer.listen();
        const Attempt result = attempt(requestTo(c.host, peer.port(), c.tls), std::make_shared<HelloPreamble>());
        EXPECT_EQ(result.error, c.error);
        // A refused connection must not hand out a transport next to its error.
        EXPECT_EQ(bool(result.transport), !c.error);
    }
}

TEST(WireTransport, CertificateChecksByMode)
{
    const TestCertificates& certificates = TestCertificates::shared();
    // The entries refer to the shared certificates and do not copy them; shared() outlives the
    // table.
    const struct {
        const char* what;
        const PeerTLS& certificate;
    } all[] = {
        {"by the CA", certificates.localhost},
        {"for db.example", certificates.dbExample},
        {"expired", certificates.expired},
        {"self-signed", certificates.selfSigned},
    };
    // The test CA is trusted here, so the first certificate would pass a check. That isVerified()
    // is false for it all the same shows that these modes make no such claim.
    const TrustStore store(true);
    for (const TLSMode mode : {TLSMode::disable, TLSMode::prefer, TLSMode::require}) {
        for (const auto& c : all) {
            SCOPED_TRACE(TLSModes::rawValue(mode).toStdString() + ", " + c.what);
            ScriptedPeer peer;
            // The preamble asks for TLS in each of the modes, disable included, so what differs
            // here is how the certificate is treated and not whether there is encryption.
            peer.answerRequest().startTLS(c.certificate).expect(6).send("answer").stall();
            peer.listen();
            const Attempt result = attempt(requestTo(u"localhost"_s, peer.port(), mode), request());
            ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
            EXPECT_TRUE(result.transport->isEncrypted());
            EXPECT_FALSE(result.transport->isVerified());
            result.transport->write("secret");
            EXPECT_EQ(result.transport->read(6), "answer");
            // The request goes out in the clear and "secret" through TLS; the peer's record joins
            // them in the order they came.
            EXPECT_EQ(peer.received(), RequestPreamble::request() + "secret");
        }
    }
}

TEST(WireTransport, VerifiedModeTakesOnlyACertificateValidForTheHost)
{
    const TestCertificates& certificates = TestCertificates::shared();
    // Each refused row has one thing wrong and the rest in order, so the expected number belongs
    // to that fault alone. The two mismatch rows use the same certificate and differ in the host:
    // a name gives 62, an address 64.
    const struct {
        const char* what;
        const PeerTLS& certificate;
        QString host;
        bool trustsTestCA;
        std::optional<int> verifyResult; // none: accepted
        QString text;
    } cases[] = {
        {"by the CA, as a name", certificates.localhost, u"localhost"_s, true, std::nullopt, {}},
        {"by the CA, as an address", certificates.localhost, u"127.0.0.1"_s, true, std::nullopt, {}},
        {"another name", certificates.dbExample, u"localhost"_s, true, 62, u"hostname mismatch"_s},
        {"another name, as an address", certificates.dbExample, u"127.0.0.1"_s, true, 64, u"IP address mismatch"_s},
        {"expired", certificates.expired, u"localhost"_s, true, 10, u"certificate has expired"_s},
        {"self-signed", certificates.selfSigned, u"localhost"_s, true, 18, u"self-signed certificate"_s},
        {"CA not trusted", certificates.localhost, u"localhost"_s, false, 20,
            u"unable to get local issuer certificate"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set up anew for each case and kept until its end, so that the connection is made while
        // this choice of trusted CA is in force.
        const TrustStore store(c.trustsTestCA);
        ScriptedPeer peer;
        // The expect(6) would take in anything the client sent after the handshake, which makes
        // the comparison of received() at the end of the loop meaningful.
        peer.answerRequest().startTLS(c.certificate).expect(6).stall();
        peer.listen();
        const Attempt result = attempt(requestTo(c.host, peer.port(), TLSMode::verify), request());
        if (!c.verifyResult) {
            ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
            EXPECT_TRUE(result.transport->isVerified());
            continue;
        }
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->message(), u"TLS failed (%1): %2"_s.arg(*c.verifyResult).arg(c.text));
        // The refused certificate comes along for the trust question.
        ASSERT_TRUE(result.error->certificate());
        // Tells that the error carries the very certificate the peer presented, which is what a
        // user would be asked to trust.
        EXPECT_EQ(result.error->certificate()->fingerprint, TestCertificates::fingerprint(c.certificate.certificate));
        EXPECT_FALSE(result.error->certificate()->names.isEmpty());
        EXPECT_TRUE(peer.waitForScripts(1));
        EXPECT_EQ(peer.received(), RequestPreamble::request()); // and nothing more
    }
}

TEST(WireTransport, PinnedCertificatePassesUncheckedAndNoOtherDoes)
{
    const TestCertificates& certificates = TestCertificates::shared();
    // With the test CA trusted, the localhost certificate would pass without a pin. Its refusal
    // below is therefore due to the pin alone.
    const TrustStore store(true);
    const QString pinned = TestCertificates::fingerprint(certificates.selfSigned.certificate);
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the pinned one" : "a valid other");
        ScriptedPeer peer;
        peer.answerRequest().startTLS(same ? certificates.selfSigned : certificates.localhost).stall();
        peer.listen();
        ConnectRequest to = requestTo(u"localhost"_s, peer.port(), TLSMode::verify);
        // Given in lower case, so the match must not depend on the case that fingerprint() happens
        // to use.
        to.pinnedFingerprint = pinned.toLower();
        const Attempt result = attempt(to, request());
        if (same) {
            ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
            // A match with the pin counts as verified, even though this certificate is self-signed
            // and fails the ordinary check in verify mode.
            EXPECT_TRUE(result.transport->isVerified());
        } else {
            EXPECT_EQ(messageOf(result.error), u"TLS failed (28): certificate rejected"_s);
            ASSERT_TRUE(result.error && result.error->certificate());
            EXPECT_EQ(result.error->certificate()->names, QStringList({u"localhost"_s, u"127.0.0.1"_s}));
        }
    }
}

TEST(WireTransport, TLSVersionsStayWithinTheFloorAndTheCap)
{
    const TestCertificates& certificates = TestCertificates::shared();
    // Changes a copy, because the shared certificates serve the other tests too.
    PeerTLS old = certificates.localhost;
    old.minimumVersion = old.maximumVersion = u"1.1"_s;
    {
        ScriptedPeer peer;
        peer.answerRequest().startTLS(old).stall();
        peer.listen();
        const Attempt result = attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::require), request());
        // Just the start is compared: which handshake error a version mismatch ends in is not what
        // matters here.
        EXPECT_TRUE(messageOf(result.error).startsWith(u"TLS failed ("_s)) << messageOf(result.error).toStdString();
    }
    {
        ScriptedPeer peer;
        peer.answerRequest().startTLS(certificates.localhost).expect(1).send("k").stall();
        peer.listen();
        RequestPreamble::Options capped;
        capped.maximum = TLSVersion::v1_2;
        const Attempt result = attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::require), request(capped));
        ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
        result.transport->write("x");
        // The peer sends "k" after its handshake and after reading "x", so by now its TLS version
        // is settled and can be asked for.
        EXPECT_EQ(result.transport->read(1), "k");
        EXPECT_EQ(peer.tlsVersion(), u"TLSv1.2"_s);
    }
}

TEST(WireTransport, FramedTLSCarriesAMebibyteBothWays)
{
    const TestCertificates& certificates = TestCertificates::shared();
    QByteArray big(1 << 20, Qt::Uninitialized);
    // i * 7 repeats every 256 bytes, so on its own it would not reveal a block in the wrong place.
    // Adding i / 65536 shifts the pattern by one for each 64 KiB: byte 0 is 0, byte 65536 is 1.
    for (qsizetype i = 0; i < big.size(); ++i)
        big[i] = char(i * 7 + i / 65536);
    ScriptedPeer peer;
    // The peer sends its mebibyte after it has read the client's, so the two directions are tested
    // one after the other. Both sides have to agree on the framing: frame() here, the framed
    // option in the preamble.
    peer.answerRequest().frame().startTLS(certificates.localhost).expect(big.size()).send(big).stall();
    peer.listen();
    RequestPreamble::Options framed;
    framed.framed = true;
    const Attempt result = attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::require), request(framed));
    ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
    result.transport->write(big);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both mebibytes on a mismatch.
    EXPECT_TRUE(result.transport->read(big.size()) == big);
    EXPECT_TRUE(peer.received() == RequestPreamble::request() + big);
}

TEST(WireTransport, UnixSocketCarriesTheHostsNameForTheCheck)
{
    const TestCertificates& certificates = TestCertificates::shared();
    const TrustStore store(true);
    const struct {
        QString host;
        const PeerTLS& certificate;
        QString serverName;
    } cases[] = {
        {u"db.example"_s, certificates.dbExample, u"db.example"_s},
        // An address is checked too, but never sent as the server name.
        {u"127.0.0.1"_s, certificates.localhost, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        TempDir folder;
        ScriptedPeer peer(folder.file(u"s"_s));
        peer.answerRequest().startTLS(c.certificate).expect(2).send("ok").stall();
        peer.listen();
        // The port plays no part once socketPath is set. The host still does: it is the name the
        // certificate is checked against.
        ConnectRequest to = requestTo(c.host, 5432, TLSMode::verify);
        to.socketPath = folder.file(u"s"_s);
        const Attempt result = attempt(to, request());
        ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
        // Still the host of the request, and not the path of the socket.
        EXPECT_EQ(result.transport->host(), c.host);
        EXPECT_TRUE(result.transport->isVerified());
        result.transport->write("hi");
        EXPECT_EQ(result.transport->read(2), "ok");
        EXPECT_EQ(peer.serverName(), c.serverName);
    }
}

TEST(WireTransport, CloseFromAnotherThreadFreesBlockedCallsAndLeaksNothing)
{
    const TestCertificates& certificates = TestCertificates::shared();
    // Taken after the shared certificates are set up, so that nothing opened for them counts as a
    // leak.
    const QSet<QString> before = openDescriptors();
    // 64 MiB is far more than the socket buffers on both ends hold, so a write to a peer that does
    // not read is bound to block.
    const QByteArray big(64 << 20, 'w');
    for (const bool tls : {false, true}) {
        for (const bool writing : {false, true}) {
            SCOPED_TRACE(std::string(tls ? "TLS, " : "plain, ") + (writing ? "a write" : "a read"));
            ScriptedPeer peer;
            if (tls)
                peer.answerRequest().startTLS(certificates.localhost);
            peer.stall(); // never sends, never reads
            peer.listen();
            const Attempt result = tls
                ? attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::require), request())
                : attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::disable), std::make_shared<NoPreamble>());
            ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
            WireTransport& wire = *result.transport;
            // Runs the blocking call on its own thread and returns its error as a value. An empty
            // result means the call came back normally, which the comparison below treats as a
            // failure.
            auto blocked = std::async(std::launch::async, [&] {
                try {
                    if (writing)
                        wire.write(big);
                    else
                        wire.read(1);
                } catch (const SQLError& error) {
                    return std::optional(error);
                }
                return std::optional<SQLError>();
            });
            // Still unfinished after 200 ms means the call is really waiting. Without this,
            // close() could run first and the test would just repeat the one on a closed
            // transport.
            ASSERT_EQ(blocked.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
            wire.close();
            // get() also waits for the thread to end, so wire is not destroyed while the other
            // thread is still inside it.
            EXPECT_EQ(blocked.get(), SQLError::connection(u"the connection is closed"_s));
        }
    }
    EXPECT_EQ(openedSince(before), QStringList());
}

TEST(WireTransport, ConnectEndsAtItsTimeOutAndAtAStop)
{
    const QSet<QString> before = openDescriptors();
    {
        // A listener whose queue is full: the server's side never answers.
        const LoopbackSocket full;
        // A backlog of 0 leaves room for next to nothing, and four connections that are never
        // accepted fill it. Linux then drops further attempts silently, so the connect under test
        // gets neither an acceptance nor a refusal.
        ASSERT_EQ(::listen(full.fd.get(), 0), 0);
        std::vector<UniqueFd> queued;
        for (int i = 0; i < 4; ++i) {
            // Non-blocking, because those connects that no longer fit would otherwise hang the
            // test here. The descriptors stay in queued so that their places remain taken.
            queued.emplace_back(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
            ::connect(queued.back().get(), reinterpret_cast<const sockaddr*>(&full.address), sizeof full.address);
        }
        QElapsedTimer clock;
        clock.start();
        const Attempt result
            = attempt(requestTo(u"127.0.0.1"_s, full.port(), TLSMode::disable, 0.5), std::make_shared<NoPreamble>());
        EXPECT_EQ(result.error, SQLError::timeout());
        // Half a second was asked for; 50 ms of slack allow for timer rounding. The check catches
        // a connect that reports a time-out too early.
        EXPECT_GE(clock.elapsed(), 450);
    }
    {
        // A server that never answers the request, and a stop while connect waits for it.
        ScriptedPeer peer;
        peer.stall();
        peer.listen();
        std::stop_source stop;
        auto connecting = std::async(std::launch::async, [&] {
            // The time-out of 30 s lies far beyond the test's own waits, so the stop is what ends
            // this attempt.
            return attempt(requestTo(u"127.0.0.1"_s, peer.port(), TLSMode::prefer, 30), request(), stop.get_token());
        });
        ASSERT_EQ(connecting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
        stop.request_stop();
        const Attempt result = connecting.get();
        EXPECT_EQ(result.error, SQLError::cancelled());
        EXPECT_FALSE(result.transport);
    }
    {
        std::stop_source stopped;
        // Stopped before connect is even called: the result has to be the cancellation, and not
        // whatever port 1 would have answered.
        stopped.request_stop();
        const Attempt result = attempt(requestTo(u"localhost"_s, 1, TLSMode::prefer), request(), stopped.get_token());
        EXPECT_EQ(result.error, SQLError::cancelled());
    }
    // Each attempt ran in a block of its own, so its sockets and transports are gone by now and
    // whatever is new was left behind.
    EXPECT_EQ(openedSince(before), QStringList());
}

TEST(WireTransport, HostileServersEndInAnErrorWithNothingLeftWaiting)
{
    const TestCertificates& certificates = TestCertificates::shared();
    PeerTLS halfHandshake = certificates.localhost;
    halfHandshake.stallAfter = 40;
    PeerTLS renegotiable = certificates.localhost;
    // TLS 1.3 has no renegotiation, so the peer must stay at 1.2 for that case to be possible.
    renegotiable.maximumVersion = u"1.2"_s;
    // The length is given because the literal contains a zero byte, where a conversion from a
    // plain C string would stop.
    const QByteArray alert("\x15\x03\x03\x00\x02\x02\x28", 7); // fatal handshake_failure
    const QByteArray megabyte(1 << 20, 'x');

    // Most rows fail inside connect. The last two finish the handshake first and go wrong on the
    // following read, which afterConnect marks. The megabyte row sends 1 MiB and one byte more,
    // just past the limit its message speaks of.
    const struct {
        const char* what;
        std::function<void(ScriptedPeer&)> script;
        RequestPreamble::Options preamble;
        bool afterConnect; // fails on a read rather than in connect
        QString message; // the start of it
    } cases[] = {
        {"garbage as ServerHello",
            [](ScriptedPeer& p) { p.answerRequest().expect(1).send("HTTP/1.1 400 Bad\r\n\r\n").stall(); }, {}, false,
            u"TLS failed (267): wrong version number"_s},
        {"half a handshake, then a stall", [&](ScriptedPeer& p) { p.answerRequest().startTLS(halfHandshake); }, {},
            false, {}},
        {"a megabyte before the answer", [&](ScriptedPeer& p) { p.expect(8).send(megabyte + 'S').stall(); },
            {.patient = true}, false, u"the server sent more than 1 MiB before the connection was set up"_s},
        {"bytes with the answer", [](ScriptedPeer& p) { p.expect(8).send("Sjunk").stall(); }, {}, false,
            u"not an answer to the TLS request"_s},
        // Whether the junk comes with the answer or just after it, it never passes for TLS.
        {"bytes after the answer", [](ScriptedPeer& p) { p.expect(8).send("S").send("junk").stall(); }, {}, false, {}},
        {"an alert", [&](ScriptedPeer& p) { p.answerRequest().expect(1).send(alert).stall(); }, {}, false,
            u"TLS failed (1040): sslv3 alert handshake failure"_s},
        {"a close in mid-record",
            [&](ScriptedPeer& p) { p.answerRequest().startTLS(certificates.localhost).sendCutRecord("data"); }, {},
            true, u"the server closed the connection"_s},
        {"a renegotiation", [&](ScriptedPeer& p) { p.answerRequest().startTLS(renegotiable).renegotiate().stall(); },
            {}, true, u"TLS failed ("_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken for each case, so that a leak is reported under the trace of the case that caused
        // it.
        const QSet<QString> before = openDescriptors();
        {
            ScriptedPeer peer;
            c.script(peer);
            peer.listen();
            // Two seconds bound the cases in which the peer merely stalls, as after half a
            // handshake. The result is not const because a later read may add its error.
            Attempt result = attempt(requestTo(u"localhost"_s, peer.port(), TLSMode::prefer, 2), request(c.preamble));
            if (c.afterConnect) {
                ASSERT_TRUE(result.transport) << messageOf(result.error).toStdString();
                try {
                    result.transport->read(1);
                } catch (const SQLError& error) {
                    // Stored where connect would have left it, so the checks below serve both
                    // kinds of case. If the read returns instead of throwing, error stays empty
                    // and the assertion after this block fails.
                    result.error = error;
                }
            } else {
                EXPECT_FALSE(result.transport);
            }
            ASSERT_TRUE(result.error);
            EXPECT_TRUE(result.error->message().startsWith(c.message)) << result.error->message().toStdString();
        }
        // Compared after the inner block has ended, when both the transport and the peer have been
        // destroyed.
        EXPECT_EQ(openedSince(before), QStringList());
    }
}
