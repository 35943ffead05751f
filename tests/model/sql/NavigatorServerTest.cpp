// The navigator over real servers (the PostgreSQL and MariaDB fixtures) and
// over scripted peers that break the PostgreSQL exchange half-way.
#include "PostgresNavigator.h"
#include "core/sql/postgres/PostgresMessages.h"
#include "model/settings/UserDefaults.h"
#include "support/MariaDbFixture.h"
#include "support/PrintQString.h"
#include "support/ScriptedPeer.h"

#include <QtEndian>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class NavigatorServers : public PostgresNavigator {
protected:
    // TLSMode::prefer lets the same profile shape reach the server with TLS and the one without.
    // An empty database name leaves the choice of the first database to the login.
    ConnectionProfile savedPostgres(const QString& name, const PostgresServer& server, const QString& database = {})
    {
        ConnectionProfile profile(QUuid::createUuid(), name, DatabaseDriver::postgres, u"127.0.0.1"_s, server.port,
            u"quon"_s, database, TLSMode::prefer);
        EXPECT_TRUE(store.save(profile, postgres().password()));
        return profile;
    }
    // Runs `sql` through the profile's session, as the workspace would.
    static void perform(SQLModel& model, const ConnectionProfile& profile, const QString& sql,
        const std::optional<QString>& database = std::nullopt)
    {
        // Blocks until the statement has ended but does not look at its outcome, so a failed
        // CREATE shows only in the expectations that follow. Without a database the statement runs
        // on the session's default one.
        model.session(profile)->perform(sql, database).waitForFinished();
    }
};

TEST_F(NavigatorServers, WalksPostgresWithAndWithoutTLS)
{
    for (const PostgresServer* server : {&postgres().tls(), &postgres().plain()}) {
        SCOPED_TRACE(server == &postgres().tls() ? "ssl on" : "ssl off");
        // The profiles of both rounds stay in the store, so the port in the name is what lets
        // walkInto() find the right row in the second round.
        const ConnectionProfile profile = savedPostgres(u"pg %1"_s.arg(server->port), *server);
        SQLModel model(store);
        // Sent on its own because PostgreSQL refuses CREATE DATABASE inside a transaction, and
        // several statements in one query string count as one. The table and the view need a
        // second call anyway, as they go into the new database.
        perform(model, profile, u"CREATE DATABASE walk"_s);
        perform(model, profile, u"CREATE TABLE items(id int); CREATE VIEW seen AS SELECT 1 AS one"_s, u"walk"_s);

        walkInto(model, profile.name);
        ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
        EXPECT_EQ(model.level(), SQLModel::Level::databases(profile.id));
        EXPECT_TRUE(names(model).contains(u"walk"_s));
        EXPECT_TRUE(names(model).contains(u"postgres"_s));
        EXPECT_FALSE(names(model).contains(u"template0"_s)) << "no templates";

        walkInto(model, u"walk"_s);
        EXPECT_EQ(model.path(), u"Connections › %1 › walk"_s.arg(profile.name));
        EXPECT_EQ(names(model), QStringList({u".."_s, u"items"_s, u"seen"_s}));
        EXPECT_EQ(model.statusText(), u"1 table, 1 view"_s);
        // Row 0 is "..", row 1 the table items, so row 2 is the view seen.
        EXPECT_EQ(model.cellText(2, u"owner"_s), u"view"_s);

        model.goUp();
        settle(model);
        EXPECT_EQ(names(model).value(model.selectedIndex()), u"walk"_s) << "back on the database left";
        model.goUp();
        EXPECT_EQ(model.level(), SQLModel::Level::connections());
        // PostgreSQL does not drop a database that others are connected to, and the walk has just
        // been reading this one. FORCE ends such connections first.
        perform(model, profile, u"DROP DATABASE walk WITH (FORCE)"_s);
        model.disconnectAll();
    }
}

