// The driver against real MariaDB servers (scripts/mariadb-fixture).
#include "core/sql/SQLDialect.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLScript.h"
#include "core/sql/mysql/MySQLConnection.h"
#include "support/MariaDbFixture.h"
#include "support/PrintQString.h"
#include "support/PrintSQLError.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"

#include <QFile>
#include <gtest/gtest.h>
#include <thread>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Logs in to a plain and a TLS server from a shared fixture, runs SQL through the driver, and
// compares results, errors and connection state with what the server should give. Tests build a
// connection request, or take a ready connection with the defaults, and read one-value answers
// through a helper that rejects other shapes. Each test opens its own connections, so temporary
// tables, SQL modes and the chosen database stay within that session. Many tests end a step with a
// small query, which shows that the connection still works after an error, a cut result or a
// cancel.
enum class Server { plain, tls };

class MariaDB : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so a fixture that could not start is
    // reported with its own problem text instead of as a failed login.
    void SetUp() override
    {
        const MariaDbFixture& fixture = MariaDbFixture::shared();
        ASSERT_TRUE(fixture.problem().isEmpty()) << fixture.problem().toStdString();
    }

    // The server choice only picks the port, as both are reached through the loopback address.
    // Without a database argument the request carries none, which suits tests that only check the
    // login.
    static ConnectRequest request(
        Server server, const MariaDbAccount& account, TLSMode tls, std::optional<QString> database = std::nullopt)
    {
        const MariaDbFixture& fixture = MariaDbFixture::shared();
        return ConnectRequest(u"127.0.0.1"_s, server == Server::plain ? fixture.plainPort() : fixture.tlsPort(),
            account.user, account.password, std::move(database), tls, 10);
    }

    // The defaults give an encrypted connection, since the TLS server combined with prefer ends up
    // encrypted in the login table below.
    static std::shared_ptr<MySQLConnection> open(Server server = Server::tls,
        const MariaDbAccount& account = MariaDbFixture::native, TLSMode tls = TLSMode::prefer)
    {
        return MySQLConnection::open(request(server, account, tls, MariaDbFixture::database));
    }

    // Turns a login into a value: empty when it succeeds, otherwise the error thrown. A successful
    // connection is closed and waited for before returning. Other exception types pass through and
    // fail the test.
    static std::optional<SQLError> loginError(const ConnectRequest& to)
    {
        try {
            MySQLConnection::open(to)->close().waitForFinished();
        } catch (const SQLError& error) {
            return error;
        }
        return std::nullopt;
    }

    // Wants exactly one result with one row and one column. Any other shape throws a runtime_error
    // rather than an SQLError, so handlers for SQLError cannot mistake it for a driver error.
    static SQLValue single(MySQLConnection& connection, const QString& sql)
    {
        const QList<SQLResult> results = connection.run(sql, 10);
        if (results.size() != 1 || results[0].rows.size() != 1 || results[0].rows[0].size() != 1)
            throw std::runtime_error("not one value");
        return results[0].rows[0][0];
    }
};

} // namespace

TEST_F(MariaDB, EveryAccountLogsInByServerAndTLSMode)
{
    struct Case {
        Server server;
        TLSMode tls;
        bool encrypted;
    };
    // Prefer follows the server: clear on the plain one, encrypted on the TLS one. Disable stays
    // clear even where TLS is offered. Require against the plain server is missing because that
    // login is refused, which the next test checks.
    const Case cases[] = {
        {Server::plain, TLSMode::disable, false},
        {Server::plain, TLSMode::prefer, false},
        {Server::tls, TLSMode::disable, false},
        {Server::tls, TLSMode::prefer, true},
        {Server::tls, TLSMode::require, true},
    };
    for (const MariaDbAccount& account :
        {MariaDbFixture::native, MariaDbFixture::ed25519, MariaDbFixture::emptyPassword, MariaDbFixture::nonASCII}) {
        for (const Case& each : cases) {
            SCOPED_TRACE(account.user.toStdString() + " tls mode " + std::to_string(int(each.tls)) + " server "
                + std::to_string(int(each.server)));
            // Catching inside the loop lets the remaining combinations run after one login fails;
            // four accounts by five cases make twenty logins.
            try {
                const auto connection = MySQLConnection::open(request(each.server, account, each.tls));
                EXPECT_EQ(connection->isEncrypted(), each.encrypted);
                // CURRENT_USER() names the account the server matched, not what the client sent,
                // so this also proves that a non-ASCII name arrived intact.
                EXPECT_EQ(single(*connection, u"SELECT CURRENT_USER()"_s), SQLValue::text(account.user + u"@%"));
                connection->close().waitForFinished();
            } catch (const SQLError& error) {
                ADD_FAILURE() << error.description().toStdString();
            }
        }
    }
}

