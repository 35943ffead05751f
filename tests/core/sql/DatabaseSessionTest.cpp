/*
 * Drives a DatabaseSession without a server by handing it a connector function that the test
 * controls. RecordingConnector notes each request and returns a future, and HeldConnection does
 * the same for statements, so a test can fix the order in which connects and statements finish.
 * The usual path is to start an operation, wait until its connect or statement shows up, answer or
 * fail it, then read the operation's own future. Calls may arrive on the session's thread while
 * the test looks on from another, so the recorded lists sit behind mutexes. The SQLite test opens
 * a real file instead, and the death test runs in a child process.
 */
#include "core/sql/DatabaseSession.h"
#include "core/base/Error.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLConnector.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLLog.h"
#include "core/sql/SSHTunnel.h"
#include "support/CoreApplication.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/HeldPromise.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <QPromise>
#include <gtest/gtest.h>
#include <mutex>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

using Results = QList<SQLResult>;

// A connection whose statements wait until the test answers them, one by one.
class HeldConnection final : public SQLConnection {
public:
    DatabaseDriver driver() const override { return DatabaseDriver::mariadb; }
    // The text and its promise are appended under one lock, so index n means the same statement in
    // both lists. The returned future stays unfinished until the test answers or fails the
    // matching Held.
    QFuture<Results> execute(const QString& sql, int) override
    {
        const std::lock_guard lock(m_lock);
        m_sent.append(sql);
        m_statements.append(Held<Results>());
        return m_statements.last().future;
    }
    QFuture<void> use(const QString&) override { return QtFuture::makeReadyFuture(); }
    void cancel() override { }
    // Closing only counts. Pending statements stay unanswered, so a test can still fail one after
    // the session has closed its connection.
    QFuture<void> close() override
    {
        ++closes;
        return QtFuture::makeReadyFuture();
    }
    bool backslashEscapes() const override { return false; }

    // The statement sent `index`-th, once it was sent.
    Held<Results> statement(qsizetype index)
    {
        // The wait runs before the lock is taken: std::mutex is not recursive, so holding it here
        // would block sentCount, and execute could never add the statement being waited for.
        EXPECT_TRUE(eventually([&] { return sentCount() > index; }));
        const std::lock_guard lock(m_lock);
        // If the wait above timed out, value() gives a default-constructed Held, where indexing
        // would run past the end of the list.
        return m_statements.value(index);
    }
    qsizetype sentCount()
    {
        const std::lock_guard lock(m_lock);
        return m_sent.size();
    }

    std::atomic<int> closes = 0;

private:
    std::mutex m_lock;
    QStringList m_sent;
    QList<Held<Results>> m_statements;
};

// Records every connect; each one waits for the test unless `answerAtOnce`.
class RecordingConnector {
public:
    // The returned function captures `this`, so the recorder must outlive the session that holds
    // it. The tests declare the recorder first, which makes it the last of the two to be
    // destroyed.
    DatabaseSession::Connector connector()
    {
        return [this](DatabaseDriver, const ConnectRequest& request) {
            const std::lock_guard lock(m_lock);
            m_requests.append(request);
            m_connects.append(Held<std::shared_ptr<SQLConnection>>());
            // When answered here, the future is already finished as the session receives it.
            // Otherwise connect(index) later hands the test the same promise.
            if (answerAtOnce)
                m_connects.last().answer(std::make_shared<HeldConnection>());
            return m_connects.last().future;
        };
    }
    // The connect made `index`-th, once it was made.
    Held<std::shared_ptr<SQLConnection>> connect(qsizetype index)
    {
        // requests() locks for itself on each look, so the lock below is taken only once the wait
        // is over.
        EXPECT_TRUE(eventually([&] { return requests().size() > index; }));
        const std::lock_guard lock(m_lock);
        return m_connects.value(index);
    }
    QList<ConnectRequest> requests()
    {
        const std::lock_guard lock(m_lock);
        return m_requests;
    }

