/*
 * Drives TDSConnection through login, batches, cancelling and closing against a scripted peer on
 * this computer, so that byte-exact and broken replies can be played without a database server. A
 * test queues the peer's steps in the order of the exchange: the PRELOGIN answer, TLS if wanted,
 * the login reply, then the batch replies; after that the peer listens and the client connects.
 * Two helpers catch SQLError and hand it back as a field, so that a table of cases can compare
 * failures and go on. What the client sent is read back from the peer's log, which shows messages
 * inside TLS in the clear.
 */
#include "core/sql/tds/TDSConnection.h"
#include "core/sql/SQLError.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/TDSPeer.h"
#include "support/TestCertificates.h"
#include "support/TrustStore.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The server's possible answers in the ENCRYPTION option of PRELOGIN. Off does not mean that there
// is no TLS: in this protocol it means that the login alone is encrypted and the rest goes in
// plain text.
constexpr quint8 encryptionOff = 0x00;
constexpr quint8 encryptionOn = 0x01;
constexpr quint8 encryptionNotSupported = 0x02;
constexpr quint8 encryptionRequired = 0x03;

// The port is read here, so the peer is set to listen before this is called.
ConnectRequest requestTo(const TDSPeer& peer, TLSMode mode, double timeout = 10)
{
    return ConnectRequest(
        u"localhost"_s, const_cast<TDSPeer&>(peer).peer().port(), u"ann"_s, u"s3cret"_s, u"sales"_s, mode, timeout);
}

// After connectTo one of the two is set: the connection if open() returned, the error if it threw.
struct Connected {
    std::shared_ptr<TDSConnection> connection;
    std::optional<SQLError> error;
};

Connected connectTo(const ConnectRequest& request)
{
    Connected out;
    try {
        out.connection = TDSConnection::open(request);
    } catch (const SQLError& error) {
        out.error = error;
    }
    return out;
}

// The peer starts to listen here, so its script is queued before the call. The request names
// `localhost`, which is also the name a certificate is checked against under `verify`.
Connected connectTo(TDSPeer& peer, TLSMode mode, double timeout = 10)
{
    peer.peer().listen();
    return connectTo(requestTo(peer, mode, timeout));
}

// The fixed text for success lets one comparison cover both outcomes, and a failing check then
// prints the unexpected error.
QString describe(const std::optional<SQLError>& error)
{
    return error ? error->description() : u"(no error)"_s;
}

// The result of a batch, or its error.
struct Ran {
    QList<SQLResult> results;
    std::optional<SQLError> error;
};

// Runs the batch on the calling thread and returns when it is over. Tests that must act while a
// batch is in flight use execute() and its future instead. On failure the results stay empty.
Ran run(TDSConnection& connection, const QString& sql, int rowLimit = 1000)
{
    Ran out;
    try {
        out.results = connection.run(sql, rowLimit);
    } catch (const SQLError& error) {
        out.error = error;
    }
    return out;
}

// The client's messages after PRELOGIN and LOGIN7.
QList<tds::Message> batchesOf(const ScriptedPeer& peer)
{
    // Handshake packets of TLS are not among the messages, so the same two are dropped with and
    // without it. An ATTENTION does count as a message here. With fewer than two messages the list
    // is empty.
    return tds::messages(peer.received()).mid(2);
}

quint64 descriptorOf(const tds::Message& batch)
{
    // A batch starts with its headers: total length (4 bytes), header length (4) and header type
    // (2), then the 8 bytes of the descriptor at offset 10. A 4-byte request count follows, so the
    // SQL text starts at byte 22.
    return qFromLittleEndian<quint64>(batch.payload.constData() + 10);
}

// `at` is the place of an offset and length pair in the record's fixed part, not of the text
// itself. The length counts UTF-16 units, hence twice as many bytes.
QString login7Field(const QByteArray& record, int at, bool password = false)
{
    const int offset = qFromLittleEndian<quint16>(record.constData() + at);
    const int count = qFromLittleEndian<quint16>(record.constData() + at + 2);
    QByteArray bytes = record.mid(offset, 2 * count);
    if (password) {
        for (char& c : bytes) {
            // LOGIN7 swaps the two halves of each password byte and then XORs it with 0xA5; this
            // undoes both in reverse order. For 's', 0x73 was swapped to 0x37 and sent as 0x92;
            // here 0x92 gives 0x37 again, and the swap gives 0x73.
            const auto b = uchar(uchar(c) ^ 0xA5);
            c = char(uchar((b << 4) | (b >> 4)));
        }
    }
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

// Each value of this nullable int type carries its own length byte, so 7 is sent as 04 07 00 00
// 00. Status 0x10 in DONE marks its row count as valid.
QByteArray oneIntRow(qint32 value)
{
    return tds::columns({tds::column(tds::intN(), u"n"_s)}) + tds::row({QByteArray(1, 4) + tds::le32(quint32(value))})
        + tds::done(0x10, 1);
}

} // namespace