TEST_F(NavigatorServers, ListsHostileNamesOnPostgres)
{
    const ConnectionProfile profile = savedPostgres(u"pg"_s, postgres().plain());
    SQLModel model(store);
    const QString database = u"we\"ird ✓"_s;
    const SQLDialect dialect(DatabaseDriver::postgres);
    perform(model, profile, u"CREATE DATABASE "_s + dialect.quote(database));
    // PostgreSQL keeps 63 bytes of a name.
    const QStringList tables {u"a\"b"_s, u"a]b"_s, u"x.y"_s, u"new\nline"_s, u"a`b"_s, u"名前"_s, QString(63, u'n')};
    QString create;
    // The name of 2000 letters is cut by the server to 63, which is exactly the last name in the
    // list above. IF NOT EXISTS turns that clash into a notice, so seven tables are expected
    // although eight statements are sent.
    for (const QString& table : tables + QStringList {QString(2000, u'n')})
        create += u"CREATE TABLE IF NOT EXISTS "_s + dialect.quote(table) + u"(a int);"_s;
    perform(model, profile, create, database);

    walkInto(model, u"pg"_s);
    ASSERT_TRUE(names(model).contains(database)) << names(model).join(u',').toStdString();
    walkInto(model, database);
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    // Sorted here in the same way as the names read back, so the server's own collation does not
    // matter.
    QStringList expected = tables;
    expected.sort();
    EXPECT_EQ(sortedNames(model), expected);
    EXPECT_EQ(model.path(), u"Connections › pg › "_s + database);

    model.disconnectAll();
    // The first model has closed its connections, one of them to the database about to be dropped.
    // A new model opens a fresh session for the cleanup.
    SQLModel cleanup(store);
    perform(cleanup, profile, u"DROP DATABASE "_s + dialect.quote(database) + u" WITH (FORCE)"_s);
    cleanup.disconnectAll();
}

// A crash of the server keeps the rows; once it is back, Refresh reads again.
TEST_F(NavigatorServers, ServerCrashKeepsRowsAndRefreshReconnects)
{
    const ConnectionProfile profile = savedPostgres(u"pg"_s, postgres().plain());
    SQLModel model(store);
    walkInto(model, u"pg"_s);
    const QStringList before = names(model);
    ASSERT_FALSE(model.errorMessage());

    // Nothing tells the model about the crash; it finds out when the reload fails. The error must
    // then stand beside the old rows, at the same level, and not throw the user back to the
    // connections.
    ASSERT_TRUE(postgres().crash(postgres().plain()));
    model.reload();
    settle(model);
    EXPECT_TRUE(model.errorMessage());
    EXPECT_EQ(names(model), before);
    EXPECT_EQ(model.level(), SQLModel::Level::databases(profile.id));

    ASSERT_TRUE(postgres().restart(postgres().plain()));
    // The same call that failed before now succeeds, so a dead connection must be replaced by the
    // session itself, without entering the connection again.
    model.reload();
    settle(model);
    EXPECT_FALSE(model.errorMessage()) << model.errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(names(model), before);
    model.disconnectAll();
}

