// The workspace's reads on a real PostgreSQL server: an endless view and ten
// million rows. What the server itself runs is read from pg_stat_activity
// through a second session, so a stopped read is seen gone on the server.
#include "NavigatorFixture.h"
#include "core/sql/DatabaseSession.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLWorkspace.h"
#include "support/MariaDbFixture.h"
#include "support/PostgresFixture.h"
#include "support/PrintQString.h"

#include <QLocale>
#include <QScopeGuard>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// One server serves the whole suite, while the browse database is built anew for each test. Two
// sessions reach it: the workspace reads through session, and admin does the setup and looks at
// what the server is running.
class WorkspaceOnPostgres : public NavigatorFixture {
protected:
    // This runs before the first fixture object is built, which matters because the admin and
    // session members read the port and password from s_postgres in their initialisers.
    static void SetUpTestSuite() { s_postgres = new PostgresFixture; }
    static void TearDownTestSuite()
    {
        delete s_postgres;
        s_postgres = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(s_postgres->problem().isEmpty()) << s_postgres->problem().toStdString();
        // FORCE ends connections that still hold the database, which would otherwise make the drop
        // fail. Dropping and creating are separate calls, each waited for, because PostgreSQL
        // refuses both inside a transaction block and runs several statements sent together as one
        // transaction. Neither call names browse as its database, as it may not exist yet.
        admin->perform(u"DROP DATABASE IF EXISTS browse WITH (FORCE)"_s, std::nullopt).waitForFinished();
        admin->perform(u"CREATE DATABASE browse"_s, std::nullopt).waitForFinished();
        // The endless view yields rows as it goes, so a first page can be read while a count over
        // it keeps running. In big the ids run from 1 to 10,000,000, so a row's id is its offset
        // plus one, which the paging checks rely on.
        admin
            ->perform(u"CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                      "SELECT i FROM n;"
                      "CREATE VIEW big AS SELECT i AS id, md5(i::text) AS name FROM generate_series(1, 10000000) i;"
                      "CREATE TABLE small(id int); INSERT INTO small VALUES (1), (2);"_s,
                u"browse"_s)
            .waitForFinished();
    }
    void TearDown() override
    {
        // The order matters: the workspace lets go of the session, the session closes, and only
        // then is the database dropped. admin closes last because it carries out the drop.
        workspace.showContext(nullptr, std::nullopt);
        session->closeAll().waitForFinished();
        admin->perform(u"DROP DATABASE IF EXISTS browse WITH (FORCE)"_s, std::nullopt).waitForFinished();
        admin->closeAll().waitForFinished();
    }

    // Every call makes a profile with a new id and a session with connections of its own, so admin
    // can ask questions while session is busy with a long read.
    static std::shared_ptr<DatabaseSession> newSession()
    {
        return std::make_shared<DatabaseSession>(
            ConnectionProfile(QUuid::createUuid(), u"pg"_s, DatabaseDriver::postgres, u"127.0.0.1"_s,
                s_postgres->plain().port, u"quon"_s, {}, TLSMode::prefer),
            s_postgres->password());
    }
    // Builds only the reference and the kind, with no columns. Tests that want the table small
    // take this result and set kind to table.
    static TableInfo view(const QString& name)
    {
        TableInfo table;
        table.ref = TableRef {u"browse"_s, u"public"_s, name};
        table.kind = TableInfo::Kind::view;
        return table;
    }
    // How many statements of the browsing session the server runs now whose text starts with `start`.
    qint64 running(const QString& start)
    {
        // The counting query runs in the postgres database, so the datname condition keeps it from
        // counting itself, and the state condition leaves out idle connections that merely ran
        // such a statement last. starts_with compares plain text, so the star in COUNT(*) is no
        // pattern.
        const QFuture<qint64> counted = admin->count(TableRef {u"postgres"_s, u"pg_catalog"_s, u"pg_stat_activity"_s},
            u"state = 'active' AND datname = 'browse' AND starts_with(query, "_s + dialect.literal(start) + u")");
        FakeServer::turnUntil([&] { return counted.isFinished(); });
        return counted.result();
    }
    // Waits for the page of rows only. The total is counted separately and may still be running
    // afterwards, so tests that need it wait for total() themselves.
    void settle()
    {
        FakeServer::turnUntil([this] { return !workspace.contentActivity(); });
    }

    static inline PostgresFixture* s_postgres = nullptr;
    const SQLDialect dialect {DatabaseDriver::postgres};
    std::shared_ptr<DatabaseSession> admin = newSession();
    std::shared_ptr<DatabaseSession> session = newSession();
    UserDefaults defaults {dir.file(u"defaults.json"_s)};
    // Members are built in the order they are declared and destroyed in reverse, so the workspace
    // comes after defaults and goes before defaults and both sessions.
    SQLWorkspace workspace {defaults};
};

