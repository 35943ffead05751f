// The driver against real servers (scripts/postgres-fixture): one with TLS, one without.
#include "core/sql/SQLDialect.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLScript.h"
#include "core/sql/postgres/PostgresConnection.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PostgresFixture.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Trusts the test CA alone, for `verify`.
struct TestCATrust {
    // Members are built in declaration order, so `empty` exists before `dir` takes its path. With
    // the file variable naming the test CA and the directory variable naming an empty directory,
    // neither leads to the system's own roots, and a certificate from any other issuer fails under
    // `verify`.
    TestCATrust()
        : file("SSL_CERT_FILE", QFile::encodeName(TestCertificates::shared().caFile)),
          dir("SSL_CERT_DIR", QFile::encodeName(empty.path()))
    {
    }
    // Keep this above the two variables. They use its path while they live, and destruction runs
    // in reverse, so the directory goes after SSL_CERT_DIR has stopped naming it.
    TempDir empty;
    ScopedEnv file;
    ScopedEnv dir;
};

// One pair of servers serves the whole suite, while each test opens its own connections. Temporary
// tables and SET values belong to a session, so a test can reuse a table name such as `t` and
// change settings without cleaning up for the next one.
class PostgresServers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_fixture = new PostgresFixture; }
    static void TearDownTestSuite()
    {
        // GoogleTest calls the set-up again when a suite is repeated in one process, so the
        // pointer is cleared with the object it named.
        delete s_fixture;
        s_fixture = nullptr;
    }
    // A fatal failure in SetUp makes GoogleTest skip the test's body. When the servers could not
    // be prepared, each test therefore fails with the fixture's own text instead of a misleading
    // connection error.
    void SetUp() override { ASSERT_TRUE(fixture().problem().isEmpty()) << fixture().problem().toStdString(); }

    // Dereferences without a check, so it may be used between SetUpTestSuite and
    // TearDownTestSuite, not from a static initialiser.
    static const PostgresFixture& fixture() { return *s_fixture; }
    // `tls` picks the server; whether the connection is encrypted follows from `mode` too. With
    // the default `prefer` the login is encrypted on the first server and plain on the second.
    static ConnectRequest quon(bool tls, TLSMode mode = TLSMode::prefer)
    {
        return fixture().request(tls ? fixture().tls() : fixture().plain(), u"quon"_s, mode);
    }

    // Blocks until the whole text has run. A failure stored in the future is rethrown by result(),
    // so callers see SQLError as an ordinary exception.
    static QList<SQLResult> run(PostgresConnection& connection, const QString& sql, int rowLimit = 1000)
    {
        return connection.execute(sql, rowLimit).result();
    }
    // Throws on another shape, since a fatal GoogleTest assertion cannot be used in a function
    // that returns a value; an uncaught exception still fails the test that called it.
    static SQLValue single(PostgresConnection& connection, const QString& sql)
    {
        const QList<SQLResult> results = run(connection, sql);
        if (results.size() != 1 || results[0].rows.size() != 1 || results[0].rows[0].size() != 1)
            throw std::runtime_error("not a single value: " + sql.toStdString());
        return results[0].rows[0][0];
    }
    // Whether the server lists a backend of that process id as `state`, asked on a connection of its own.
    static bool backendListed(bool tls, qint64 pid, const QString& state = u"%"_s)
    {
        // The connection under test is busy with its statement, and a question put to it would
        // wait behind that statement. Hence a second session.
        const auto watcher = PostgresConnection::open(quon(tls));
        // The default pattern `%` matches any state that is not NULL, so the caller then asks
        // whether the backend is there at all. `active` narrows it to one that is running a
        // statement.
        const SQLValue count = single(*watcher,
            u"SELECT count(*) FROM pg_stat_activity WHERE pid = "_s + QString::number(pid) + u" AND state LIKE '"_s
                + state + u'\'');
        // Polling opens one watcher per try, so each is gone before the next try adds another.
        watcher->close().waitForFinished();
        return count != SQLValue::integer(0);
    }

    // Built before SetUp and kept to the end of the test, so the environment is in place for each
    // login the test makes.
    TestCATrust trust;

