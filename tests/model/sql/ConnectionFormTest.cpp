// The connection sheet's form: what blocks Test and Save, the profile and
// the password that Save hands on, and what a test is run with.
#include "model/sql/ConnectionForm.h"
#include "NavigatorFixture.h"
#include "core/sql/KeychainSecrets.h"
#include "support/Keyring.h"
#include "support/PrintQString.h"

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Gives each test a fake server, a model over the fixture's store and forms whose connection test
// is replaced by a recorder.
class ConnectionFormTest : public NavigatorFixture {
protected:
    // Must stay above the model, which is built from server.reach(): members are initialised in
    // the order they are declared.
    FakeServer server;
    SQLModel model {store, server.reach()};

    // A request to edit an existing profile. hasPassword only claims that the keyring holds one;
    // nothing is stored here.
    ConnectionEditRequest editing(const ConnectionProfile& profile, bool hasPassword = false)
    {
        return {QUuid::createUuid(), profile, false, hasPassword};
    }
    // A form whose tests settle at once with `outcome`, keeping the password source they got.
    std::unique_ptr<ConnectionForm> form(ConnectionEditRequest request)
    {
        auto made = std::make_unique<ConnectionForm>(model, std::move(request), QStringList());
        // Reads the password at once, so that tests can compare the text a real connection would
        // have used. The lambda holds the fixture and reads outcome when it is called, so a test
        // may change outcome between two runs.
        made->tester = [this](const ConnectionProfile& profile, DatabaseSession::PasswordSource password) {
            tested.append({profile, password.read()});
            return QtFuture::makeReadyFuture(outcome);
        };
        return made;
    }
    // The profile and password of each test run, in the order the runs started.
    QList<std::pair<ConnectionProfile, QString>> tested;
    SQLModel::TestOutcome outcome {u"Connected: 2 database(s) visible."_s, std::nullopt};
};

// A Postgres profile without port or database. Callers change the fields their case is about.
ConnectionProfile serverProfile(const QString& name, const QString& host)
{
    return ConnectionProfile(
        QUuid::createUuid(), name, DatabaseDriver::postgres, host, std::nullopt, u"ann"_s, {}, TLSMode::prefer);
}