TEST_F(WorkspaceOnPostgres, AnotherTableCancelsTheEndlessCountOnTheServer)
{
    workspace.show(view(u"endless"_s), session);
    settle();
    ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
    EXPECT_EQ(workspace.content().rows.size(), 200);
    EXPECT_EQ(workspace.pageDescription(), u"1–200"_s) << "the count never ends";
    // The count must be seen running first. Otherwise the check for zero at the end would also
    // pass if the count had never reached the server.
    FakeServer::turnUntil([this] { return running(u"SELECT COUNT(*)"_s) == 1; });

    TableInfo small = view(u"small"_s);
    small.kind = TableInfo::Kind::table;
    workspace.show(small, session);
    settle();
    EXPECT_FALSE(workspace.contentError());
    EXPECT_EQ(workspace.content().rows.size(), 2) << "not behind the endless count";
    // The total of 2 can only belong to the new table, so its arrival shows that the second count
    // ran to its end while the first was given up.
    FakeServer::turnUntil([this] { return workspace.total() == 2; });
    EXPECT_EQ(running(u"SELECT COUNT(*)"_s), 0) << "the endless count is gone from the server";
}

TEST_F(WorkspaceOnPostgres, TenMillionRowsPageToTheEndAndAStoppedSortLeavesTheServer)
{
    // The count is grouped by the user's locale; other tests leave the C locale, which groups none.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The guard puts the locale back even when an ASSERT returns from the test early, so later
    // tests do not inherit the grouping.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    workspace.show(view(u"big"_s), session);
    settle();
    EXPECT_EQ(workspace.content().rows.size(), 200);
    FakeServer::turnUntil([this] { return workspace.total().has_value(); });
    EXPECT_EQ(workspace.pageDescription(), u"1–200 of 10,000,000"_s);

    // Pages hold 200 rows, so ten million rows make 50,000 pages and the last starts at 49,999 ×
    // 200 = 9,999,800. The offset changes at once, before the rows arrive, and the first id on
    // that page is 9,999,801.
    workspace.lastPage();
    EXPECT_EQ(workspace.offset(), 9999800);
    settle();
    ASSERT_EQ(workspace.content().rows.size(), 200);
    EXPECT_EQ(workspace.content().rows.at(0, 0).int64(), 9999801);
    EXPECT_FALSE(workspace.canGoForward());

    workspace.sort(u"name"_s); // unindexed: the server sorts ten million texts
    FakeServer::turnUntil([this] { return running(u"SELECT * FROM"_s) == 1; });
    ASSERT_TRUE(workspace.contentActivity());
    workspace.contentActivity()->stop();
    // The activity is gone as soon as stop returns, but the server needs a moment to end the
    // statement, so its side is waited for below.
    EXPECT_FALSE(workspace.contentActivity());
    FakeServer::turnUntil([this] { return running(u"SELECT * FROM"_s) == 0; });
    EXPECT_EQ(workspace.content().rows.at(0, 0).int64(), 9999801) << "the rows before the stop stay";
}

// A crash mid-page says so and shows no rows; once the server is back, the
// next read connects again.
TEST_F(WorkspaceOnPostgres, AServerKilledMidPageSaysSoAndTheNextReadReconnects)
{
    workspace.show(view(u"big"_s), session);
    settle();
    workspace.sort(u"name"_s); // unindexed: the server sorts ten million texts
    // Waiting until the sort is seen on the server makes sure that the crash hits a running read
    // and not the time before or after it.
    FakeServer::turnUntil([this] { return running(u"SELECT * FROM"_s) == 1; });
    ASSERT_TRUE(s_postgres->crash(s_postgres->plain()));
    settle();
    ASSERT_TRUE(workspace.contentError());
    EXPECT_FALSE(workspace.contentError()->isEmpty());
    // A failed read clears the rows, unlike a stopped one, which keeps those shown before.
    EXPECT_TRUE(workspace.content().rows.isEmpty());

    ASSERT_TRUE(s_postgres->restart(s_postgres->plain()));
    admin->closeAll().waitForFinished(); // its idle connection died with the server
    TableInfo small = view(u"small"_s);
    small.kind = TableInfo::Kind::table;
    // session is not closed by hand as admin was, so this read has to notice the dead connection
    // and open a new one itself.
    workspace.show(small, session);
    settle();
    EXPECT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
    EXPECT_EQ(workspace.content().rows.size(), 2);
}