private:
    static inline PostgresFixture* s_fixture = nullptr;
};

// The result of a login: empty on success, else the error's text.
QString loginOutcome(const ConnectRequest& request, bool* encrypted = nullptr)
{
    try {
        const auto connection = PostgresConnection::open(request);
        // Written after a successful login alone; when open() throws, the caller's variable keeps
        // the value it had.
        if (encrypted)
            *encrypted = connection->isEncrypted();
        // Being let in is not enough: a statement must run, and the server must name the same user
        // as the request.
        const QList<SQLResult> results = connection->execute(u"SELECT current_user"_s).result();
        connection->close().waitForFinished();
        // value(0) gives a default element where the list is empty, so a reply without rows
        // compares unequal and ends as "wrong user" instead of an index out of range.
        return results.value(0).rows.toList().value(0).value(0) == SQLValue::text(request.user) ? QString()
                                                                                                : u"wrong user"_s;
    } catch (const SQLError& error) {
        // This kind is shortened to a fixed word, with a second word that tells unverified TLS
        // from no TLS, so tests can compare it exactly. Other errors come back as their full text.
        if (error.kind() == SQLError::Kind::notEncrypted)
            return error.unverified() ? u"notEncrypted unverified"_s : u"notEncrypted"_s;
        return error.description();
    }
}

} // namespace

TEST_F(PostgresServers, LoginsByMethodTLSModeAndServer)
{
    const struct {
        QString user;
        bool tlsServer;
        TLSMode mode;
        QString outcome; // empty: logged in; else the start of the error text
        bool encrypted = false;
    } cases[] = {
        {u"quon"_s, true, TLSMode::verify, {}, true},
        {u"quon"_s, true, TLSMode::prefer, {}, true},
        {u"quon"_s, false, TLSMode::disable, {}},
        {u"quon"_s, false, TLSMode::prefer, {}}, // this computer needs no TLS
        {u"md5user"_s, false, TLSMode::disable, {}},
        {u"md5user"_s, true, TLSMode::require, {}, true},
        {u"clearuser"_s, false, TLSMode::disable, {}},
        {u"clearuser"_s, true, TLSMode::verify, {}, true},
        {u"trustuser"_s, true, TLSMode::require, {}, true},
        {u"trustuser"_s, false, TLSMode::prefer, {}},
        {u"tlsonly"_s, true, TLSMode::require, {}, true},
        {u"tlsonly"_s, true, TLSMode::disable, u"Login refused: no pg_hba.conf entry"_s},
        {u"quon"_s, false, TLSMode::require,
            u"Connection failed: the server does not offer TLS, and this connection requires it"_s},
        {u"quon"_s, false, TLSMode::verify,
            u"Connection failed: the server does not offer TLS, and this connection requires it"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.user + u' ' + TLSModes::rawValue(c.mode) + (c.tlsServer ? u" ssl=on" : u" ssl=off"))
                         .toStdString());
        // Starts as false for each case, so a value left by the previous login cannot satisfy the
        // check below.
        bool encrypted = false;
        const QString outcome = loginOutcome(
            fixture().request(c.tlsServer ? fixture().tls() : fixture().plain(), c.user, c.mode), &encrypted);
        // An empty expectation needs its own branch: each string starts with the empty string, so
        // startsWith() alone would accept any error. The prefix match leaves room for the details
        // a server adds, such as host and user after "no pg_hba.conf entry".
        EXPECT_TRUE(c.outcome.isEmpty() ? outcome.isEmpty() : outcome.startsWith(c.outcome)) << outcome.toStdString();
        if (outcome.isEmpty())
            EXPECT_EQ(encrypted, c.encrypted);
    }
}