// Port and tunnel are passed as typed text beside the profile. No tunnel value means the tunnel is
// off; an empty one means it is on but not filled in, which is a problem.
TEST_F(ConnectionFormTest, TheFirstProblemBlocksTestAndSave)
{
    ConnectionProfile file = serverProfile(u"Notes"_s, {});
    file.driver = DatabaseDriver::sqlite;
    // A path of two spaces is a legal file name, so it must not be trimmed to nothing and refused.
    ConnectionProfile spacedFile = file;
    spacedFile.database = u"  "_s;
    const struct {
        const char* what;
        ConnectionProfile profile;
        QString port;
        std::optional<QString> tunnel;
        std::optional<QString> problem;
    } cases[] = {
        {"a blank name before any other problem", serverProfile(u" \t "_s, {}), u"x"_s, u""_s, u"Give it a name."_s},
        {"sqlite without a file", file, {}, std::nullopt, u"Choose the database file."_s},
        {"sqlite: spaces are a path, host and port play no part", spacedFile, u"0"_s, u""_s, std::nullopt},
        {"no host", serverProfile(u"Shop"_s, u" "_s), {}, std::nullopt, u"Which host?"_s},
        {"the host is trimmed of tabs", serverProfile(u"Shop"_s, u"\t"_s), {}, std::nullopt, u"Which host?"_s},
        {"a bad port", serverProfile(u"Shop"_s, u"db"_s), u"5432x"_s, std::nullopt, u"Not a port."_s},
        {"an empty port takes the default", serverProfile(u"Shop"_s, u"db"_s), {}, std::nullopt, std::nullopt},
        {"a blank tunnel", serverProfile(u"Shop"_s, u"db"_s), {}, u"  "_s, u"Which SSH server?"_s},
        {"a tunnel that is no host", serverProfile(u"Shop"_s, u"db"_s), {}, u"ann@"_s, u"Which SSH server?"_s},
        {"a tunnel that is an option", serverProfile(u"Shop"_s, u"db"_s), {}, u"-oProxyCommand=x"_s,
            u"Which SSH server?"_s},
        {"a tunnel with user and port, spaced", serverProfile(u"Shop"_s, u"db"_s), u"5433"_s, u" ann@gate:2222 "_s,
            std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConnectionForm::problem(c.profile, c.port, c.tunnel), c.problem) << c.what;
}

TEST_F(ConnectionFormTest, APortIsASignedDecimalFromOneTo65535)
{
    // The saved value is what edited() parses, not what is allowed: "0" and "65536" come out as
    // numbers although problem() refuses them. The range is therefore guarded by problem() alone,
    // and it has to be asked before saving.
    const struct {
        QString text;
        bool valid;
        std::optional<int> saved;
    } cases[] = {
        {u"5432"_s, true, 5432}, {u"+5432"_s, true, 5432}, {u"1"_s, true, 1}, {u"65535"_s, true, 65535},
        {u""_s, true, std::nullopt}, {u"0"_s, false, 0}, {u"65536"_s, false, 65536}, {u"-1"_s, false, -1},
        {u" 5432"_s, false, std::nullopt}, {u"5432 "_s, false, std::nullopt}, {u"54 32"_s, false, std::nullopt},
        {u"+-1"_s, false, std::nullopt}, {u"5e3"_s, false, std::nullopt},
        {u"٥٤٣٢"_s, false, std::nullopt}, // Arabic-Indic digits are no port
        {u"99999999999999999999"_s, false, std::nullopt}, // beyond any integer
        {u"4294972728"_s, false, std::nullopt}, // 5432 above 2^32: must not wrap around to a port
    };
    // Serves as typed and as stored profile alike, so only the port text varies.
    const ConnectionProfile shop = serverProfile(u"Shop"_s, u"db"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(!ConnectionForm::problem(shop, c.text, std::nullopt), c.valid);
        EXPECT_EQ(ConnectionForm::edited(shop, c.text, std::nullopt, shop).port, c.saved);
    }
}

TEST_F(ConnectionFormTest, TheSavedProfileIsTrimmedAndSQLiteKeepsOnlyItsFile)
{
    ConnectionProfile typed = serverProfile(u"  Shop\t"_s, u" db.example "_s);
    typed.user = u" ann "_s;
    typed.acceptsUnencrypted = true;
    typed.sshTunnel = u"gate"_s;
    // The stored copy differs from the typed one only by the host without its spaces, so the cases
    // below turn on the tunnel.
    ConnectionProfile stored = typed;
    stored.host = u"db.example"_s;

    ConnectionProfile result = ConnectionForm::edited(typed, {}, u" ann@gate:2222 "_s, stored);
    EXPECT_EQ(result.name, u"Shop"_s);
    EXPECT_EQ(result.host, u"db.example"_s);
    EXPECT_EQ(result.user, u" ann "_s) << "taken as typed";
    EXPECT_EQ(result.sshTunnel, u"ann@gate:2222"_s);
    EXPECT_EQ(result.acceptsUnencrypted, std::nullopt) << "another tunnel is another server";

    // With the same tunnel the consent stays, although the typed host still has spaces around it:
    // servers are compared after trimming.
    EXPECT_EQ(ConnectionForm::edited(typed, {}, u"gate"_s, stored).acceptsUnencrypted, true);
    EXPECT_EQ(ConnectionForm::edited(typed, {}, std::nullopt, stored).sshTunnel, std::nullopt);
    // A blank tunnel text is saved as no tunnel, not as an empty name.
    EXPECT_EQ(ConnectionForm::edited(typed, {}, u"  "_s, stored).sshTunnel, std::nullopt);

    typed.driver = DatabaseDriver::sqlite;
    typed.database = u"/data/notes.db"_s;
    // A port and a tunnel are handed in on purpose, to show that SQLite drops them along with host
    // and user.
    result = ConnectionForm::edited(typed, u"5432"_s, u"gate"_s, stored);
    EXPECT_EQ(result.host, QString());
    EXPECT_EQ(result.port, std::nullopt);
    EXPECT_EQ(result.user, QString());
    EXPECT_EQ(result.sshTunnel, std::nullopt);
    EXPECT_EQ(result.database, u"/data/notes.db"_s);
}

TEST_F(ConnectionFormTest, ThePasswordIsKeptReplacedOrRemovedAsTheFieldWasUsed)
{
    ConnectionProfile file = serverProfile(u"Notes"_s, {});
    file.driver = DatabaseDriver::sqlite;
    file.database = u"/n.db"_s;
    const struct {
        const char* what;
        ConnectionProfile profile;
        bool isNew;
        bool hasPassword;
        std::optional<QString> typed; // none: the field was never touched
        // None leaves the keyring as it is, an empty text removes the kept password, and any other
        // text replaces it.
        std::optional<QString> saved;
    } cases[] = {
        {"kept while untouched", serverProfile(u"Shop"_s, u"db"_s), false, true, std::nullopt, std::nullopt},
        {"removed when emptied", serverProfile(u"Shop"_s, u"db"_s), false, true, u""_s, u""_s},
        {"replaced when typed", serverProfile(u"Shop"_s, u"db"_s), false, true, u"n3w ✓"_s, u"n3w ✓"_s},
        {"emptied with none kept asks nobody", serverProfile(u"Shop"_s, u"db"_s), false, false, u""_s, std::nullopt},
        {"a new profile, untouched, stores none", serverProfile(u"Shop"_s, u"db"_s), true, false, std::nullopt,
            std::nullopt},
        {"a new profile, typed", serverProfile(u"Shop"_s, u"db"_s), true, false, u"pw"_s, u"pw"_s},
        {"sqlite removes a kept one, typed or not", file, false, true, u"pw"_s, u""_s},
        {"sqlite, untouched", file, false, true, std::nullopt, u""_s},
        {"sqlite with none kept", file, false, false, u"pw"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConnectionForm form(model, {QUuid::createUuid(), c.profile, c.isNew, c.hasPassword}, {});
        // Setting an empty text still counts as touching the field; only skipping the call leaves
        // it untouched.
        if (c.typed)
            form.setPassword(*c.typed);
        EXPECT_EQ(form.passwordToSave(), c.saved);
    }
}

TEST_F(ConnectionFormTest, TheKeptPasswordsPlaceholderGoesWithTheFirstKeystrokeForGood)
{
    ConnectionForm form(model, editing(serverProfile(u"Shop"_s, u"db"_s), true), {});
    EXPECT_EQ(form.passwordPlaceholder(), u"saved in the keyring"_s);
    form.setPassword(u"x"_s);
    // The field is empty again, but it has been touched, and an empty field now means removal.
    // Showing the placeholder again would claim that the password is kept.
    form.setPassword({});
    EXPECT_EQ(form.passwordPlaceholder(), std::nullopt);
    EXPECT_EQ(ConnectionForm(model, editing(serverProfile(u"Shop"_s, u"db"_s), false), {}).passwordPlaceholder(),
        std::nullopt);
}

TEST_F(ConnectionFormTest, ATestUsesTheStoredPasswordUntilTheFieldIsTouched)
{
    // This profile goes into the store with a password, since the first run has to read a real
    // one.
    const ConnectionProfile shop = saved(u"Shop"_s, DatabaseDriver::postgres, {}, u"st0red"_s);
    auto sheet = form(editing(shop, true));
    sheet->test();
    // The first run must end before the field is touched, or it could no longer be told which
    // password it was meant to use.
    FakeServer::turnUntil([&] { return !sheet->testing(); });
    sheet->setPassword(u"x"_s);
    sheet->setPassword({});
    sheet->test();
    // The count is part of the condition because testing() alone could be false before the second
    // run is recorded.
    FakeServer::turnUntil([&] { return tested.size() == 2 && !sheet->testing(); });
    ASSERT_EQ(tested.size(), 2);
    EXPECT_EQ(tested[0].second, u"st0red"_s);
    EXPECT_EQ(tested[1].second, QString()) << "an emptied field tests without a password";
}

TEST_F(ConnectionFormTest, ATestOfWhatTheKeyringDoesNotHoldNeverAsksIt)
{
    // The test program's bus has no keyring daemon: any question to it fails.
    ConnectionStore keyless(dir.file(u"keyless.sqlite"_s),
        std::make_shared<KeychainSecrets>(QString::fromLatin1(ConnectionStore::keyringService)));
    SQLModel reading(keyless, server.reach());
    // Both kinds without a kept password: a new profile, and an existing one whose request says it
    // has none.
    for (const ConnectionEditRequest& request :
        {ConnectionEditRequest::fresh(), editing(serverProfile(u"Shop"_s, u"db"_s), false)}) {
        ConnectionForm sheet(reading, request, {});
        sheet.setName(u"Shop"_s);
        sheet.setHost(u"db"_s);
        sheet.tester = [this](const ConnectionProfile& profile, DatabaseSession::PasswordSource password) {
            tested.append({profile, password.read()});
            return QtFuture::makeReadyFuture(outcome);
        };
        sheet.test();
    }
    // The event loop was never turned, so with no password to look up the tester has to be called
    // within test() itself.
    ASSERT_EQ(tested.size(), 2);
    EXPECT_EQ(tested[0].second, QString());
    EXPECT_EQ(tested[1].second, QString());
}

TEST_F(ConnectionFormTest, ADriverChangeClearsTheResultAndAHostChangeDoesNot)
{
    auto sheet = form(ConnectionEditRequest::fresh());
    sheet->setName(u"Shop"_s);
    sheet->setHost(u"db"_s);
    sheet->test();
    FakeServer::turnUntil([&] { return sheet->testResult().has_value(); });
    // The result of the earlier run stays on show while the host is edited.
    sheet->setHost(u"db2"_s);
    ASSERT_TRUE(sheet->testResult());
    EXPECT_EQ(sheet->testResult()->text, outcome.text);

    // Read by the tester at its next call, so the second run fails.
    outcome = {std::nullopt, SQLError::connection(u"connection refused"_s)};
    sheet->test();
    // Waits for the error, not for just any result: the earlier success may still be there and
    // would end the wait too soon.
    FakeServer::turnUntil([&] { return sheet->testResult() && sheet->testResult()->error; });
    EXPECT_EQ(tested.last().first.host, u"db2"_s) << "the next test shows the new outcome";
    sheet->setDriver(DatabaseDriver::postgres);
    EXPECT_EQ(sheet->testResult(), std::nullopt);
}

TEST_F(ConnectionFormTest, ATestOfAnotherServerRunsWithoutTheStoredConsent)
{
    // The consent to an unencrypted connection was given for this one server. Host, port, driver
    // and tunnel each make it another one; the user does not.
    ConnectionProfile shop = serverProfile(u"Shop"_s, u"db"_s);
    shop.acceptsUnencrypted = true;
    for (const auto& change : std::initializer_list<std::function<void(ConnectionForm&)>> {
             [](ConnectionForm& f) { f.setHost(u"db2"_s); },
             [](ConnectionForm& f) { f.setPortText(u"5433"_s); },
             [](ConnectionForm& f) { f.setDriver(DatabaseDriver::mariadb); },
             [](ConnectionForm& f) {
                 // Both calls are needed: one switches the tunnel on, the other names it.
                 f.setUsesTunnel(true);
                 f.setTunnelText(u"gate"_s);
             },
         }) {
        auto sheet = form(editing(shop));
        change(*sheet);
        sheet->test();
    }
    auto same = form(editing(shop));
    // The counter-check: a change that must leave the consent in place.
    same.get()->setUser(u"bob"_s);
    same->test();
    // Four changed servers and the one with another user make five runs.
    FakeServer::turnUntil([&] { return tested.size() == 5; });
    ASSERT_EQ(tested.size(), 5);
    // Runs are recorded in the order of the changes above, so a failing index names the change: 0
    // is the host, 3 the tunnel.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tested[i].first.acceptsUnencrypted, std::nullopt) << i;
    EXPECT_EQ(tested[4].first.acceptsUnencrypted, true) << "another user is the same server";
}

TEST_F(ConnectionFormTest, AChosenFileNamesOnlyAnUnnamedConnection)
{
    ConnectionForm unnamed(model, ConnectionEditRequest::fresh(), {});
    unnamed.setDriver(DatabaseDriver::sqlite);
    // Only the last suffix is cut off, so the name keeps its "v2".
    unnamed.chooseFile(u"/data/shop.v2.sqlite"_s);
    EXPECT_EQ(unnamed.profile().name, u"shop.v2"_s);
    EXPECT_EQ(unnamed.profile().database, u"/data/shop.v2.sqlite"_s);

    ConnectionForm named(model, ConnectionEditRequest::fresh(), {});
    // A name typed earlier wins over the file's.
    named.setName(u"Mine"_s);
    named.chooseFile(u"/data/shop.sqlite"_s);
    EXPECT_EQ(named.profile().name, u"Mine"_s);
}

TEST_F(ConnectionFormTest, SwitchingToSQLiteAndBackKeepsTheServerFields)
{
    ConnectionForm sheet(model, ConnectionEditRequest::fresh(), {});
    sheet.setName(u"Shop"_s);
    sheet.setHost(u"db"_s);
    sheet.setPortText(u"3307"_s);
    sheet.setUsesTunnel(true);
    sheet.setTunnelText(u"gate"_s);
    // The server fields are left out by edited(), not cleared by the driver change. That is why
    // they can come back below.
    sheet.setDriver(DatabaseDriver::sqlite);
    sheet.chooseFile(u"/n.db"_s);
    EXPECT_EQ(sheet.problem(), std::nullopt) << "the tunnel plays no part for SQLite";
    EXPECT_EQ(sheet.edited().sshTunnel, std::nullopt);
    // Another server driver than SQLite is enough to bring host, port and tunnel back as typed.
    sheet.setDriver(DatabaseDriver::mariadb);
    EXPECT_EQ(sheet.edited().host, u"db"_s);
    EXPECT_EQ(sheet.edited().port, 3307);
    EXPECT_EQ(sheet.edited().sshTunnel, u"gate"_s);
}

TEST_F(ConnectionFormTest, AStoredPortOutOfRangeOpensAsNotAPortAndStaysUnsaved)
{
    // A row written by hand or by another program: the store reads ports that fit an int.
    std::optional<ConnectionProfile> odd = ConnectionProfile::fromJsonText(
        R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Odd","driver":"postgres","host":"db","port":70000,)"
        R"("user":"ann","database":"","tls":"prefer"})");
    ASSERT_TRUE(odd);
    // The store takes the row as it is; the port range is the form's rule, not the store's.
    ASSERT_TRUE(store.save(*odd, std::nullopt));
    // A new model, made once the row is in the store; the fixture's own was built before it.
    SQLModel reading(store, server.reach());
    ConnectionForm sheet(reading, editing(reading.profiles().first()), {});
    // The odd number is shown as stored, so the user sees what has to be corrected.
    EXPECT_EQ(sheet.portText(), u"70000"_s);
    EXPECT_EQ(sheet.problem(), u"Not a port."_s);
    // With a problem open, save() must not start anything.
    sheet.save();
    // Lets queued work run first, so a save that did start would have its chance to show.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet.saving());
    EXPECT_EQ(store.profiles().first().port, 70000);
    // Emptying the field is a way out: the port falls back to the driver's default.
    sheet.setPortText({});
    EXPECT_EQ(sheet.problem(), std::nullopt);
}

} // namespace