// Stop ends the navigator's own catalog read; the workspace's count on the same
// shared connection goes on to its end.
TEST_F(NavigatorServers, StopLeavesTheWorkspacesReadRunning)
{
    const ConnectionProfile profile = savedPostgres(u"pg"_s, postgres().plain());
    SQLModel model(store);
    // Clears what an interrupted earlier run may have left, since the CREATE DATABASE after it
    // would fail on an existing name.
    perform(model, profile, u"DROP DATABASE IF EXISTS stopping WITH (FORCE)"_s);
    perform(model, profile, u"CREATE DATABASE stopping"_s);
    // A page stops within the first branch; the count sleeps through the second.
    perform(model, profile,
        u"CREATE VIEW slow AS SELECT i AS id FROM generate_series(1, 200) i UNION ALL SELECT 0 FROM pg_sleep(3)"_s,
        u"stopping"_s);
    // A session apart from the model's, so that its queries do not wait behind the slow count they
    // are meant to watch.
    const auto admin = std::make_shared<DatabaseSession>(profile, postgres().password());
    // Asks the server how many counts are running in "stopping". This query is itself a count, but
    // it runs in the database "postgres", so the filter on datname keeps it from counting itself.
    const auto counting = [&] {
        return admin
            ->count(TableRef {u"postgres"_s, u"pg_catalog"_s, u"pg_stat_activity"_s},
                u"state = 'active' AND datname = 'stopping' AND starts_with(query, 'SELECT COUNT(*)')"_s)
            .result();
    };

    walkInto(model, u"pg"_s);
    walkInto(model, u"stopping"_s);
    ASSERT_EQ(names(model), QStringList({u".."_s, u"slow"_s}));
    const SQLWorkspace& workspace = model.workspace();
    // A full page of 200 rows shows that the page read is over; the next wait then makes sure that
    // the count is running on the server before the reload is queued behind it.
    FakeServer::turnUntil([&] { return workspace.content().rows.size() == 200; });
    FakeServer::turnUntil([&] { return counting() == 1; });

    model.reload(); // the same database: it waits behind the count
    // Round trips through the session's thread, so that the read is queued.
    for (int trip = 0; trip < 2; ++trip) {
        model.session(profile)->connection(u"stopping"_s).waitForFinished();
        QCoreApplication::processEvents();
    }
    // If the reload had already ended there would be nothing to stop, and the test would prove
    // nothing.
    ASSERT_TRUE(model.activity());
    model.activity()->stop();
    EXPECT_FALSE(model.activity());

    // The total appears only when the count has run to its end: 200 rows from the series and one
    // from the branch that sleeps, 201 in all. Had Stop cancelled whatever was running on the
    // connection, no total would come.
    FakeServer::turnUntil([&] { return workspace.total().has_value(); });
    EXPECT_EQ(workspace.total(), 201) << "the count was not cancelled";
    EXPECT_FALSE(workspace.contentError());
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(names(model), QStringList({u".."_s, u"slow"_s}));
    model.disconnectAll();
    // The model is disconnected by now, so the separate session does the cleanup, and it has to be
    // closed by hand as no model owns it.
    admin->perform(u"DROP DATABASE stopping WITH (FORCE)"_s, std::nullopt).waitForFinished();
    admin->closeAll().waitForFinished();
}

TEST_F(NavigatorServers, ConnectionTestCountsTheDatabasesSeen)
{
    const ConnectionProfile profile = savedPostgres(u"pg"_s, postgres().tls());
    SQLModel model(store);
    walkInto(model, u"pg"_s);
    // One less than the entries, because the ".." row is not a database.
    const qsizetype seen = model.entries().size() - 1;
    model.disconnectAll();
    // The test of a connection is static and takes the profile and password directly, so it needs
    // no model and is not helped by the session closed just before.
    const SQLModel::TestOutcome reached = SQLModel::test(profile, postgres().password()).result();
    EXPECT_EQ(reached.text, u"Connected: %1 database(s) visible."_s.arg(seen));

    ConnectionProfile nowhere = profile;
    // Nothing is expected to listen on port 1, so the failure comes from the connection attempt
    // and not from the login.
    nowhere.port = 1;
    const SQLModel::TestOutcome refused = SQLModel::test(nowhere, postgres().password()).result();
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->kind(), SQLError::Kind::connection);
    const SQLModel::TestOutcome wrong = SQLModel::test(profile, u"not the password"_s).result();
    ASSERT_TRUE(wrong.error);
    EXPECT_FALSE(wrong.error->description().contains(u"not the password"_s)) << "never shown";
}