TEST_F(MariaDB, RefusalsOfTheLogin)
{
    const std::optional<SQLError> wrongPassword
        = loginError(request(Server::plain, {u"nat"_s, u"wrong"_s}, TLSMode::disable));
    ASSERT_TRUE(wrongPassword);
    EXPECT_EQ(wrongPassword->kind(), SQLError::Kind::authentication);
    EXPECT_TRUE(wrongPassword->message().contains(u"Access denied"_s)) << wrongPassword->message().toStdString();

    // The account wants TLS, the connection has none.
    const std::optional<SQLError> tlsOnly = loginError(request(Server::tls, MariaDbFixture::tlsOnly, TLSMode::disable));
    ASSERT_TRUE(tlsOnly);
    EXPECT_EQ(tlsOnly->kind(), SQLError::Kind::authentication);
    // The same account gets in once TLS is required, so the refusal above came from the missing
    // encryption and not from its name or password.
    EXPECT_FALSE(loginError(request(Server::tls, MariaDbFixture::tlsOnly, TLSMode::require)));

    ConnectRequest notExempt = request(Server::plain, MariaDbFixture::native, TLSMode::prefer);
    // This request differs from one that succeeds in the login table only by this flag. With the
    // exemption off, prefer may no longer fall back to a clear connection, even on loopback.
    notExempt.exemptsThisMac = false;
    EXPECT_EQ(loginError(notExempt), SQLError::notEncrypted(u"127.0.0.1"_s));

    EXPECT_EQ(loginError(request(Server::plain, MariaDbFixture::native, TLSMode::require)),
        SQLError::connection(u"the server does not offer TLS, and this connection requires it; for a server on this "
                             "computer, set TLS to “When offered”"_s));
}

TEST_F(MariaDB, VerifiedTLSTakesTheTestCAOnly)
{
    const ConnectRequest verified = request(Server::tls, MariaDbFixture::native, TLSMode::verify);
    // An empty certificate folder stays in force for both halves of the test, so the certificate
    // file variable alone decides whether the server is trusted.
    const TempDir noCertificates;
    const ScopedEnv folder("SSL_CERT_DIR", QFile::encodeName(noCertificates.path()));
    {
        // The inner block ends this override before the second half sets the same variable to the
        // test CA.
        const ScopedEnv file("SSL_CERT_FILE", std::nullopt);
        const std::optional<SQLError> untrusted = loginError(verified);
        ASSERT_TRUE(untrusted);
        EXPECT_EQ(untrusted->kind(), SQLError::Kind::connection);
        // The server sends its CA with its certificate (--ssl-ca): a root nobody trusts.
        EXPECT_TRUE(untrusted->message().startsWith(u"TLS failed (19)"_s)) << untrusted->message().toStdString();
    }
    const ScopedEnv file("SSL_CERT_FILE", QFile::encodeName(TestCertificates::shared().caFile));
    const std::optional<SQLError> trusted = loginError(verified);
    // The streamed text is evaluated only when the expectation fails, so the empty optional is not
    // dereferenced after a successful login.
    EXPECT_FALSE(trusted) << trusted->description().toStdString();
}

