// The navigator over real servers (the PostgreSQL and MariaDB fixtures) and
// over scripted peers that break the PostgreSQL exchange half-way.
#include "PostgresNavigator.h"
#include "core/sql/postgres/PostgresMessages.h"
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
        model.session(profile)->perform(sql, database).waitForFinished();
    }
};

TEST_F(NavigatorServers, WalksPostgresWithAndWithoutTLS)
{
    for (const PostgresServer* server : {&postgres().tls(), &postgres().plain()}) {
        SCOPED_TRACE(server == &postgres().tls() ? "ssl on" : "ssl off");
        const ConnectionProfile profile = savedPostgres(u"pg %1"_s.arg(server->port), *server);
        SQLModel model(store);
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
        EXPECT_EQ(model.cellText(2, u"owner"_s), u"view"_s);

        model.goUp();
        settle(model);
        EXPECT_EQ(names(model).value(model.selectedIndex()), u"walk"_s) << "back on the database left";
        model.goUp();
        EXPECT_EQ(model.level(), SQLModel::Level::connections());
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
    for (const QString& table : tables + QStringList {QString(2000, u'n')})
        create += u"CREATE TABLE IF NOT EXISTS "_s + dialect.quote(table) + u"(a int);"_s;
    perform(model, profile, create, database);

    walkInto(model, u"pg"_s);
    ASSERT_TRUE(names(model).contains(database)) << names(model).join(u',').toStdString();
    walkInto(model, database);
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    QStringList expected = tables;
    expected.sort();
    EXPECT_EQ(sortedNames(model), expected);
    EXPECT_EQ(model.path(), u"Connections › pg › "_s + database);

    model.disconnectAll();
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

    ASSERT_TRUE(postgres().crash(postgres().plain()));
    model.reload();
    settle(model);
    EXPECT_TRUE(model.errorMessage());
    EXPECT_EQ(names(model), before);
    EXPECT_EQ(model.level(), SQLModel::Level::databases(profile.id));

    ASSERT_TRUE(postgres().restart(postgres().plain()));
    model.reload();
    settle(model);
    EXPECT_FALSE(model.errorMessage()) << model.errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(names(model), before);
    model.disconnectAll();
}

TEST_F(NavigatorServers, ConnectionTestCountsTheDatabasesSeen)
{
    const ConnectionProfile profile = savedPostgres(u"pg"_s, postgres().tls());
    SQLModel model(store);
    walkInto(model, u"pg"_s);
    const qsizetype seen = model.entries().size() - 1;
    model.disconnectAll();
    const SQLModel::TestOutcome reached = SQLModel::test(profile, postgres().password()).result();
    EXPECT_EQ(reached.text, u"Connected: %1 database(s) visible."_s.arg(seen));

    ConnectionProfile nowhere = profile;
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
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    for (const int port : {mariadb.tlsPort(), mariadb.plainPort()}) {
        SCOPED_TRACE(port);
        ConnectionProfile profile(QUuid::createUuid(), u"maria %1"_s.arg(port), DatabaseDriver::mariadb, u"127.0.0.1"_s,
            port, u"root"_s, {}, TLSMode::prefer);
        profile.user = MariaDbFixture::native.user;
        ASSERT_TRUE(store.save(profile, MariaDbFixture::native.password));
        SQLModel model(store);
        perform(model, profile, u"CREATE TABLE IF NOT EXISTS navigated(id int)"_s, MariaDbFixture::database);

        walkInto(model, profile.name);
        ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
        EXPECT_EQ(model.cellText(0, u"owner"_s), QString()) << "the .. row";
        walkInto(model, MariaDbFixture::database);
        EXPECT_TRUE(names(model).contains(u"navigated"_s));
        const int row = int(names(model).indexOf(u"navigated"_s));
        EXPECT_TRUE(model.cellText(row, u"owner"_s)->startsWith(u"table · "_s)) << "with the engine";
        model.disconnectAll();
    }
}

QByteArray int32(qint32 value)
{
    QByteArray out(4, '\0');
    qToBigEndian(value, out.data());
    return out;
}

// Peers that log the navigator in and then break the catalog read.
class NavigatorPeers : public NavigatorFixture {
protected:
    ConnectionProfile profileFor(const ScriptedPeer& peer)
    {
        ConnectionProfile profile(QUuid::createUuid(), u"peer"_s, DatabaseDriver::postgres, u"127.0.0.1"_s, peer.port(),
            u"ann"_s, u"db"_s, TLSMode::disable);
        EXPECT_TRUE(store.save(profile, std::nullopt));
        return profile;
    }
    // The peer's side up to the first byte of the catalog query.
    static ScriptedPeer& loggedIn(ScriptedPeer& peer)
    {
        const qsizetype startup = PostgresFrontend::startup(
            {{"user", "ann"}, {"database", "db"}, {"application_name", "Quondeck"}, {"client_encoding", "UTF8"},
                {"DateStyle", "ISO"}}).size();
        const QByteArray ready = PostgresFrontend::message('Z', "I");
        const QByteArray login
            = PostgresFrontend::message('R', int32(0)) + PostgresFrontend::message('K', int32(7) + "KEY1") + ready;
        return peer.expect(startup).send(login).expect(5);
    }
};

TEST_F(NavigatorPeers, BrokenCatalogReadsLeaveAMessage)
{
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
    enter(model, u"peer"_s);
    FakeServer::turnUntil([&] { return peer.received().size() > 5; }); // the catalog query is on its way
    model.activity()->stop();
    EXPECT_FALSE(model.activity());
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
}

} // namespace