TEST_F(NavigatorServers, WalksMariaDb)
{
    const MariaDbFixture& mariadb = MariaDbFixture::shared();
    // problem() is empty when the fixture is ready; otherwise its text becomes the reason for the
    // failure.
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    for (const int port : {mariadb.tlsPort(), mariadb.plainPort()}) {
        SCOPED_TRACE(port);
        ConnectionProfile profile(QUuid::createUuid(), u"maria %1"_s.arg(port), DatabaseDriver::mariadb, u"127.0.0.1"_s,
            port, u"root"_s, {}, TLSMode::prefer);
        profile.user = MariaDbFixture::native.user;
        ASSERT_TRUE(store.save(profile, MariaDbFixture::native.password));
        SQLModel model(store);
        // The table is not dropped afterwards, so a later round may find it already there; IF NOT
        // EXISTS allows for that.
        perform(model, profile, u"CREATE TABLE IF NOT EXISTS navigated(id int)"_s, MariaDbFixture::database);

        walkInto(model, profile.name);
        ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
        // The ".." row has an owner cell that is empty, which is different from having no value:
        // nullopt would not equal QString().
        EXPECT_EQ(model.cellText(0, u"owner"_s), QString()) << "the .. row";
        walkInto(model, MariaDbFixture::database);
        EXPECT_TRUE(names(model).contains(u"navigated"_s));
        const int row = int(names(model).indexOf(u"navigated"_s));
        // Only the start is compared, since the engine after it depends on the server's settings.
        EXPECT_TRUE(model.cellText(row, u"owner"_s)->startsWith(u"table · "_s)) << "with the engine";
        model.disconnectAll();
    }
}

// PostgreSQL sends its integers in big-endian order, whatever the machine uses. The peers build
// their messages by hand, so they need the same.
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

// A RowDescription of one int4 column named "id".
QByteArray idColumn()
{
    // Reads from left to right: int16(1) is already a QByteArray, so "id" and then '\0' are
    // appended to it, and the zero byte ends the column name as the protocol demands. The other
    // fields follow in the fixed order of a RowDescription.
    return PostgresFrontend::message(
        'T', int16(1) + "id" + '\0' + int32(0) + int16(0) + int32(23) + int16(4) + int32(-1) + int16(0));
}

// Peers that log the navigator in and then break the catalog read.
class NavigatorPeers : public NavigatorFixture {
protected:
    ConnectionProfile profileFor(const ScriptedPeer& peer)
    {
        // With TLS disabled the client sends no SSLRequest, so the startup message is the first
        // thing the peer reads, as loggedIn() expects. No password is stored because the peer
        // accepts the login without asking.
        ConnectionProfile profile(QUuid::createUuid(), u"peer"_s, DatabaseDriver::postgres, u"127.0.0.1"_s, peer.port(),
            u"ann"_s, u"db"_s, TLSMode::disable);
        EXPECT_TRUE(store.save(profile, std::nullopt));
        return profile;
    }
    // The peer's side up to the first byte of the catalog query.
    static ScriptedPeer& loggedIn(ScriptedPeer& peer)
    {
        // Only the size is used, to tell the peer how many bytes to wait for. The parameters must
        // match what the driver sends; one more or less and the script would answer at the wrong
        // moment.
        const qsizetype startup = PostgresFrontend::startup(
            {{"user", "ann"}, {"database", "db"}, {"application_name", "Quondeck"}, {"client_encoding", "UTF8"},
                {"DateStyle", "ISO"}}).size();
        const QByteArray ready = PostgresFrontend::message('Z', "I");
        // The login in three messages: authentication accepted at once, the key data for
        // cancelling, and ready for query in the idle state.
        const QByteArray login
            = PostgresFrontend::message('R', int32(0)) + PostgresFrontend::message('K', int32(7) + "KEY1") + ready;
        // Five bytes are the type and the length at the head of the next query. Once they are in,
        // the step that the caller chains on runs, so the peer breaks off while the query is being
        // answered.
        return peer.expect(startup).send(login).expect(5);
    }
};