TEST_F(PostgresServers, LoginRefusalsKeepTheServersWordsAndCode)
{
    ConnectRequest wrong = quon(true);
    wrong.password = u"not-it"_s;
    const QString refused = loginOutcome(wrong);
    EXPECT_TRUE(refused.startsWith(u"Login refused: password authentication failed for user \"quon\""_s))
        << refused.toStdString();

    // Opened directly, not through loginOutcome, because the kind and the code are checked and
    // loginOutcome gives back text alone. 3D000 is PostgreSQL's code for a database that does not
    // exist; it must arrive as a server error although it comes up during login.
    ConnectRequest missing = quon(false);
    missing.database = u"nowhere"_s;
    try {
        PostgresConnection::open(missing);
        ADD_FAILURE() << "logged in to a database that does not exist";
    } catch (const SQLError& error) {
        EXPECT_EQ(error.kind(), SQLError::Kind::server);
        EXPECT_EQ(error.code(), u"3D000"_s);
    }
}

// A remote server is one the exemption does not cover: the password rules apply in full.
TEST_F(PostgresServers, PasswordRulesForRemoteServers)
{
    // Clearing the exemption makes a local server count as a remote one. `prefer` would accept the
    // missing TLS here, so the refusal comes from the password rule and not from the mode.
    ConnectRequest plain = quon(false, TLSMode::prefer);
    plain.exemptsThisMac = false;
    EXPECT_EQ(loginOutcome(plain), u"notEncrypted"_s);

    // This login is encrypted, but `require` does not check the certificate, so the password would
    // go to an unidentified server; the outcome carries "unverified". With the user's leave the
    // same request succeeds.
    ConnectRequest clear = fixture().request(fixture().tls(), u"clearuser"_s, TLSMode::require);
    clear.exemptsThisMac = false;
    EXPECT_EQ(loginOutcome(clear), u"notEncrypted unverified"_s);
    clear.allowsUnencrypted = true;
    EXPECT_EQ(loginOutcome(clear), QString());

    // SCRAM proves the password without sending it: unverified TLS is enough.
    ConnectRequest scram = quon(true, TLSMode::require);
    scram.exemptsThisMac = false;
    EXPECT_EQ(loginOutcome(scram), QString());
}

// The socket path replaces host and port; the host still decides the plaintext rule.
TEST_F(PostgresServers, UnixSocketJudgedByTheHostName)
{
    // The result is the same for both servers, since PostgreSQL offers no TLS over a Unix socket,
    // even where it is on for TCP.
    for (const bool tls : {false, true}) {
        ConnectRequest request = quon(tls, TLSMode::prefer);
        request.socketPath = (tls ? fixture().tls() : fixture().plain()).socketPath();
        request.host = u"db.example"_s;
        EXPECT_EQ(loginOutcome(request), u"notEncrypted"_s);
        request.host = u"127.0.0.1"_s;
        EXPECT_EQ(loginOutcome(request), QString());
    }
}