TEST_F(MariaDB, StatementsAndTheirResults)
{
    const auto connection = open();
    const QList<SQLResult> set = connection->run(u"SET @a = 1"_s, 10);
    ASSERT_EQ(set.size(), 1);
    EXPECT_FALSE(set[0].hasRows());
    EXPECT_EQ(set[0].affectedRows, 0);
    EXPECT_TRUE(set[0].messages.isEmpty());

    connection->run(u"CREATE TEMPORARY TABLE t (n INT)"_s, 10);
    // One call with two statements gives two results in statement order: the insert reports 2
    // affected rows, the select its rows.
    const QList<SQLResult> two = connection->run(u"INSERT INTO t VALUES (1), (2); SELECT n FROM t ORDER BY n"_s, 10);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two[0].affectedRows, 2);
    EXPECT_EQ(two[1].rows, (QList<QList<SQLValue>> {{SQLValue::integer(1)}, {SQLValue::integer(2)}}));

    try {
        // The first statement succeeds, yet the call must throw for the second instead of
        // returning a partial list.
        connection->run(u"SELECT 1; SELECT * FROM no_such_table; SELECT 3"_s, 10);
        ADD_FAILURE() << "the second statement's error was lost";
    } catch (const SQLError& error) {
        EXPECT_EQ(error.kind(), SQLError::Kind::server);
        // The code joins the server's error number and the SQLSTATE with a slash.
        EXPECT_EQ(error.code(), u"1146/42S02"_s);
    }
    // Getting 7 shows that nothing left from the failed script is read as the answer to the next
    // query.
    EXPECT_EQ(single(*connection, u"SELECT 7"_s), SQLValue::integer(7));

    EXPECT_THROW(connection->useNow(u"no_such_database"_s), SQLError);
    connection->useNow(u"mysql"_s);
    EXPECT_EQ(single(*connection, u"SELECT DATABASE()"_s), SQLValue::text(u"mysql"_s));
}

TEST_F(MariaDB, RowLimitsAndWarnings)
{
    const auto connection = open();
    struct Case {
        int limit;
        qsizetype kept;
        bool truncated;
    };
    // A limit equal to the row count is not a truncation: 3 of 3 rows is complete, 2 of 3 is cut.
    // Zero keeps no rows but still reports that some existed.
    for (const Case each : {Case {3, 3, false}, Case {2, 2, true}, Case {0, 0, true}}) {
        const QList<SQLResult> results = connection->run(u"SELECT seq FROM seq_1_to_3"_s, each.limit);
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].rows.size(), each.kept) << each.limit;
        EXPECT_EQ(results[0].truncated, each.truncated) << each.limit;
    }
    // Rows beyond the limit must not leak into the next answer on this connection.
    EXPECT_EQ(single(*connection, u"SELECT 1"_s), SQLValue::integer(1));

    // Out of range values are warnings, not errors, outside strict mode.
    connection->run(u"SET sql_mode = ''; CREATE TEMPORARY TABLE w (n TINYINT)"_s, 10);
    // TINYINT ends at 127, so 1000 is stored clipped with a warning. One warning takes the
    // singular form, and it must be the only message.
    EXPECT_EQ(connection->run(u"INSERT INTO w VALUES (1000)"_s, 10)[0].messages, QStringList {u"1 warning"_s});
    // Three clipped rows take the plural. Here the list is only searched, so other messages may
    // stand beside the count.
    const QList<SQLResult> three = connection->run(u"INSERT INTO w VALUES (1000), (2000), (3000)"_s, 10);
    EXPECT_TRUE(three[0].messages.contains(u"3 warnings"_s)) << three[0].messages.join(u" | "_s).toStdString();
}