TEST_F(NavigatorPeers, BrokenCatalogReadsLeaveAMessage)
{
    // Three ways to fail: the connection ends, 64 bytes of 0xff arrive whose length field reads as
    // -1, or a header announces 0x7ffffff0 bytes, nearly 2 GiB, that never come. The last must be
    // refused from its header, since the peer stalls and waiting would not end.
    const struct Case {
        const char* name;
        std::function<void(ScriptedPeer&)> then;
    } cases[] = {
        {"closes", [](ScriptedPeer& peer) { peer.close(); }},
        {"garbage", [](ScriptedPeer& peer) { peer.send(QByteArray(64, '\xff')).stall(); }},
        {"huge message", [](ScriptedPeer& peer) { peer.send("T" + int32(0x7ffffff0)).stall(); }},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        ScriptedPeer peer;
        one.then(loggedIn(peer));
        peer.listen();
        const ConnectionProfile profile = profileFor(peer);
        SQLModel model(store);
        walkInto(model, u"peer"_s);
        EXPECT_TRUE(model.errorMessage());
        // The level changes only with a list that was read, so a first read that fails leaves the
        // navigator at the connections with no session.
        EXPECT_EQ(model.level(), SQLModel::Level::connections());
        EXPECT_FALSE(model.isConnected(profile));
        EXPECT_FALSE(model.currentSession());
    }
}

TEST_F(NavigatorPeers, StopEndsAReadThatNeverAnswers)
{
    ScriptedPeer peer;
    loggedIn(peer).stall();
    peer.listen();
    profileFor(peer);
    SQLModel model(store);
    // Only enter(), without waiting for the list: this peer never answers, so the read has to be
    // still running when it is stopped.
    enter(model, u"peer"_s);
    FakeServer::turnUntil([&] { return peer.received().size() > 5; }); // the catalog query is on its way
    model.activity()->stop();
    EXPECT_FALSE(model.activity());
    // Stopping is the user's own wish and so leaves no error behind, unlike the broken reads in
    // the test before.
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
}

// A row the driver cannot read leaves the workspace with a message and no rows,
// none of them half read.
TEST_F(NavigatorPeers, AMalformedRowShowsAnErrorAndNoRows)
{
    const TableRef table {u"db"_s, u"public"_s, u"t"_s};
    // The same query the workspace will send for its first page, built only to learn its length.
    // If the workspace's first page came to be asked with other arguments, this call would have to
    // follow.
    const QByteArray page
        = PostgresFrontend::query(SQLDialect(DatabaseDriver::postgres)
                                      .pageQuery(table, 0, SQLWorkspace::pageSize, std::nullopt, true, {})
                                      .toUtf8());
    // Each row breaks one rule of a DataRow: a value announces 10 bytes where 2 follow, two values
    // come for one column, and a length is -7, although -1, for NULL, is the only negative length
    // allowed.
    const struct Case {
        const char* name;
        QByteArray rows;
    } cases[] = {
        {"a value past its body", PostgresFrontend::message('D', int16(1) + int32(10) + "ab")},
        {"more values than columns", PostgresFrontend::message('D', int16(2) + int32(1) + "1" + int32(1) + "2")},
        {"a negative length", PostgresFrontend::message('D', int16(1) + int32(-7))},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        ScriptedPeer peer;
        const QByteArray good = PostgresFrontend::message('D', int16(1) + int32(1) + "1");
        // loggedIn() has already taken the first 5 bytes of the query, so the peer waits for the
        // rest before it answers. The sound row goes out ahead of the broken one, so the workspace
        // has something it must throw away.
        loggedIn(peer).expect(page.size() - 5).send(idColumn() + good + one.rows).stall();
        peer.listen();
        // The session is handed to the workspace directly, without a navigator, so the page is the
        // first query the peer sees after the login.
        const auto session = std::make_shared<DatabaseSession>(profileFor(peer), QString());
        UserDefaults defaults(dir.file(u"defaults.json"_s));
        SQLWorkspace workspace(defaults);
        TableInfo info;
        info.ref = table;
        workspace.show(info, session);
        FakeServer::turnUntil([&] { return !workspace.contentActivity(); });
        ASSERT_TRUE(workspace.contentError());
        // The message may name the row by its protocol name or by its type letter; either tells
        // which message could not be read.
        EXPECT_TRUE(workspace.contentError()->contains(u"DataRow"_s) || workspace.contentError()->contains(u"'D'"_s))
            << workspace.contentError()->toStdString();
        EXPECT_TRUE(workspace.content().rows.isEmpty()) << "not even the good row before it";
        workspace.showContext(nullptr, std::nullopt);
    }
}

} // namespace
