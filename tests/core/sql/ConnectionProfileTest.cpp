/*
 * Checks a connection profile: its JSON form, the values worked out from its fields, and the
 * comparison of two profiles. server() gives the base profile, tunnelled() adds an SSH tunnel to
 * it, and decoded() reads a profile from JSON text. `minimal` is the stored form of what server()
 * returns, so the reading tests can change one piece of it and compare the outcome. The rest set
 * single fields and look at what tunnelText(), tunnelHost(), effectivePort(), summary() and
 * sameServer() make of them.
 */
#include "core/sql/ConnectionProfile.h"
#include "support/PrintQString.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::Literals::StringLiterals;

namespace {

// The same id is spelled out in `minimal` and in the replacements made on it, so a change here has
// to be made there too.
const QUuid someId = QUuid::fromString(u"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b"_s);

// The fixed id lets two separate calls compare equal, which the tests rely on; a random one would
// break them.
ConnectionProfile server(const QString& host = u"db.example"_s, std::optional<int> port = std::nullopt)
{
    return ConnectionProfile(
        someId, u"Shop"_s, DatabaseDriver::mariadb, host, port, u"ann"_s, u"shop"_s, TLSMode::prefer);
}

ConnectionProfile tunnelled(const QString& tunnel)
{
    ConnectionProfile profile = server();
    profile.sshTunnel = tunnel;
    return profile;
}

std::optional<ConnectionProfile> decoded(const QByteArray& json)
{
    // Text that is not valid JSON gives an empty object here, and so none, just like a record that
    // is refused. A test of refusals must therefore make sure that its JSON parses.
    return ConnectionProfile::fromJson(QJsonDocument::fromJson(json).object());
}

// The tests edit this text by replacing exact pieces of it. It needs its only "}" at the end,
// where keys are appended, and no blanks around the commas and colons that the replacements name.
const QByteArray minimal = R"({"id":"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b","name":"Shop","driver":"mariadb",
    "host":"db.example","user":"ann","database":"shop","tls":"prefer"})";

} // namespace

TEST(ConnectionProfile, JsonRoundTripsEveryField)
{
    // Sets every field that server() leaves at none. The blanks around the tunnel must survive the
    // round trip, as trimming belongs to tunnelText() and not to storage; `acceptsUnencrypted` is
    // false to show that a refusal is kept apart from no answer.
    ConnectionProfile full = server(u"h\u00f6st"_s, 3307);
    full.driver = DatabaseDriver::sqlserver;
    full.tls = TLSMode::verify;
    full.acceptsUnencrypted = false;
    full.sshTunnel = u"  gate:22 "_s;
    full.trustedCertificate = u"AB:CD"_s;
    for (const ConnectionProfile& profile : {server(), full}) {
        const QJsonObject json = profile.toJson();
        EXPECT_EQ(ConnectionProfile::fromJson(json), profile);
        // QUuid's own toString() gives lower case in braces by default, so the stored form needs a
        // conversion that this line holds in place.
        EXPECT_EQ(json.value(u"id"_s).toString(), u"6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B"_s);
    }
    // Fields that are none are left out, never written as null.
    EXPECT_EQ(server().toJson().keys(),
        QStringList({u"database"_s, u"driver"_s, u"host"_s, u"id"_s, u"name"_s, u"tls"_s, u"user"_s}));
    EXPECT_EQ(full.toJson().value(u"port"_s).toInt(), 3307);
    // Compared as a QJsonValue because toBool() would also give false for a missing key.
    EXPECT_EQ(full.toJson().value(u"acceptsUnencrypted"_s), QJsonValue(false));
}

TEST(ConnectionProfile, ReadsTheStoredForm)
{
    const std::optional<ConnectionProfile> profile = decoded(minimal);
    ASSERT_TRUE(profile);
    EXPECT_EQ(*profile, server());
    // The id reads in either case; it is written in upper case.
    const std::optional<ConnectionProfile> upper = decoded(
        QByteArray(minimal).replace("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b", "6F1C2A3B-4D5E-4F60-8A9B-0C1D2E3F4A5B"));
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->id, someId);
    // Nulls read as none; unknown keys are ignored.
    const std::optional<ConnectionProfile> nulls = decoded(
        QByteArray(minimal).replace("}", R"(,"port":null,"acceptsUnencrypted":null,"sshTunnel":null,"x":[1]})"));
    ASSERT_TRUE(nulls);
    EXPECT_EQ(*nulls, server());
}