TEST_F(PostgresServers, ValuesByType)
{
    const auto connection = PostgresConnection::open(quon(false));
    // The parentheses around the smallest int8 are needed: the cast binds tighter than the minus
    // sign, and 9223372036854775808 by itself does not fit. SET yields a result of its own, so the
    // escaped bytea is in results[2].
    const QList<SQLResult> results = run(*connection,
        u"SELECT 42::int4, (-9223372036854775808)::int8, 1.50::numeric, true, 'NaN'::float8, "
        "'Infinity'::float8, '\\x00ff'::bytea, 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11'::uuid, "
        "'{\"a\": 1}'::json, ARRAY[1, NULL, 3], NULL::int4, 'é'::text; "
        "SET bytea_output = 'escape'; SELECT 'a\\\\b\\001'::bytea"_s);
    ASSERT_EQ(results.size(), 3);
    const QList<SQLValue> row = results[0].rows.toList().value(0);
    ASSERT_EQ(row.size(), 12);
    // row[4] stands in for itself to keep both lists aligned while the loop skips it. numeric,
    // uuid, json and arrays are expected as the server's text, so 1.50 keeps its last zero.
    const QList<SQLValue> expected {SQLValue::integer(42), SQLValue::integer(std::numeric_limits<qint64>::min()),
        SQLValue::text(u"1.50"_s), SQLValue::boolean(true), row[4], SQLValue::real(INFINITY),
        SQLValue::bytes("\x00\xFF"_ba), SQLValue::text(u"a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11"_s),
        SQLValue::text(u"{\"a\": 1}"_s), SQLValue::text(u"{1,NULL,3}"_s), SQLValue(), SQLValue::text(u"é"_s)};
    for (qsizetype i = 0; i < row.size(); ++i)
        if (i != 4) // NaN equals nothing, not even itself
            EXPECT_EQ(row[i], expected[i]) << i << ": " << row[i].display().toStdString();
    // Must come before std::get, which throws when the payload holds another type.
    ASSERT_EQ(row[4].kind(), SQLValue::Kind::real);
    EXPECT_TRUE(std::isnan(std::get<double>(row[4].payload())));
    QStringList types;
    for (const SQLColumn& column : results[0].columns)
        types.append(column.typeName);
    // A NULL value does not hide its column's type: the eleventh column is still int4. `_int4` is
    // PostgreSQL's own name for the array type.
    EXPECT_EQ(types.join(u' '), u"int4 int8 numeric bool float8 float8 bytea uuid json _int4 int4 text"_s);
    // In escape format the server sends a doubled backslash and `\001`, so eight characters of
    // text have to become the four bytes a, backslash, b and 1.
    EXPECT_EQ(results[2].rows.toList().value(0).value(0), SQLValue::bytes("a\\b\x01"_ba));
}

TEST_F(PostgresServers, StatementsNoticesAndCounts)
{
    const auto connection = PostgresConnection::open(quon(true));
    const QList<SQLResult> results = run(*connection,
        u"CREATE TEMP TABLE t (n int); INSERT INTO t SELECT generate_series(1, 5); SELECT n FROM t LIMIT 3; "
        "DO $$ BEGIN RAISE WARNING 'careful'; END $$; CREATE TEMP TABLE u AS SELECT * FROM t; ; BEGIN; COMMIT"_s);
    // Eight pieces lie between the semicolons, but the blank one after CREATE TABLE AS yields no
    // result, so BEGIN is results[5].
    ASSERT_EQ(results.size(), 7);
    // No count differs from a count of zero: a statement that reports no number of rows leaves
    // this unset.
    EXPECT_EQ(results[0].affectedRows, std::nullopt);
    EXPECT_EQ(results[1].affectedRows, 5);
    EXPECT_FALSE(results[1].hasRows());
    EXPECT_EQ(results[2].rows.size(), 3);
    EXPECT_EQ(results[2].affectedRows, std::nullopt);
    // The notice has to land on the statement that raised it; the SELECT just before it must stay
    // without messages.
    EXPECT_EQ(results[3].messages, QStringList {u"WARNING: careful"_s});
    EXPECT_TRUE(results[2].messages.isEmpty());
    // PostgreSQL answers CREATE TABLE AS with the tag `SELECT 5`, though it returns no rows, so
    // the number counts as affected rows. The SELECT above returned its rows and has no such
    // count.
    EXPECT_EQ(results[4].affectedRows, 5);
    EXPECT_EQ(results[5].affectedRows, std::nullopt);

    // The empty query and one of only a comment are one result without columns.
    for (const QString& empty : {QString(), u"-- nothing"_s}) {
        const QList<SQLResult> nothing = run(*connection, empty);
        ASSERT_EQ(nothing.size(), 1);
        EXPECT_FALSE(nothing[0].hasRows());
    }

    // The server stops at the failing statement; the call reports only that.
    const SQLError error
        = failureOf<SQLError>(connection->execute(u"INSERT INTO t VALUES (6); SELECT 1/0; INSERT INTO t VALUES (7)"_s));
    EXPECT_EQ(error.description(), u"division by zero (22012)"_s);
    // Several statements sent as one text form a single implicit transaction. The error undoes the
    // insert of 6, and the insert of 7 does not run, so the five rows from before remain.
    EXPECT_EQ(single(*connection, u"SELECT count(*) FROM t"_s), SQLValue::integer(5));
    connection->close().waitForFinished();
}