// PostgreSQL's simple query ends its text at a NUL, so whatever followed it
// would never reach the server: the filter is refused whole, nothing sent.
TEST_F(WorkspaceOnPostgres, AFilterHoldingANulIsRefused)
{
    TableInfo small = view(u"small"_s);
    small.kind = TableInfo::Kind::table;
    workspace.show(small, session);
    settle();
    // Put in parentheses, the whole text would read (id = 1) OR (true) and match every row. The
    // NUL is joined on as a QChar of its own, so it sits in the middle of the string.
    workspace.setFilter(u"id = 1"_s + QChar(u'\0') + u") OR (true"_s);
    workspace.applyFilter();
    settle();
    ASSERT_TRUE(workspace.contentError());
    EXPECT_TRUE(workspace.contentError()->contains(u"NUL"_s)) << workspace.contentError()->toStdString();
    EXPECT_TRUE(workspace.content().rows.isEmpty());

    // Only one of the two rows has id 2, so a size of 1 shows that the new filter was applied and
    // that the earlier refusal does not linger.
    workspace.setFilter(u"id = 2"_s);
    workspace.applyFilter();
    settle();
    EXPECT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
    EXPECT_EQ(workspace.content().rows.size(), 1);
}

TEST_F(WorkspaceOnPostgres, HostileNamesAreBrowsedAndSorted)
{
    // The names hold the quote characters of several SQL dialects, text outside ASCII and a
    // reserved word. Each serves as both table and column name, inside a schema that itself needs
    // quoting.
    const QStringList names {u"a\"b"_s, u"x]y"_s, u"a`b"_s, u"名前"_s, u"select"_s};
    admin->perform(u"CREATE SCHEMA "_s + dialect.quote(u"a\"b"_s), u"browse"_s).waitForFinished();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const TableRef ref {u"browse"_s, u"a\"b"_s, name};
        const QString column = dialect.quote(name);
        admin
            ->perform(u"CREATE TABLE "_s + dialect.qualified(ref) + u"("_s + column + u" int);"_s + u"INSERT INTO "_s
                    + dialect.qualified(ref) + u" VALUES (1), (3), (2)"_s,
                u"browse"_s)
            .waitForFinished();
        TableInfo table;
        table.ref = ref;
        workspace.show(table, session);
        settle();
        ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
        EXPECT_EQ(workspace.content().columns.value(0).name, name);
        // The first call sorts up and the second turns it down, without waiting in between, so the
        // second must replace a read that may still be running. The rows go in as 1, 3, 2, so a 3
        // on top can come only from sorting down; unsorted or sorted up, the first row would be 1.
        workspace.sort(name);
        workspace.sort(name);
        settle();
        ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
        EXPECT_EQ(workspace.content().rows.at(0, 0).int64(), 3) << "sorted down by the column";
    }
}

using SQLWorkspaceOnMariaDB = NavigatorFixture;

TEST_F(SQLWorkspaceOnMariaDB, HostileNamesAreBrowsedAndSorted)
{
    const MariaDbFixture& mariadb = MariaDbFixture::shared();
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    const ConnectionProfile profile(QUuid::createUuid(), u"depot"_s, DatabaseDriver::mariadb, u"127.0.0.1"_s,
        mariadb.plainPort(), MariaDbFixture::native.user, MariaDbFixture::database, TLSMode::prefer);
    const auto session = std::make_shared<DatabaseSession>(profile, MariaDbFixture::native.password);
    const SQLDialect dialect(DatabaseDriver::mariadb);
    UserDefaults defaults(dir.file(u"defaults.json"_s));
    SQLWorkspace workspace(defaults);
    for (const QString& name : {u"a\"b"_s, u"x]y"_s, u"a`b"_s, u"名前"_s, u"select"_s}) {
        SCOPED_TRACE(name.toStdString());
        // MariaDB has no schema level between database and table, so the middle part of the
        // reference stays empty.
        const TableRef ref {MariaDbFixture::database, std::nullopt, name};
        const QString table = dialect.qualified(ref);
        // The database belongs to a shared fixture and is not rebuilt here, so a table left by an
        // earlier run is dropped first, and each table is dropped again at the end of its round.
        session
            ->perform(u"DROP TABLE IF EXISTS "_s + table + u"; CREATE TABLE "_s + table + u"("_s + dialect.quote(name)
                    + u" int); INSERT INTO "_s + table + u" VALUES (1), (3), (2)"_s,
                MariaDbFixture::database)
            .waitForFinished();
        TableInfo info;
        info.ref = ref;
        workspace.show(info, session);
        FakeServer::turnUntil([&] { return !workspace.contentActivity(); });
        ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
        EXPECT_EQ(workspace.content().columns.value(0).name, name);
        workspace.sort(name);
        workspace.sort(name);
        FakeServer::turnUntil([&] { return !workspace.contentActivity(); });
        ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
        EXPECT_EQ(workspace.content().rows.at(0, 0).int64(), 3) << "sorted down by the column";
        session->perform(u"DROP TABLE "_s + table, MariaDbFixture::database).waitForFinished();
    }
    // The workspace lets go of the session before it is closed, as in the teardown of the
    // PostgreSQL fixture.
    workspace.showContext(nullptr, std::nullopt);
    session->closeAll().waitForFinished();
}

} // namespace