TEST(TDSConnection, EveryTLSModeAgainstEveryEncryptionAnswer)
{
    const TrustStore store(true);
    // Carrying on would send all batches in plain text after an encrypted login, so each mode that
    // wants TLS refuses this answer, even `prefer`. Under `disable` the same answer leads to a
    // plain connection.
    const QString loginOnly = u"Protocol error: the server offered encryption for the login only"_s;
    enum class End { plain, tls, fails };
    struct Case {
        TLSMode mode;
        quint8 encryption;
        End end;
        QString error;
    } cases[] = {
        {TLSMode::disable, encryptionOff, End::plain, {}},
        {TLSMode::disable, encryptionOn, End::plain, {}},
        {TLSMode::disable, encryptionNotSupported, End::plain, {}},
        {TLSMode::disable, encryptionRequired, End::fails,
            u"Connection failed: the server requires encryption; set TLS to \"When offered\" or stricter"_s},
        {TLSMode::prefer, encryptionOff, End::fails, loginOnly},
        {TLSMode::prefer, encryptionOn, End::tls, {}},
        {TLSMode::prefer, encryptionNotSupported, End::plain, {}}, // this computer needs no TLS
        {TLSMode::prefer, encryptionRequired, End::tls, {}},
        {TLSMode::require, encryptionOff, End::fails, loginOnly},
        {TLSMode::require, encryptionOn, End::tls, {}},
        {TLSMode::require, encryptionNotSupported, End::fails,
            u"Connection failed: the server does not support encryption, and this connection requires it"_s},
        {TLSMode::require, encryptionRequired, End::tls, {}},
        {TLSMode::verify, encryptionOff, End::fails, loginOnly},
        {TLSMode::verify, encryptionOn, End::tls, {}},
        {TLSMode::verify, encryptionNotSupported, End::fails,
            u"Connection failed: the server does not support encryption, and this connection requires it"_s},
        {TLSMode::verify, encryptionRequired, End::tls, {}},
    };
    // Four modes against four answers. The peer plays TLS just where the table expects it, so a
    // client that starts a handshake elsewhere, or leaves one out, no longer fits the script and
    // fails its case.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << ", ENCRYPTION " << int(c.encryption));
        TDSPeer peer;
        peer.prelogin(c.encryption);
        if (c.end == End::tls)
            peer.tls(TestCertificates::shared().localhost);
        peer.answer(tds::loginReply());
        const Connected connected = connectTo(peer, c.mode);
        EXPECT_EQ(describe(connected.error), c.end == End::fails ? c.error : u"(no error)"_s);
        // A refused login has no connection to ask, and its error has been compared already.
        if (connected.connection)
            EXPECT_EQ(connected.connection->isEncrypted(), c.end == End::tls);
    }
}