TEST_F(PostgresServers, RowLimits)
{
    const auto connection = PostgresConnection::open(quon(false));
    const QString five = u"SELECT generate_series(1, 5)"_s;
    // Zero keeps no row yet reports that there were some, a limit equal to the row count is not a
    // truncation, and a negative limit means none.
    const struct {
        int limit;
        qsizetype rows;
        bool truncated;
    } cases[] = {{0, 0, true}, {2, 2, true}, {5, 5, false}, {-1, 5, false}};
    for (const auto& c : cases) {
        const QList<SQLResult> results = run(*connection, five, c.limit);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].rows.size(), c.rows) << c.limit;
        EXPECT_EQ(results[0].truncated, c.truncated) << c.limit;
    }
    // Rows beyond the limit must be consumed or dropped by now; any left unread would be taken for
    // this statement's answer.
    EXPECT_EQ(single(*connection, u"SELECT 1"_s), SQLValue::integer(1));
}

TEST_F(PostgresServers, CopyIsRefusedBothWaysAndTheConnectionGoesOn)
{
    const auto connection = PostgresConnection::open(quon(false));
    run(*connection, u"CREATE TEMP TABLE c (n int); INSERT INTO c VALUES (1)"_s);
    for (const QString& copy : {u"COPY c TO STDOUT"_s, u"COPY c FROM STDIN"_s}) {
        const SQLError error = failureOf<SQLError>(connection->execute(copy));
        EXPECT_EQ(error.description(), u"Not supported: COPY"_s);
    }
    // One row shows that COPY FROM added nothing, and that the session has left copy mode in both
    // directions and takes statements again.
    EXPECT_EQ(single(*connection, u"SELECT count(*) FROM c"_s), SQLValue::integer(1));
}

// Waits until the server runs the connection's statement, then cancels it.
TEST_F(PostgresServers, CancelStopsTheRunningStatement)
{
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "TLS" : "plain");
        const auto connection = PostgresConnection::open(quon(tls, tls ? TLSMode::verify : TLSMode::prefer));
        const qint64 pid = *single(*connection, u"SELECT pg_backend_pid()"_s).int64();
        auto sleeping = connection->execute(u"SELECT pg_sleep(30)"_s);
        // A cancel of an idle connection does nothing, so one sent before the statement runs would
        // be lost and the sleep would last its full 30 seconds.
        ASSERT_TRUE(eventually([&] { return backendListed(tls, pid, u"active"_s); }));
        connection->cancel();
        EXPECT_EQ(failureOf<SQLError>(sleeping).kind(), SQLError::Kind::cancelled);
        // The cancel must hit the sleeping statement alone and not carry over to the next one.
        EXPECT_EQ(single(*connection, u"SELECT 1"_s), SQLValue::integer(1));
        connection->close().waitForFinished();
    }
}

// A time-out of the server's own is its error, not a cancel of ours.
TEST_F(PostgresServers, StatementTimeoutIsAServerError)
{
    const auto connection = PostgresConnection::open(quon(false));
    connection->cancel(); // idle: nothing to stop, and nothing remembered
    // 57014 is the code PostgreSQL gives to a statement cancelled on request as well as to a
    // time-out. The kind therefore cannot be told from the code; it depends on whether this
    // connection asked for the cancel.
    const SQLError error
        = failureOf<SQLError>(connection->execute(u"SET statement_timeout = 50; SELECT pg_sleep(10)"_s));
    EXPECT_EQ(error.kind(), SQLError::Kind::server);
    EXPECT_EQ(error.code(), u"57014"_s);
}