    // Has to be set before the session call it is meant for; connects that were already made keep
    // the state they have.
    bool answerAtOnce = true;

private:
    std::mutex m_lock;
    QList<ConnectRequest> m_requests;
    QList<Held<std::shared_ptr<SQLConnection>>> m_connects;
};

// The port is left out, so the session has to fill in the driver's default.
ConnectionProfile serverProfile(DatabaseDriver driver, const QString& database = {})
{
    return ConnectionProfile(
        QUuid::createUuid(), u"shop"_s, driver, u"db.example"_s, std::nullopt, u"ann"_s, database, TLSMode::prefer);
}

// An unchecked cast, valid only for connections that were made as HeldConnection. It returns a
// reference, so something else must own the connection while the reference is used.
HeldConnection& held(const std::shared_ptr<SQLConnection>& connection)
{
    return static_cast<HeldConnection&>(*connection);
}

// One row with one column, the shape of a count's answer: oneValue(42) makes session.count return
// 42.
SQLResult oneValue(qint64 value)
{
    SQLResult result;
    result.columns = {{u"n"_s, {}}};
    result.rows = {{SQLValue::integer(value)}};
    return result;
}

class DatabaseSessionTest : public ::testing::Test {
protected:
    // The session's thread is handed no events without an application object, so one must exist
    // before a test makes its session. The death test uses plain TEST to stay without it.
    void SetUp() override { coreApplication(); }
};

} // namespace

TEST_F(DatabaseSessionTest, OneConnectServesEveryCallerOfADatabase)
{
    RecordingConnector recorder;
    // Connects are held back so that the second call arrives while the first is still pending and
    // has to join it.
    recorder.answerAtOnce = false;
    DatabaseSession session(serverProfile(DatabaseDriver::mariadb), u"pw"_s, recorder.connector());
    QFuture<std::shared_ptr<SQLConnection>> first = session.connection(std::nullopt);
    QFuture<std::shared_ptr<SQLConnection>> second = session.connection(u""_s);
    const auto opened = std::make_shared<HeldConnection>();
    recorder.connect(0).answer(opened);
    EXPECT_EQ(first.result(), opened);
    EXPECT_EQ(second.result(), opened);
    // A name of its own opens a connection of its own, with that name in its request.
    QFuture<std::shared_ptr<SQLConnection>> named = session.connection(u"x"_s);
    recorder.connect(1).answer(std::make_shared<HeldConnection>());
    EXPECT_NE(named.result(), opened);
    // Three calls, but only two connects. This one is an ASSERT because the lines below index both
    // requests.
    ASSERT_EQ(recorder.requests().size(), 2);
    EXPECT_EQ(recorder.requests()[0].database, std::nullopt);
    EXPECT_EQ(recorder.requests()[1].database, u"x"_s);
    EXPECT_EQ(recorder.requests()[0].password, u"pw"_s);
}