TEST(TDSConnection, TLSIsExactlyVersion12)
{
    const TrustStore store(true);
    struct Case {
        const char* minimum;
        const char* maximum;
        bool connects;
    } cases[] = {{"1.2", "1.3", true}, {"1.3", "1.3", false}, {"1.1", "1.1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        // A copy, so that the version limits set below do not reach the certificates shared by
        // other tests.
        PeerTLS tls = TestCertificates::shared().localhost;
        tls.minimumVersion = QString::fromLatin1(c.minimum);
        tls.maximumVersion = QString::fromLatin1(c.maximum);
        TDSPeer peer;
        peer.prelogin(encryptionOn).tls(tls).answer(tds::loginReply());
        const Connected connected = connectTo(peer, TLSMode::require);
        EXPECT_EQ(bool(connected.connection), c.connects) << qPrintable(describe(connected.error));
        // Asked of the peer, which could have spoken 1.3 in this case: the client's own upper
        // limit has to bring the two down to 1.2. The other cases leave no common version, so they
        // end without a connection.
        if (c.connects)
            EXPECT_EQ(peer.peer().tlsVersion(), u"TLSv1.2"_s);
    }
}

TEST(TDSConnection, VerifyChecksTheCertificateName)
{
    const TrustStore store(true);
    for (const bool rightName : {true, false}) {
        TDSPeer peer;
        const TestCertificates& certificates = TestCertificates::shared();
        // Both runs differ in the certificate alone, and the client connects to `localhost` each
        // time, so the failure can be put down to the name.
        peer.prelogin(encryptionRequired)
            .tls(rightName ? certificates.localhost : certificates.dbExample)
            .answer(tds::loginReply());
        const Connected connected = connectTo(peer, TLSMode::verify);
        EXPECT_EQ(bool(connected.connection), rightName) << qPrintable(describe(connected.error));
        if (!rightName)
            EXPECT_EQ(connected.error->kind(), SQLError::Kind::connection);
    }
}

TEST(TDSConnection, NoPasswordGoesWhereNobodyCheckedTheServer)
{
    // LOGIN7 carries the password itself: without a checked certificate it needs
    // the user's leave, unless the server is this computer.
    struct Case {
        const char* name;
        TLSMode mode;
        quint8 encryption;
        bool unverified;
    } cases[] = {
        {"When offered, and the server offers none", TLSMode::prefer, encryptionNotSupported, false},
        {"Required, certificate unchecked", TLSMode::require, encryptionOn, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDSPeer peer;
        peer.prelogin(c.encryption);
        if (c.encryption == encryptionOn)
            peer.tls(TestCertificates::shared().localhost);
        peer.answer(tds::loginReply());
        peer.peer().listen();
        ConnectRequest request = requestTo(peer, c.mode);
        // Set apart from the default so that the error can be checked for the very host that was
        // asked for.
        request.host = u"127.0.0.1"_s;
        // The peer runs on this computer and would be exempt from the rule under test.
        request.exemptsThisMac = false;
        const Connected connected = connectTo(request);
        ASSERT_TRUE(connected.error);
        EXPECT_EQ(*connected.error, SQLError::notEncrypted(u"127.0.0.1"_s, c.unverified));
        // The log is counted after the peer has finished, so that a LOGIN7 still on its way could
        // not be missed.
        ASSERT_TRUE(peer.peer().waitForScripts(1));
        EXPECT_EQ(tds::messages(peer.peer().received()).size(), 1); // PRELOGIN alone

        // The first peer's script was used up by the refused login, so the same request goes to a
        // second peer with the same answers and its own port. Consent is then the one thing that
        // has changed for the client.
        request.allowsUnencrypted = true;
        TDSPeer consented;
        consented.prelogin(c.encryption);
        if (c.encryption == encryptionOn)
            consented.tls(TestCertificates::shared().localhost);
        consented.answer(tds::loginReply());
        consented.peer().listen();
        request.port = consented.peer().port();
        EXPECT_TRUE(connectTo(request).connection);
    }
}

TEST(TDSConnection, BadSetUpsFailBeforeTheLogin)
{
    // Each packet in the first case carries one byte and none is marked as the last, so the
    // message grows to 100,000 bytes. The client has to stop at 64 KiB, or a peer could keep it
    // reading without end.
    struct Case {
        const char* name;
        QByteArray bytes; // after the client's PRELOGIN
        QString error;
    } cases[] = {
        {"100,000 packets without end of message", tds::packet(tds::reply, "x", false).repeated(100000),
            u"Protocol error: PRELOGIN answer longer than 64 KiB"_s},
        {"no TLS inside the handshake packets", tds::preloginAnswer(encryptionOn), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDSPeer peer;
        peer.peer().expectTDSMessage().send(c.bytes);
        // The ClientHello, in its PRELOGIN packets, answered with what is no TLS.
        peer.peer().expectTDSMessage().send(tds::packet(tds::prelogin, "this is not TLS at all")).stall();
        const Connected connected = connectTo(peer, TLSMode::require);
        ASSERT_TRUE(connected.error);
        // The text for a failed handshake comes from the TLS side and is not pinned down here; the
        // kind is enough.
        if (c.error.isEmpty())
            EXPECT_EQ(connected.error->kind(), SQLError::Kind::connection) << qPrintable(describe(connected.error));
        else
            EXPECT_EQ(connected.error->description(), c.error);
        // 0x12 is the packet type of PRELOGIN.
        EXPECT_EQ(tds::messages(peer.peer().received()).first().type, 0x12);
    }
}

TEST(TDSConnection, Login7CarriesEveryFieldInsideTLS)
{
    const TrustStore store(true);
    TDSPeer peer;
    peer.prelogin(encryptionOn).tls(TestCertificates::shared().localhost).answer(tds::loginReply());
    const Connected connected = connectTo(peer, TLSMode::require);
    ASSERT_TRUE(connected.connection) << qPrintable(describe(connected.error));
    // The request asked for `sales`, but the reply reports `master`: the server's word counts, not
    // the wish.
    EXPECT_EQ(connected.connection->database(), u"master"_s);
    EXPECT_EQ(connected.connection->serverVersion(), u"16.0.2000"_s);

    const QList<tds::Message> sent = tds::messages(peer.peer().received());
    // Two messages although TLS was set up between them: the handshake is not counted, and LOGIN7
    // is logged as decrypted.
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1].type, 0x10);
    const QByteArray& record = sent[1].payload;
    // The record starts with its own total length, little-endian, while the packet headers around
    // it are big-endian.
    EXPECT_EQ(qFromLittleEndian<quint32>(record.constData()), quint32(record.size()));
    // TDS version 7.4, which is 0x74000004, in little-endian order. The next four bytes are the
    // packet size the client asks for.
    EXPECT_EQ(record.mid(4, 4).toHex(), "04000074");
    EXPECT_EQ(qFromLittleEndian<quint32>(record.constData() + 8), 4096u);
    // The numbers from here on are places in the table of offset and length pairs, four bytes per
    // entry: user at 40, password at 44, database at 68.
    EXPECT_EQ(login7Field(record, 40), u"ann"_s);
    EXPECT_EQ(login7Field(record, 44, true), u"s3cret"_s);
    EXPECT_EQ(login7Field(record, 48), u"Quondeck"_s);
    EXPECT_EQ(login7Field(record, 52), u"localhost"_s);
    EXPECT_EQ(login7Field(record, 60), u"Quondeck"_s);
    EXPECT_EQ(login7Field(record, 68), u"sales"_s);
}

TEST(TDSConnection, LoginFailures)
{
    // `reply` answers LOGIN7 and includes its packet headers. An empty `error` means that the text
    // depends on the socket, so the kind alone is checked.
    struct Case {
        const char* name;
        QByteArray reply;
        QString error;
    } cases[] = {
        {"TDS 7.1", tds::packets(tds::reply, tds::loginAck(0x71000001) + tds::done()),
            u"Not supported: TDS version 0x71000001 (SQL Server 2005 or later is needed)"_s},
        {"two errors",
            tds::packets(tds::reply,
                tds::error(18456, u"Login failed for user 'ann'."_s, 14)
                    + tds::error(4060, u"Cannot open database \"sales\"."_s, 11) + tds::done(2)),
            u"Login refused: Login failed for user 'ann'.\nCannot open database \"sales\"."_s},
        {"nothing said", tds::packets(tds::reply, tds::done(2)),
            u"Login refused: the server refused the login without saying why"_s},
        {"LOGINACK of length 0", tds::packets(tds::reply, QByteArray::fromHex("ad0000")),
            u"Protocol error: token shorter than its fields"_s},
        {"closed mid-token", tds::packet(tds::reply, tds::loginAck().first(6), false), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDSPeer peer;
        peer.prelogin(encryptionNotSupported).answer(c.reply);
        // Needed for the last case, whose packet is not marked as the end of a message: the client
        // waits for more and has to learn from the closed socket that nothing will come. The other
        // replies are complete and are judged by their content.
        peer.peer().close();
        const Connected connected = connectTo(peer, TLSMode::disable);
        ASSERT_TRUE(connected.error);
        if (!c.error.isEmpty())
            EXPECT_EQ(connected.error->description(), c.error);
        else
            EXPECT_EQ(connected.error->kind(), SQLError::Kind::connection) << qPrintable(describe(connected.error));
    }
}

TEST(TDSConnection, ASilentServerAfterLogin7TimesOut)
{
    TDSPeer peer;
    peer.prelogin(encryptionNotSupported);
    // The peer reads LOGIN7 and keeps the socket open, so neither data nor an end of stream can
    // wake the client. The limit of 0.2 seconds has to cover the login as well as the connect.
    peer.peer().expectTDSMessage().stall();
    const Connected connected = connectTo(peer, TLSMode::disable, 0.2);
    EXPECT_EQ(describe(connected.error), u"Timed out."_s);
}

TEST(TDSConnection, TransactionDescriptorIsCarriedThenCleared)
{
    TDSPeer peer;
    peer.prelogin(encryptionNotSupported)
        .answer(tds::loginReply())
        .answerTokens(tds::beginTransaction(0x1122334455667788) + tds::done())
        .answerTokens(tds::commitTransaction(0x1122334455667788) + tds::done())
        .answerTokens(tds::done());
    const Connected connected = connectTo(peer, TLSMode::disable);
    ASSERT_TRUE(connected.connection);
    // One after the other, because each reply decides the descriptor in the next batch's header.
    for (const char* sql : {"BEGIN TRANSACTION", "COMMIT", "SELECT 1"})
        ASSERT_FALSE(run(*connected.connection, QString::fromLatin1(sql)).error);
    const QList<tds::Message> batches = batchesOf(peer.peer());
    ASSERT_EQ(batches.size(), 3);
    // The first batch goes out before the server has named a transaction, so it carries 0. COMMIT
    // has to carry the descriptor from the first reply, or the server could not tell which
    // transaction is meant, and the reply to COMMIT clears it again.
    EXPECT_EQ(descriptorOf(batches[0]), 0u);
    EXPECT_EQ(descriptorOf(batches[1]), 0x1122334455667788u);
    EXPECT_EQ(descriptorOf(batches[2]), 0u);
    EXPECT_EQ(batches[2].payload.sliced(22), tds::ucs2(u"SELECT 1"_s));
}

TEST(TDSConnection, BatchesAreCutAtTheAnnouncedPacketSize)
{
    TDSPeer peer;
    // The login reply announces 8000 bytes, and that size has to replace the 4096 the client asked
    // for.
    peer.prelogin(encryptionNotSupported).answer(tds::loginReply(u"8000"_s)).answerTokens(tds::done());
    const Connected connected = connectTo(peer, TLSMode::disable);
    ASSERT_TRUE(connected.connection);
    EXPECT_EQ(connected.connection->packetSize(), 8000);
    // 5,009 characters make 10,018 bytes, with the batch's 22 bytes of headers 10,040. A packet of
    // 8000 has room for 7992 after its own header, so the batch needs two, the second with 2048.
    const QString sql = u"SELECT '"_s + QString(5000, u'x') + u"'"_s;
    ASSERT_FALSE(run(*connected.connection, sql).error);
    // The raw log is used, since the parsed messages no longer have the packet headers this test
    // is about.
    const QByteArray log = peer.peer().received();
    // Skips PRELOGIN: its payload and one 8-byte packet header. The login is skipped next by the
    // length in its own header, which works because each of the two fits in one packet.
    const qsizetype batchStart = tds::messages(log).first().payload.size() + 8;
    const QByteArray login = log.mid(batchStart);
    const qsizetype loginLength = qFromBigEndian<quint16>(login.constData() + 2);
    const QByteArray batch = login.mid(loginLength);
    EXPECT_EQ(qFromBigEndian<quint16>(batch.constData() + 2), 8000);
    // Byte 1 is the status; 0 says that more packets of this message follow. Byte 6 is the
    // packet's number, 1 in the first and 2 in the second, which starts at byte 8000.
    EXPECT_EQ(batch[1], 0);
    EXPECT_EQ(batch[6], 1);
    EXPECT_EQ(batch[8000 + 6], 2);
    // The headers of the batch, two bytes per character and one 8-byte header for each of the two
    // packets: 10,056 bytes, with nothing sent twice or added.
    EXPECT_EQ(batch.size(), 22 + 2 * sql.size() + 2 * 8);
}

TEST(TDSConnection, UseBracketsTheName)
{
    TDSPeer peer;
    peer.prelogin(encryptionNotSupported)
        .answer(tds::loginReply())
        .answerTokens(tds::databaseChange(u"sales]2024"_s) + tds::done());
    const Connected connected = connectTo(peer, TLSMode::disable);
    ASSERT_TRUE(connected.connection);
    connected.connection->useNow(u"sales]2024"_s);
    // Inside brackets a closing bracket is written twice; a single one would end the name after
    // `sales` and leave the rest to be read as SQL.
    EXPECT_EQ(batchesOf(peer.peer()).first().payload.sliced(22), tds::ucs2(u"USE [sales]]2024]"_s));
    EXPECT_EQ(connected.connection->database(), u"sales]2024"_s);
}

TEST(TDSConnection, BadRepliesEndTheBatchAndTheConnectionAsTheyMust)
{
    const QByteArray intColumn = tds::columns({tds::column(tds::intN(), u"n"_s)});
    // `usable` tells whether the next batch may go out. An error the server reports ends in a
    // DONE, so the client knows where the reply stops. After a malformed or unsupported reply it
    // does not, and later bytes could be taken for another batch's answer.
    struct Case {
        const char* name;
        QByteArray reply; // in packets
        QString error;
        bool usable;
    } cases[] = {
        {"server error", tds::packets(tds::reply, tds::error(208, u"Invalid object name 'x'."_s) + tds::done(2)),
            u"Invalid object name 'x'. (Msg 208, Level 16, State 1, Line 1)"_s, true},
        {"reply packet of type 0x12", tds::packet(0x12, tds::done()), u"Protocol error: response packet of type 0x12"_s,
            false},
        {"header of Length 3", QByteArray::fromHex("0401000300000100"),
            u"Protocol error: packet header [4, 1, 0, 3, 0, 0, 1, 0]"_s, false},
        {"ends inside a row", tds::packet(tds::reply, intColumn + tds::row({QByteArray::fromHex("0401")})),
            u"Protocol error: the response ended in the middle of a token"_s, false},
        {"ALTMETADATA", tds::packets(tds::reply, QByteArray::fromHex("88")), u"Not supported: COMPUTE BY results"_s,
            false},
        {"packet size 4k", tds::packets(tds::reply, tds::packetSizeChange(u"4k"_s) + tds::done()),
            u"Protocol error: packet size \"4k\""_s, false},
        {"ROW before COLMETADATA", tds::packets(tds::reply, QByteArray::fromHex("d1") + tds::done()), {}, true},
        {"unknown type", tds::packets(tds::reply, tds::columns({tds::column(QByteArray::fromHex("99"), u"x"_s)})),
            u"Protocol error: unknown TDS data type 0x99"_s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDSPeer peer;
        peer.prelogin(encryptionNotSupported).answer(tds::loginReply()).answer(c.reply);
        // An answer to a second batch is queued just where one is expected to be sent.
        if (c.usable)
            peer.answerTokens(oneIntRow(7));
        const Connected connected = connectTo(peer, TLSMode::disable);
        ASSERT_TRUE(connected.connection);
        const Ran first = run(*connected.connection, u"SELECT x"_s);
        // The case without an error text is the ROW that has no columns: it is read as a row of no
        // values, and the DONE after it is still found.
        EXPECT_EQ(describe(first.error), c.error.isEmpty() ? u"(no error)"_s : c.error);
        // Taken before the second batch, so that the comparison below can show that nothing more
        // was sent.
        const qsizetype logged = peer.peer().received().size();
        const Ran next = run(*connected.connection, u"SELECT 7"_s);
        if (c.usable) {
            ASSERT_FALSE(next.error) << qPrintable(describe(next.error));
            EXPECT_EQ(next.results.first().rows, QList<QList<SQLValue>> {{SQLValue::integer(7)}});
        } else {
            // Later calls repeat the first error, so the cause is still visible to a caller who
            // did not see it happen.
            EXPECT_EQ(
                describe(next.error), u"Connection failed: the connection is no longer usable after: "_s + c.error);
            // The refusal has to come before anything is written to a stream whose state is
            // unknown.
            EXPECT_EQ(peer.peer().received().size(), logged);
        }
    }
}

TEST(TDSConnection, EveryTypeReadsAsItsText)
{
    const TrustStore store(true);
    TDSPeer peer;
    peer.prelogin(encryptionOn)
        .tls(TestCertificates::shared().localhost)
        .answer(tds::loginReply())
        .answerTokens(tds::everyTypeRows(), 512);
    const Connected connected = connectTo(peer, TLSMode::require);
    ASSERT_TRUE(connected.connection) << qPrintable(describe(connected.error));
    const Ran ran = run(*connected.connection, u"SELECT * FROM every_type"_s);
    ASSERT_FALSE(ran.error) << qPrintable(describe(ran.error));
    ASSERT_EQ(ran.results.size(), 1);
    const SQLResult& result = ran.results.first();
    const QList<tds::TypedValue> types = tds::everyType();
    // The sizes are asserted before the loop, which uses one index for the columns, both rows and
    // the expected values.
    ASSERT_EQ(result.columns.size(), types.size());
    ASSERT_EQ(result.rows.size(), 2);
    for (qsizetype i = 0; i < types.size(); ++i) {
        SCOPED_TRACE(types[i].typeName.toStdString());
        EXPECT_EQ(result.columns[i].typeName, types[i].typeName);
        // The first row holds a value for each type, the second a NULL for each, since every type
        // marks NULL in its own encoding.
        EXPECT_EQ(result.rows[0][i], types[i].expected);
        EXPECT_EQ(result.rows[1][i], SQLValue());
    }
}

TEST(TDSConnection, TheWidestRowSetComesThroughWhole)
{
    // 65,534 int columns, one ROW of them all and one NBCROW with every other value NULL, over TLS.
    constexpr int count = 65534;
    QList<QByteArray> columns;
    QByteArray row(1, char(0xD1));
    // One bit per column, lowest bit first, where a set bit means NULL. 0x55 is 01010101 in
    // binary, so columns 0, 2, 4 and so on are NULL. 65,534 columns need 8192 bytes, with two bits
    // to spare.
    QByteArray bitmap((count + 7) / 8, char(0x55));
    QByteArray nbcValues;
    for (int i = 0; i < count; ++i) {
        columns.append(tds::column(tds::intN(), u"c"_s + QString::number(i)));
        row += char(4) + tds::le32(quint32(i));
        // A NULL in an NBCROW takes no bytes after the bitmap, so values are added for the odd
        // columns alone. Column 1 holds -1, which is sent as 04 FF FF FF FF.
        if (i % 2 == 1)
            nbcValues += char(4) + tds::le32(quint32(-i));
    }
    // 0xD1 starts a plain ROW and 0xD2 an NBCROW. The stream is far longer than a packet, so
    // tokens and single values have to be joined across packet borders.
    const QByteArray stream = tds::columns(columns) + row + char(0xD2) + bitmap + nbcValues + tds::done(0x10, 2);
    const TrustStore store(true);
    TDSPeer peer;
    peer.prelogin(encryptionOn)
        .tls(TestCertificates::shared().localhost)
        .answer(tds::loginReply())
        .answerTokens(stream);
    const Connected connected = connectTo(peer, TLSMode::require);
    ASSERT_TRUE(connected.connection) << qPrintable(describe(connected.error));
    const Ran ran = run(*connected.connection, u"SELECT * FROM wide"_s);
    ASSERT_FALSE(ran.error) << qPrintable(describe(ran.error));
    ASSERT_EQ(ran.results.size(), 1);
    const SQLResult& result = ran.results.first();
    ASSERT_EQ(result.columns.size(), count);
    EXPECT_EQ(result.columns.last().name, u"c65533"_s);
    ASSERT_EQ(result.rows.size(), 2);
    // Assertions, not expectations: one shift in the stream would make nearly all later values
    // wrong, and the first wrong index says enough.
    for (int i = 0; i < count; ++i) {
        ASSERT_EQ(result.rows[0][i], SQLValue::integer(i)) << i;
        ASSERT_EQ(result.rows[1][i], i % 2 == 1 ? SQLValue::integer(-i) : SQLValue()) << i;
    }
    // The DONE counts two rows, but they are the rows returned, so they are not reported as
    // affected.
    EXPECT_EQ(result.affectedRows, std::nullopt);
}

TEST(TDSConnection, RowsPastTheLimitAreNotDecoded)
{
    // A million rows; all but the first hundred hold an int of 3 bytes, which would fail to decode.
    QByteArray stream = tds::columns({tds::column(tds::intN(), u"n"_s)});
    // A length byte of 4 and the value 1.
    const QByteArray good = tds::row({QByteArray::fromHex("0401000000")});
    // The length byte says 3, which no integer type has, but it still tells the reader how far to
    // skip. Rows past the limit can so be passed over without looking at their values.
    const QByteArray undecodable = tds::row({QByteArray::fromHex("03010000")});
    // A row takes its token byte, a length byte and 3 bytes of value, 5 in all; the hundred good
    // ones take one byte more each.
    stream.reserve(5 * 1000000 + 100);
    for (int i = 0; i < 1000000; ++i)
        stream += i < 100 ? good : undecodable;
    TDSPeer peer;
    peer.prelogin(encryptionNotSupported).answer(tds::loginReply()).answerTokens(stream + tds::done(0x10, 1000000));
    const Connected connected = connectTo(peer, TLSMode::disable);
    ASSERT_TRUE(connected.connection);
    const Ran ran = run(*connected.connection, u"SELECT n FROM big"_s, 100);
    ASSERT_FALSE(ran.error) << qPrintable(describe(ran.error));
    // Exactly the limit, with no error, although row 101 could not have been decoded.
    EXPECT_EQ(ran.results.first().rows.size(), 100);
    EXPECT_TRUE(ran.results.first().truncated);
}

TEST(TDSConnection, CancelSendsOneAttentionOverTLS)
{
    const TrustStore store(true);
    const QByteArray head
        = tds::columns({tds::column(tds::intN(), u"n"_s)}) + tds::row({QByteArray::fromHex("0401000000")});
    // The acknowledgement in the batch's own reply, and in a message after a reply that had ended.
    struct Case {
        const char* name;
        QByteArray rest;
    } cases[] = {
        {"acknowledged in the reply", tds::packet(tds::reply, tds::done(0x20))},
        {"acknowledged after the reply",
            tds::packet(tds::reply, tds::done(0x10, 1)) + tds::packet(tds::reply, tds::done(0x20))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDSPeer peer;
        peer.prelogin(encryptionOn).tls(TestCertificates::shared().localhost).answer(tds::loginReply());
        // Not marked as the end of the message, so the client has a row but keeps waiting, and the
        // batch is still in flight when it is cancelled.
        peer.answer(tds::packet(tds::reply, head, false));
        // An ATTENTION is a bare packet header of 8 bytes. The peer holds the rest back until it
        // has arrived, so the batch cannot end before the cancel.
        peer.peer().expect(8).send(c.rest);
        peer.answerTokens(oneIntRow(7));
        const Connected connected = connectTo(peer, TLSMode::require);
        ASSERT_TRUE(connected.connection) << qPrintable(describe(connected.error));
        auto batch = connected.connection->execute(u"WAITFOR DELAY '1:00'"_s);
        // Cancelling until the ATTENTION arrives: only the first call in flight sends one.
        const auto attentions = [&] { return batchesOf(peer.peer()).size() - 1; };
        // execute() returns before the batch is on the wire, and a cancel with nothing in flight
        // has no effect, so a single call could come too early.
        ASSERT_TRUE(eventually([&] {
            connected.connection->cancel();
            return attentions() >= 1;
        }));
        // Another call after the ATTENTION is out must not add a second one: its acknowledgement
        // would be left over after this batch.
        connected.connection->cancel();
        EXPECT_EQ(failureOf<SQLError>(batch), SQLError::cancelled());
        // 0x06 is the packet type of ATTENTION.
        EXPECT_EQ(batchesOf(peer.peer()).at(1).type, 0x06);
        EXPECT_EQ(attentions(), 1);
        // Shows that the acknowledgement, a DONE with status 0x20, was read in both cases. If it
        // were left in the stream, it would be taken for the reply to this batch.
        const Ran next = run(*connected.connection, u"SELECT 7"_s);
        EXPECT_FALSE(next.error) << qPrintable(describe(next.error));
    }
}

TEST(TDSConnection, ClosingEndsABatchWhoseAttentionIsNeverAcknowledged)
{
    TDSPeer peer;
    peer.prelogin(encryptionNotSupported).answer(tds::loginReply());
    // The peer takes the batch and the 8-byte ATTENTION, then stays silent with the socket open,
    // so the batch cannot end by itself.
    peer.peer().expectTDSMessage().expect(8).stall();
    const Connected connected = connectTo(peer, TLSMode::disable);
    ASSERT_TRUE(connected.connection);
    auto batch = connected.connection->execute(u"WAITFOR DELAY '1:00'"_s);
    ASSERT_TRUE(eventually([&] {
        connected.connection->cancel();
        // PRELOGIN, LOGIN7, the batch and the ATTENTION. Closing before the fourth has arrived
        // would test the end of an ordinary batch instead.
        return tds::messages(peer.peer().received()).size() == 4;
    }));
    connected.connection->close().waitForFinished();
    // A connection error, not a cancelled one: the server did not confirm that the batch had
    // stopped, so it cannot be reported as cancelled.
    EXPECT_EQ(failureOf<SQLError>(batch).kind(), SQLError::Kind::connection);
}