TEST_F(PostgresServers, RequestsRunInCallOrder)
{
    const auto connection = PostgresConnection::open(quon(false));
    run(*connection, u"CREATE TEMP TABLE o (id serial, n int)"_s);
    // The first is slow: a later one that overtook it would be listed first.
    auto first = connection->execute(u"SELECT pg_sleep(0.3); INSERT INTO o (n) VALUES (1)"_s);
    // Queued without waiting for the first. `id` numbers the rows as they are inserted, so if both
    // later requests overtook the sleeping one, the list would read 2,3,1.
    auto second = connection->execute(u"INSERT INTO o (n) VALUES (2)"_s);
    auto third = connection->execute(u"INSERT INTO o (n) VALUES (3)"_s);
    third.waitForFinished();
    first.waitForFinished();
    second.waitForFinished();
    EXPECT_EQ(single(*connection, u"SELECT string_agg(n::text, ',' ORDER BY id) FROM o"_s), SQLValue::text(u"1,2,3"_s));
}

TEST_F(PostgresServers, CloseDuringAStatementEndsTheBackend)
{
    const auto connection = PostgresConnection::open(quon(true));
    const qint64 pid = *single(*connection, u"SELECT pg_backend_pid()"_s).int64();
    auto sleeping = connection->execute(u"SELECT pg_sleep(30)"_s);
    ASSERT_TRUE(eventually([&] { return backendListed(true, pid, u"active"_s); }));
    // Returns without waiting for the 30 seconds. The interrupted statement then fails as a
    // connection error, not as a cancelled one, because the user did not ask for a cancel.
    connection->close().waitForFinished();
    EXPECT_EQ(failureOf<SQLError>(sleeping).kind(), SQLError::Kind::connection);
    EXPECT_EQ(failureOf<SQLError>(connection->execute(u"SELECT 1"_s)).description(),
        u"Connection failed: the connection is closed"_s);
    // Polled, because the server removes the backend from its list some time after the client has
    // gone.
    EXPECT_TRUE(eventually([&] { return !backendListed(true, pid); }));
    // Switching databases is refused as unsupported even on a closed connection, so this check
    // comes before the one that reports the closed state.
    EXPECT_EQ(failureOf<SQLError>(connection->use(u"other"_s)).kind(), SQLError::Kind::unsupported);
}

// The string mode follows the server's own reports, so literals and the
// splitter read a text as the server will.
TEST_F(PostgresServers, StringModeFollowsStandardConformingStrings)
{
    const auto connection = PostgresConnection::open(quon(false));
    const SQLDialect dialect(DatabaseDriver::postgres);
    // Holds both characters that matter: the quote has to be escaped in either mode, the backslash
    // means something in one of them.
    const QString tricky = u"a\\b'c"_s;
    const QString script = u"SELECT 'a\\'; SELECT 1"_s;
    // Goes back to `on` at the end, so a flag that could be set but not cleared would be noticed.
    for (const bool on : {true, false, true}) {
        SCOPED_TRACE(on ? "standard_conforming_strings on" : "off");
        run(*connection, on ? u"SET standard_conforming_strings = on"_s : u"SET standard_conforming_strings = off"_s);
        EXPECT_EQ(connection->backslashEscapes(), !on);
        // literal() is not told the mode, so what it writes has to read the same in both.
        EXPECT_EQ(single(*connection, u"SELECT "_s + dialect.literal(tricky)), SQLValue::text(tricky));
        // With the setting on, the backslash is an ordinary character, the literal ends after it
        // and there are two statements. With it off, the backslash escapes the quote, the literal
        // swallows the rest and there is one.
        const qsizetype statements
            = SQLScript::split(script, DatabaseDriver::postgres, connection->backslashEscapes()).size();
        try {
            EXPECT_EQ(run(*connection, script).size(), statements);
        } catch (const SQLError& error) {
            // An unterminated literal: the splitter saw one statement too.
            EXPECT_EQ(statements, 1) << error.description().toStdString();
        }
    }
}