TEST(ConnectionProfile, RefusesBrokenRecords)
{
    // Each row makes one edit to `minimal`. Driver and TLS names must match in case, unlike the
    // id, and null is refused for a required field such as the host although a null port reads as
    // none. The port 4294970602 is 4294967296 + 3306: cut to 32 bits it would become a valid 3306,
    // so the range has to be checked before the number is narrowed.
    const struct {
        const char* what;
        QByteArray from;
        QByteArray to;
    } cases[] = {
        {"no tls key", R"(,"tls":"prefer")", ""},
        {"no id", R"("id":"6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b",)", ""},
        {"unknown driver", R"("mariadb")", R"("mysql")"},
        {"driver in other case", R"("mariadb")", R"("MariaDB")"},
        {"unknown tls", R"("prefer")", R"("allow")"},
        {"id that is no UUID", R"("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b")", R"("shop-1")"},
        {"empty id", R"("6f1c2a3b-4d5e-4f60-8a9b-0c1d2e3f4a5b")", R"("")"},
        {"name of wrong type", R"("Shop")", "7"},
        {"host null", R"("db.example")", "null"},
        {"port as text", "}", R"(,"port":"3306"})"},
        {"port with a fraction", "}", R"(,"port":3306.5})"},
        {"port of 10^12", "}", R"(,"port":1000000000000})"},
        {"port of 2^32 + 3306", "}", R"(,"port":4294970602})"},
        {"agreement as text", "}", R"(,"acceptsUnencrypted":"yes"})"},
        {"tunnel as number", "}", R"(,"sshTunnel":22})"},
        {"trusted certificate as number", "}", R"(,"trustedCertificate":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray json = QByteArray(minimal).replace(c.from, c.to);
        // Fails when `from` no longer occurs in `minimal`; the row would otherwise test the
        // unchanged record.
        ASSERT_NE(json, minimal);
        ASSERT_FALSE(QJsonDocument::fromJson(json).isNull());
        EXPECT_FALSE(decoded(json));
    }
    EXPECT_FALSE(ConnectionProfile::fromJson(QJsonValue(u"text"_s)));
    EXPECT_FALSE(ConnectionProfile::fromJson(QJsonArray()));
}

TEST(ConnectionProfile, TunnelIsTheTrimmedDestination)
{
    EXPECT_EQ(tunnelled(u" \tann@gate:2222\t "_s).tunnelText(), u"ann@gate:2222"_s);
    EXPECT_EQ(tunnelled(u"gate\n"_s).tunnelText(), u"gate\n"_s); // line breaks are not trimmed
    EXPECT_EQ(tunnelled(u" \t "_s).tunnelText(), std::nullopt);
    EXPECT_EQ(server().tunnelText(), std::nullopt);
    EXPECT_EQ(tunnelled(u" ann@gate:2222"_s).tunnelHost(), RemoteHost(u"ann"_s, u"gate"_s, 2222));
    // A destination that starts with a dash gives no host; ssh would take such a word for an
    // option.
    EXPECT_EQ(tunnelled(u"-oProxyCommand=x"_s).tunnelHost(), std::nullopt);

    // The tunnel stays set, but an SQLite profile opens a file, so both tunnel functions give none
    // and the summary is the path alone, without user or host.
    ConnectionProfile file = tunnelled(u"gate"_s);
    file.driver = DatabaseDriver::sqlite;
    file.database = u"/data/shop.db"_s;
    EXPECT_EQ(file.tunnelText(), std::nullopt);
    EXPECT_EQ(file.tunnelHost(), std::nullopt);
    EXPECT_EQ(file.summary(), u"/data/shop.db"_s);
}

TEST(ConnectionProfile, EffectivePortFallsBackToTheDriversDefault)
{
    ConnectionProfile profile = server();
    const struct {
        DatabaseDriver driver;
        int port;
    } defaults[] = {
        {DatabaseDriver::mariadb, 3306},
        {DatabaseDriver::postgres, 5432},
        {DatabaseDriver::sqlserver, 1433},
        {DatabaseDriver::sqlite, 0},
    };
    for (const auto& d : defaults) {
        profile.driver = d.driver;
        EXPECT_EQ(profile.effectivePort(), d.port);
    }
    // The driver is still sqlite from the loop's last round, so a written port wins even where the
    // default is 0.
    profile.port = 6000;
    EXPECT_EQ(profile.effectivePort(), 6000);
}

TEST(ConnectionProfile, SummaryShowsWhatTheUserWrote)
{
    ConnectionProfile bare = server();
    bare.user.clear();
    bare.database.clear();
    ConnectionProfile defaultPortWritten = server(u"db.example"_s, 3306);
    // The summary leaves out each missing part together with its separator: without user and
    // database neither "@" nor "/" remains. The port appears only when the profile holds one, so
    // 3306 is shown when written although it is mariadb's default. A tunnel is shown trimmed, and
    // a blank one adds nothing.
    const struct {
        ConnectionProfile profile;
        QString summary;
    } cases[] = {
        {bare, u"db.example"_s},
        {server(), u"ann@db.example/shop"_s},
        {defaultPortWritten, u"ann@db.example:3306/shop"_s},
        {tunnelled(u"\t ann@gate \t"_s), u"ann@db.example/shop \u21E2 ssh ann@gate"_s},
        {tunnelled(u"  "_s), u"ann@db.example/shop"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.profile.summary(), c.summary);
}

TEST(ConnectionProfile, SameServerComparesWhereTheServerIs)
{
    // Changes only fields that do not say where the server is, so the result must still be the
    // same server.
    ConnectionProfile otherLogin = server();
    otherLogin.name = u"Other"_s;
    otherLogin.user = u"bob"_s;
    otherLogin.database = u"crm"_s;
    otherLogin.tls = TLSMode::disable;
    otherLogin.acceptsUnencrypted = true;
    ConnectionProfile otherDriver = server();
    otherDriver.driver = DatabaseDriver::postgres;
    ConnectionProfile fileA = server(QString());
    fileA.driver = DatabaseDriver::sqlite;
    fileA.database = u"/a.db"_s;
    ConnectionProfile fileB = fileA;
    fileB.database = u"/b.db"_s;
    // Host and port are compared as written: no port and 3306 differ although effectivePort() is
    // 3306 for both. Tunnels are compared trimmed, with a blank one equal to none. Two SQLite
    // files count as the same server because the database is not compared.
    const struct {
        const char* what;
        ConnectionProfile a;
        ConnectionProfile b;
        bool same;
    } cases[] = {
        {"name, user, database, TLS, agreement differ", server(), otherLogin, true},
        {"tunnels differ in blanks", tunnelled(u"gate"_s), tunnelled(u" gate\t"_s), true},
        {"blank tunnel and none", tunnelled(u"  "_s), server(), true},
        {"two SQLite files", fileA, fileB, true},
        {"host case", server(u"db.example"_s), server(u"DB.example"_s), false},
        {"host blanks", server(u"db.example"_s), server(u"db.example "_s), false},
        {"no port and the default written", server(), server(u"db.example"_s, 3306), false},
        {"ports", server(u"db.example"_s, 3306), server(u"db.example"_s, 3307), false},
        {"drivers", server(), otherDriver, false},
        {"tunnels", tunnelled(u"gate"_s), tunnelled(u"gate2"_s), false},
        {"tunnel and none", tunnelled(u"gate"_s), server(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked both ways round, so that the answer cannot depend on which profile does the
        // comparing.
        EXPECT_EQ(c.a.sameServer(c.b), c.same);
        EXPECT_EQ(c.b.sameServer(c.a), c.same);
    }
}

TEST(ConnectionProfile, ANewProfileChecksTheCertificate)
{
    // server() passes `prefer` itself, so only a default-constructed profile shows this starting
    // value.
    EXPECT_EQ(ConnectionProfile().tls, TLSMode::verify);
}