// closeAll must return although a connect is pending, and must not cancel it. The late connection
// still reaches its caller and is stored for the next call, which is why the request count stays
// at one.
TEST_F(DatabaseSessionTest, AConnectHeldOpenOutlivesCloseAllAndIsKept)
{
    RecordingConnector recorder;
    recorder.answerAtOnce = false;
    DatabaseSession session(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
    QFuture<std::shared_ptr<SQLConnection>> waiting = session.connection(u"a"_s);
    // Called only for its wait: once it returns, the connector was reached, so closeAll really
    // meets a pending connect.
    recorder.connect(0);
    session.closeAll().waitForFinished();
    const auto opened = std::make_shared<HeldConnection>();
    recorder.connect(0).answer(opened);
    EXPECT_EQ(waiting.result(), opened);
    EXPECT_EQ(session.connection(u"a"_s).result(), opened);
    EXPECT_EQ(recorder.requests().size(), 1);
}

// The failure has to reach both callers that share the connect, and it also has to clear the
// pending entry. Otherwise the third call would join the failed connect and connect 1 would never
// be made.
TEST_F(DatabaseSessionTest, AFailedConnectLeavesNothingBehind)
{
    RecordingConnector recorder;
    recorder.answerAtOnce = false;
    DatabaseSession session(serverProfile(DatabaseDriver::postgres), {}, recorder.connector());
    QFuture<std::shared_ptr<SQLConnection>> first = session.connection(std::nullopt);
    QFuture<std::shared_ptr<SQLConnection>> joined = session.connection(std::nullopt);
    recorder.connect(0).fail(SQLError::authentication(u"no"_s));
    EXPECT_EQ(quon::test::failureOf<SQLError>(first), SQLError::authentication(u"no"_s));
    EXPECT_EQ(quon::test::failureOf<SQLError>(joined), SQLError::authentication(u"no"_s));
    QFuture<std::shared_ptr<SQLConnection>> again = session.connection(std::nullopt);
    recorder.connect(1).answer(std::make_shared<HeldConnection>());
    EXPECT_TRUE(again.result());
}

TEST_F(DatabaseSessionTest, ConnectRequestsFollowTheProfile)
{
    // `argument` is what the caller asks for and `requested` is what the connector must see.
    struct Case {
        const char* name;
        DatabaseDriver driver;
        QString database; // the profile's
        std::optional<QString> argument;
        std::optional<QString> requested;
        int port;
    };
    // The caller's name wins over the profile's: "shop" in the profile and "x" asked gives "x".
    // With neither, PostgreSQL falls back to "postgres" while MariaDB sends no name. Blanks are
    // trimmed from a server's database name, so " shop\t" becomes "shop", but kept in a SQLite
    // path, where they can be part of the file name.
    for (const Case& each : {
             Case {"postgres without a database", DatabaseDriver::postgres, {}, std::nullopt, u"postgres"_s, 5432},
             Case {"postgres by name", DatabaseDriver::postgres, u"shop"_s, u"x"_s, u"x"_s, 5432},
             Case {"mariadb without a database", DatabaseDriver::mariadb, {}, std::nullopt, std::nullopt, 3306},
             Case {"a fixed database, blanks around it", DatabaseDriver::sqlserver, u" shop\t"_s, std::nullopt,
                 u"shop"_s, 1433},
             Case {"sqlite: the file, whatever is asked", DatabaseDriver::sqlite, u" /x.db"_s, u"other"_s, u" /x.db"_s,
                 0},
         }) {
        SCOPED_TRACE(each.name);
        RecordingConnector recorder;
        DatabaseSession session(serverProfile(each.driver, each.database), {}, recorder.connector());
        session.connection(each.argument).waitForFinished();
        ASSERT_EQ(recorder.requests().size(), 1);
        const ConnectRequest request = recorder.requests()[0];
        EXPECT_EQ(request.database, each.requested);
        EXPECT_EQ(request.port, each.port);
        EXPECT_EQ(request.timeout, 15);
        EXPECT_FALSE(request.allowsUnencrypted);
        // None of these profiles sets a tunnel, so the request must name no socket.
        EXPECT_FALSE(request.socketPath);
    }
}

// The kind of error decides whether the connection stays. After the server error the next
// statement arrives as number 1 on the same connection; after the connection error that connection
// is closed once and the following call makes connect 1.
TEST_F(DatabaseSessionTest, AConnectionErrorDropsTheConnectionAndAServerErrorKeepsIt)
{
    RecordingConnector recorder;
    DatabaseSession session(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
    QFuture<std::optional<qint64>> refused = session.perform(u"UPDATE t"_s, u"a"_s);
    HeldConnection& first = held(recorder.connect(0).future.result());
    first.statement(0).fail(SQLError::server(u"no such table"_s, u"1146"_s));
    EXPECT_EQ(quon::test::failureOf<SQLError>(refused).kind(), SQLError::Kind::server);
    // Mid-statement the connection broke: it is closed, and the next call connects again.
    QFuture<std::optional<qint64>> broken = session.perform(u"UPDATE t"_s, u"a"_s);
    first.statement(1).fail(SQLError::connection(u"reset by peer"_s));
    EXPECT_EQ(quon::test::failureOf<SQLError>(broken), SQLError::connection(u"reset by peer"_s));
    EXPECT_EQ(first.closes, 1);
    QFuture<std::optional<qint64>> fresh = session.perform(u"UPDATE t"_s, u"a"_s);
    // perform returns the affectedRows of this single result, here 2.
    SQLResult done;
    done.affectedRows = 2;
    held(recorder.connect(1).future.result()).statement(0).answer({done});
    EXPECT_EQ(fresh.result(), 2);
    EXPECT_EQ(recorder.requests().size(), 2);
}

// Two statements on one connection both fail with a connection error after a
// third call already stored a fresh one: the late failure must leave it alone.
TEST_F(DatabaseSessionTest, ASecondFailureOnABrokenConnectionSparesTheFreshOne)
{
    RecordingConnector recorder;
    DatabaseSession session(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
    // Both statements are under way on one connection before either is answered. A is sent first,
    // so statement 0 belongs to `early` and statement 1 to `late`.
    QFuture<std::optional<qint64>> early = session.perform(u"A"_s, std::nullopt);
    QFuture<std::optional<qint64>> late = session.perform(u"B"_s, std::nullopt);
    HeldConnection& broken = held(recorder.connect(0).future.result());
    broken.statement(0).fail(SQLError::connection(u"gone"_s));
    // The error itself is not looked at. Waiting for it makes sure the broken connection has been
    // dropped before the next line asks for one.
    quon::test::failureOf<SQLError>(early);
    const std::shared_ptr<SQLConnection> fresh = session.connection(std::nullopt).result();
    ASSERT_NE(fresh.get(), &broken);
    broken.statement(1).fail(SQLError::connection(u"gone"_s));
    quon::test::failureOf<SQLError>(late);
    // Still one: the second failure neither closes the broken connection again nor touches the one
    // stored in its place.
    EXPECT_EQ(broken.closes, 1);
    EXPECT_EQ(held(fresh).closes, 0);
    EXPECT_EQ(session.connection(std::nullopt).result(), fresh);
}

// The count on "a" stays unanswered until the count on "b" has finished, so a session that ran its
// statements one after another would hang here.
TEST_F(DatabaseSessionTest, AHeldStatementDelaysNothingOnAnotherDatabase)
{
    RecordingConnector recorder;
    DatabaseSession session(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
    QFuture<qint64> slow = session.count({u"a"_s, std::nullopt, u"t"_s}, std::nullopt);
    // Waiting for this statement before asking about "b" ties connect 0 to "a" and connect 1 to
    // "b".
    Held<Results> slowStatement = held(recorder.connect(0).future.result()).statement(0);
    QFuture<qint64> quick = session.count({u"b"_s, std::nullopt, u"t"_s}, u"  \n "_s);
    HeldConnection& other = held(recorder.connect(1).future.result());
    other.statement(0).answer({oneValue(42)});
    EXPECT_EQ(quick.result(), 42);
    EXPECT_FALSE(slow.isFinished());
    slowStatement.answer({oneValue(7)});
    EXPECT_EQ(slow.result(), 7);
}

// closeEverySession is static and is handed no session, yet it must reach both of these. They stay
// usable afterwards: asking again gives a new connection, not the closed one.
TEST_F(DatabaseSessionTest, SessionsCloseAtTheEndOfTheProgram)
{
    RecordingConnector recorder;
    DatabaseSession one(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
    DatabaseSession two(serverProfile(DatabaseDriver::postgres), {}, recorder.connector());
    const std::shared_ptr<SQLConnection> first = one.connection(std::nullopt).result();
    const std::shared_ptr<SQLConnection> second = two.connection(u"x"_s).result();
    DatabaseSession::closeEverySession();
    EXPECT_EQ(held(first).closes, 1);
    EXPECT_EQ(held(second).closes, 1);
    EXPECT_NE(one.connection(std::nullopt).result(), first);
}

namespace {

// Plays an ssh process for the session. A test clears `alive` to let ssh end, and calls hear to
// let it complain about a forward.
class FakeTunnel final : public SSHTunnel {
public:
    explicit FakeTunnel(RemoteHost through) : m_host(std::move(through)) { }
    const RemoteHost& host() const override { return m_host; }
    QString socketPath() const override { return u"/run/tunnel.sock"_s; }
    bool isAlive() const override { return alive; }
    // Forgets earlier lines, so refusal() reports only what was heard since the session last began
    // to listen.
    void listenForRefusal() override
    {
        const std::lock_guard lock(m_lock);
        m_heard.clear();
    }
    std::optional<QString> refusal() const override
    {
        const std::lock_guard lock(m_lock);
        return m_heard.isEmpty() ? std::nullopt : std::optional(m_heard);
    }
    void close() override { alive = false; }
    // A line of ssh's error output.
    void hear(const QString& line)
    {
        const std::lock_guard lock(m_lock);
        m_heard = line;
    }

    std::atomic<bool> alive = true;

private:
    RemoteHost m_host;
    mutable std::mutex m_lock;
    QString m_heard;
};

} // namespace

// Shared and dedicated connections use the same tunnel while it is alive, so "a" and "b" need one.
// When "c" is asked for, the tunnel is dead and a second is opened.
TEST_F(DatabaseSessionTest, ConnectionsGoThroughOneLiveTunnel)
{
    RecordingConnector recorder;
    std::atomic<int> tunnels = 0;
    std::shared_ptr<FakeTunnel> last;
    ConnectionProfile profile = serverProfile(DatabaseDriver::postgres);
    profile.sshTunnel = u" ann@gate:2222 "_s;
    DatabaseSession session(
        profile, {}, recorder.connector(), [&](const RemoteHost& through, const QString& host, int port) {
            ++tunnels;
            // The profile's text has blanks around it, and they must be gone by the time the host
            // is parsed. The target below is the database server with PostgreSQL's default port,
            // as the profile names none.
            EXPECT_EQ(through.authority(), u"ann@gate:2222"_s);
            EXPECT_EQ(host, u"db.example"_s);
            EXPECT_EQ(port, 5432);
            // Kept so the test can end the tunnel or let it speak. It is read only after a
            // connection through it was waited for.
            last = std::make_shared<FakeTunnel>(through);
            return QtFuture::makeReadyFuture<std::shared_ptr<SSHTunnel>>(last);
        });
    session.connection(u"a"_s).waitForFinished();
    session.dedicatedConnection(u"b"_s).waitForFinished();
    EXPECT_EQ(tunnels, 1);
    last->alive = false; // its ssh ended
    session.connection(u"c"_s).waitForFinished();
    EXPECT_EQ(tunnels, 2);
    for (const ConnectRequest& request : recorder.requests()) {
        // The socket is the way in, while the host stays the server's own name and is not replaced
        // by the gateway's.
        EXPECT_EQ(request.socketPath, u"/run/tunnel.sock"_s);
        EXPECT_EQ(request.host, u"db.example"_s);
    }
    // A forward that ssh could not open is told with ssh's reason.
    recorder.answerAtOnce = false;
    QFuture<std::shared_ptr<SQLConnection>> refused = session.connection(u"d"_s);
    // Index 3 comes after "a", "b" and "c". The wait must come before hear: a line given before
    // the session starts to listen would be wiped by listenForRefusal.
    const Held<std::shared_ptr<SQLConnection>> connecting = recorder.connect(3);
    last->hear(u"Connection refused"_s);
    connecting.fail(SQLError::connection(u"socket closed"_s));
    // The connector's own "socket closed" is replaced by a text that names the gateway, the target
    // and what ssh said.
    EXPECT_EQ(quon::test::failureOf<SQLError>(refused).description(),
        SQLError::connection(u"ann@gate:2222 could not reach db.example:5432: Connection refused"_s).description());
    session.closeAll().waitForFinished();
    // closeAll ends the tunnel as well as the connections that ran through it.
    EXPECT_FALSE(last->alive);
}

TEST_F(DatabaseSessionTest, TunnelTextsThatMeanNoTunnelOrNone)
{
    struct Case {
        const char* name;
        DatabaseDriver driver;
        QString tunnel;
        std::optional<SQLError> failure;
    };
    // Blanks alone mean no tunnel, and SQLite opens a local file, so both connect directly. A text
    // with a leading dash would be read by ssh as an option, so it is refused before a tunnel or a
    // connect is tried.
    for (const Case& each : {Case {"blanks only", DatabaseDriver::mariadb, u"  \t"_s, std::nullopt},
             Case {"sqlite never tunnels", DatabaseDriver::sqlite, u"gate"_s, std::nullopt},
             Case {"not a host", DatabaseDriver::mariadb, u" -oProxy=x "_s,
                 SQLError::connection(u"not an SSH host: -oProxy=x"_s)}}) {
        SCOPED_TRACE(each.name);
        RecordingConnector recorder;
        ConnectionProfile profile = serverProfile(each.driver);
        profile.sshTunnel = each.tunnel;
        bool tunnelled = false;
        DatabaseSession session(profile, {}, recorder.connector(), [&](const RemoteHost&, const QString&, int) {
            tunnelled = true;
            return QtFuture::makeReadyFuture<std::shared_ptr<SSHTunnel>>(nullptr);
        });
        QFuture<std::shared_ptr<SQLConnection>> connecting = session.connection(std::nullopt);
        if (each.failure) {
            EXPECT_EQ(quon::test::failureOf<SQLError>(connecting), *each.failure);
            EXPECT_TRUE(recorder.requests().isEmpty());
        } else {
            EXPECT_TRUE(connecting.result());
        }
        EXPECT_FALSE(tunnelled);
    }
}

TEST_F(DatabaseSessionTest, BrowsesASQLiteFileThroughOneConnectionAndLogsEachStatement)
{
    TempDir dir;
    const QString path = makeDatabase(dir, u"shop.db"_s,
        u"CREATE TABLE item(id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'x');"
        "INSERT INTO item(name) VALUES ('a'), ('b'), ('c');"_s);
    ConnectionProfile profile = serverProfile(DatabaseDriver::sqlite, path);
    std::atomic<int> connects = 0;
    std::mutex lock;
    QList<SQLLogEntry::Kind> logged;
    // The sink is global and refers to locals of this test. It is removed further down, after the
    // block has ended the session and no more statements can come from it.
    SQLLog::setSink([&](const SQLLogEntry& entry) {
        const std::lock_guard locked(lock);
        logged.append(entry.kind);
    });
    {
        // Counts each connect and then passes it on to the real connector.
        DatabaseSession session(profile, {}, [&](DatabaseDriver driver, const ConnectRequest& request) {
            ++connects;
            return SQLConnector::connect(driver, request);
        });
        // SQLite calls the opened file's database "main", whatever its path is.
        EXPECT_EQ(session.fixedDatabase(), u"main"_s);
        EXPECT_EQ(session.databases().result(), (QList<DatabaseInfo> {{u"main"_s, std::nullopt, std::nullopt}}));
        const QList<TableInfo> tables = session.tables(u"main"_s).result();
        ASSERT_EQ(tables.size(), 1);
        const TableRef item = tables[0].ref;
        EXPECT_EQ(item.name, u"item"_s);
        const QList<ColumnInfo> columns = session.columns(item).result();
        ASSERT_EQ(columns.size(), 2);
        EXPECT_TRUE(columns[0].isPrimaryKey);
        EXPECT_FALSE(columns[1].nullable);
        EXPECT_TRUE(session.createStatement(item).result().value_or(QString()).startsWith(u"CREATE TABLE item"_s));
        EXPECT_EQ(session.count(item, u" \n"_s).result(), 3);
        EXPECT_EQ(session.count(item, u"name > 'a'"_s).result(), 2);
        // By name descending the rows are c, b, a; skipping one and taking one leaves b, whose id
        // is 2.
        EXPECT_EQ(session.page(item, 1, 1, u"name"_s, false, std::nullopt).result().rows,
            (QList<QList<SQLValue>> {{SQLValue::integer(2), SQLValue::text(u"b"_s)}}));
        // The database name is ignored for SQLite. Were it not, "elsewhere" would open a
        // connection of its own and the count of connects below would be 3.
        EXPECT_EQ(session.perform(u"DELETE FROM item WHERE id > 1"_s, u"elsewhere"_s).result(), 2);
        EXPECT_EQ(session.perform(u"CREATE TABLE u(v)"_s, std::nullopt).result(), 0);
        // SQLite's refusal counts as a server error, so the shared connection survives it.
        EXPECT_EQ(quon::test::failureOf<SQLError>(session.perform(u"DROP TABLE nothing"_s, std::nullopt)).kind(),
            SQLError::Kind::server);
        const std::shared_ptr<SQLConnection> own = session.dedicatedConnection(std::nullopt).result();
        // Only item 1 is left, which shows that the DELETE made on the shared connection is
        // visible from this one.
        EXPECT_EQ(own->execute(u"SELECT count(*) FROM item"_s).result()[0].rows[0][0], SQLValue::integer(1));
        own->close().waitForFinished();
        session.closeAll().waitForFinished();
    }
    SQLLog::setSink({});
    EXPECT_EQ(connects, 2); // the shared one and the dedicated one
    using K = SQLLogEntry::Kind;
    // Four catalog entries come from databases, tables, columns and createStatement, three browse
    // entries from the two counts and the page, and three changes from perform, the failed DROP
    // included. The SELECT run directly on the dedicated connection is not logged.
    EXPECT_EQ(logged,
        (QList<K> {K::catalog, K::catalog, K::catalog, K::catalog, K::browse, K::browse, K::browse, K::change,
            K::change, K::change}));
}

// Without a QCoreApplication the session's thread is handed no events: an
// operation must fail at once, and the session must still end.
TEST(DatabaseSessionDeathTest, WithoutAnApplicationOperationsFailAndTheSessionEnds)
{
    // In this style the child starts the test program afresh instead of continuing a forked copy,
    // so no application object or thread from earlier tests is carried into it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // The child runs only this test: no QCoreApplication exists in it.
            RecordingConnector recorder;
            bool failed = false;
            {
                DatabaseSession session(serverProfile(DatabaseDriver::mariadb), {}, recorder.connector());
                try {
                    // waitForFinished rethrows an exception stored in the future, so the catch
                    // sees the failure whether it is thrown at once or carried by the future.
                    session.connection(std::nullopt).waitForFinished();
                } catch (const Error& error) {
                    // Exit code 0 needs this message, no connect request, and a session destructor
                    // that returned, since the exit comes after the session's block.
                    failed = error.description().contains(u"QCoreApplication"_s);
                }
            }
            std::exit(failed && recorder.requests().isEmpty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Release builds once lost a reference to the shared connection on every
// statement, so the connection died while the session still listed it.
TEST_F(DatabaseSessionTest, TheSessionHoldsItsSharedConnectionAcrossStatementsAfterCallersLetGo)
{
    RecordingConnector recorder;
    DatabaseSession session(serverProfile(DatabaseDriver::postgres, u"many"_s),
        DatabaseSession::PasswordSource([] { return u"pw"_s; }), recorder.connector());
    // A weak_ptr adds no owner, so it can tell whether the connection lives on after the caller's
    // copy is gone at the end of this line.
    const std::weak_ptr<SQLConnection> kept = session.connection(u"many"_s).result();
    const TableRef table {u"many"_s, u"public"_s, u"t1"_s};
    for (int statement = 0; statement < 3; ++statement) {
        QFuture<qint64> counted = session.count(table, std::nullopt);
        // Must be an ASSERT: with the connection gone, lock() below would give null and held would
        // dereference it.
        ASSERT_FALSE(kept.expired()) << "before statement " << statement;
        // The index grows with the loop because one connection receives all three statements. Each
        // answer is the loop number, so a mixed-up reply would show.
        held(kept.lock()).statement(statement).answer({oneValue(statement)});
        EXPECT_EQ(counted.result(), statement);
    }
    ASSERT_FALSE(kept.expired());
    // An owner is taken before closeAll, so that the close count can still be read once the
    // session has let go.
    const std::shared_ptr<SQLConnection> connection = kept.lock();
    session.closeAll().waitForFinished();
    EXPECT_EQ(held(connection).closes, 1);
}