TEST_F(MariaDB, ValuesByColumnType)
{
    const auto connection = open();
    connection->run(u"CREATE TEMPORARY TABLE v (big BIGINT UNSIGNED, tiny TINYINT(1), flag BIT(1), money DECIMAL(6,2),"
                    " vb VARBINARY(4), bl BLOB, g GEOMETRY, e ENUM('one','two'), s SET('a','b'), n INT)"_s,
        10);
    connection->run(u"INSERT INTO v VALUES (18446744073709551615, 1, b'1', 12.50, x'00ff', x'0102',"
                    " POINT(1, 2), 'two', 'a,b', NULL)"_s,
        10);
    const QList<SQLResult> results = connection->run(u"SELECT * FROM v"_s, 10);
    ASSERT_EQ(results.size(), 1);
    ASSERT_EQ(results[0].rows.size(), 1);
    const SQLRow row = results[0].rows[0];
    ASSERT_EQ(row.size(), 10);
    // This is 2 to the power of 64 minus 1, too large for a signed 64-bit integer, so it is
    // expected as text.
    EXPECT_EQ(row[0], SQLValue::text(u"18446744073709551615"_s));
    EXPECT_EQ(row[1], SQLValue::integer(1));
    EXPECT_EQ(row[2], SQLValue::boolean(true));
    // Decimals stay text, which keeps the exact value and the trailing zero.
    EXPECT_EQ(row[3], SQLValue::text(u"12.50"_s));
    // The explicit length is needed because the data starts with a zero byte; without it the array
    // would end there and be empty.
    EXPECT_EQ(row[4], SQLValue::bytes(QByteArray("\x00\xff", 2)));
    EXPECT_EQ(row[5], SQLValue::bytes(QByteArray("\x01\x02", 2)));
    EXPECT_EQ(row[6].kind(), SQLValue::Kind::bytes);
    EXPECT_EQ(row[7], SQLValue::text(u"two"_s));
    EXPECT_EQ(row[8], SQLValue::text(u"a,b"_s));
    EXPECT_EQ(row[9], SQLValue());
    const QStringList types = [&] {
        QStringList out;
        for (const SQLColumn& column : results[0].columns)
            out.append(column.typeName);
        return out;
    }();
    EXPECT_EQ(types,
        (QStringList {u"bigint unsigned"_s, u"tinyint"_s, u"bit"_s, u"decimal"_s, u"varbinary"_s, u"blob"_s,
            u"geometry"_s, u"enum"_s, u"set"_s, u"int"_s}));
}

TEST_F(MariaDB, CancelStopsTheStatementAndKeepsTheConnection)
{
    for (const TLSMode tls : {TLSMode::disable, TLSMode::require}) {
        const auto connection = open(Server::tls, MariaDbFixture::native, tls);
        // Cancelling while idle must neither throw nor keep the next statement from starting.
        connection->cancel(); // idle: nothing to stop
        // The future leaves this thread free to cancel while the statement runs.
        QFuture<QList<SQLResult>> sleeping = connection->execute(u"SELECT SLEEP(30)"_s);
        // Gives the statement time to reach the server; a cancel sent too early could find nothing
        // to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        connection->cancel();
        try {
            // Waiting rethrows the statement's error. A sleep that ran its full 30 seconds would
            // return normally and reach the failure below.
            sleeping.waitForFinished();
            ADD_FAILURE() << "the statement was not stopped";
        } catch (const SQLError& error) {
            EXPECT_EQ(error.kind(), SQLError::Kind::cancelled) << error.description().toStdString();
        }
        EXPECT_EQ(single(*connection, u"SELECT 1"_s), SQLValue::integer(1));
    }
}

TEST_F(MariaDB, BackslashEscapesFollowTheSQLMode)
{
    const auto connection = open();
    const SQLDialect dialect(DatabaseDriver::mariadb);
    const QString text = u"a\\b'c"_s;
    for (const bool escapes : {true, false}) {
        connection->run(escapes ? u"SET sql_mode = ''"_s : u"SET sql_mode = 'NO_BACKSLASH_ESCAPES'"_s, 10);
        EXPECT_EQ(connection->backslashEscapes(), escapes);
        // The text holds both a backslash and a quote, and the dialect object is not told the
        // mode, so its literal has to read back unchanged in both.
        EXPECT_EQ(single(*connection, u"SELECT "_s + dialect.literal(text)), SQLValue::text(text));
        // The splitter cuts where the server does: `'a\'` is an open string with escapes, a whole one without.
        const QString script = u"SELECT 'a\\'; SELECT 1"_s;
        const auto statements = SQLScript::split(script, DatabaseDriver::mariadb, connection->backslashEscapes());
        EXPECT_EQ(statements.size(), escapes ? 1 : 2);
        bool accepted = true;
        // Runs the same script on the server to confirm the split: the open string is a syntax
        // error, while the two whole statements run.
        try {
            connection->run(script, 10);
        } catch (const SQLError&) {
            accepted = false;
        }
        EXPECT_EQ(accepted, !escapes);
    }
}

TEST_F(MariaDB, WorkAfterCloseFails)
{
    const auto connection = open();
    connection->close().waitForFinished();
    // A second close must also finish, without hanging or throwing.
    connection->close().waitForFinished();
    try {
        connection->run(u"SELECT 1"_s, 10);
        ADD_FAILURE() << "ran on a closed connection";
    } catch (const SQLError& error) {
        EXPECT_EQ(error, SQLError::connection(u"the connection is closed"_s));
    }
}
