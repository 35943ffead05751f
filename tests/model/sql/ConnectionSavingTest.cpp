// What Save, New and Edit do to the saved connections, the keyring and the
// navigator: the consent stays only with its server, the session goes, and a
// keyring that refuses keeps everything as it was.
#include "NavigatorFixture.h"
#include "core/sql/KeychainSecrets.h"
#include "core/sql/SecretStoreError.h"
#include "model/sql/ConnectionForm.h"
#include "support/Keyring.h"
#include "support/PrintQString.h"

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drives saving and editing through SQLModel and then reads back what the store, the session and
// the listing hold. The tests write profiles straight into the store, build a model over it, and
// use saveAndWait to turn the model's callback into a blocking call. A test that opens a
// connection has to answer the fake server's first statement before settle, since the load does
// not end without it. The keyring test leaves the fixture's store aside, builds one over
// KeychainSecrets and saves through ConnectionForm.
class ConnectionSavingTest : public NavigatorFixture {
protected:
    FakeServer server;

    // Saves through the model and waits for the answer.
    static std::optional<QString> saveAndWait(
        SQLModel& model, const ConnectionProfile& profile, const std::optional<QString>& password)
    {
        // A separate flag is needed because success is answered with nullopt, which is also what
        // failure holds before any answer has come.
        bool done = false;
        std::optional<QString> failure;
        // The callback writes to locals of this function by reference, so the wait has to stay in
        // the same function.
        model.save(profile, password, [&](std::optional<QString> answer) {
            failure = std::move(answer);
            done = true;
        });
        FakeServer::turnUntil([&] { return done; });
        return failure;
    }
};

TEST_F(ConnectionSavingTest, TheConsentAndTheTrustedCertificateStayOnlyWhileTheServerStaysTheSame)
{
    const struct {
        const char* what;
        std::function<void(ConnectionProfile&)> change;
        // What the store must hold after the save. It decides the certificate too: true goes with
        // "AB:CD" kept, nullopt with both gone.
        std::optional<bool> consent;
    } cases[] = {
        {"name", [](ConnectionProfile& p) { p.name = u"Renamed"_s; }, true},
        {"user", [](ConnectionProfile& p) { p.user = u"bob"_s; }, true},
        {"database", [](ConnectionProfile& p) { p.database = u"sales"_s; }, true},
        {"TLS mode", [](ConnectionProfile& p) { p.tls = TLSMode::require; }, true},
        {"host", [](ConnectionProfile& p) { p.host = u"127.0.0.2"_s; }, std::nullopt},
        {"port", [](ConnectionProfile& p) { p.port = 3306; }, std::nullopt},
        {"driver", [](ConnectionProfile& p) { p.driver = DatabaseDriver::postgres; }, std::nullopt},
        {"tunnel", [](ConnectionProfile& p) { p.sshTunnel = u"gate"_s; }, std::nullopt},
        {"the sheet's own copies count for nothing",
            [](ConnectionProfile& p) {
                // The stored profile says true and "AB:CD", the edited one false and "00". The
                // stored pair must win, so a save takes neither field from the profile it is
                // given.
                p.acceptsUnencrypted = false;
                p.trustedCertificate = u"00"_s;
            },
            true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a profile with a new id in the same store, which is why the result is
        // looked up by id further down.
        ConnectionProfile shop = saved(u"Shop"_s, DatabaseDriver::mariadb);
        shop.acceptsUnencrypted = true;
        shop.trustedCertificate = u"AB:CD"_s;
        // Writing the consent through the store and not through the model gets it in unfiltered,
        // and before the model is made.
        ASSERT_TRUE(store.save(shop, std::nullopt));
        SQLModel model(store, server.reach());
        ConnectionProfile edited = shop;
        c.change(edited);
        EXPECT_EQ(saveAndWait(model, edited, std::nullopt), std::nullopt);
        const QList<ConnectionProfile> profiles = store.profiles();
        const auto stored = std::find_if(
            profiles.begin(), profiles.end(), [&](const ConnectionProfile& p) { return p.id == shop.id; });
        ASSERT_NE(stored, profiles.end());
        EXPECT_EQ(stored->acceptsUnencrypted, c.consent);
        // The condition asks whether the optional holds a value, not whether that value is true,
        // so an expected consent of false would also demand the certificate.
        EXPECT_EQ(stored->trustedCertificate, c.consent ? std::optional(u"AB:CD"_s) : std::nullopt);
    }
    // No stored profile has this id, so there is no earlier consent to carry over and the one set
    // here must be dropped.
    ConnectionProfile fresh = ConnectionEditRequest::fresh().profile;
    fresh.name = u"New"_s;
    fresh.acceptsUnencrypted = true;
    SQLModel model(store, server.reach());
    saveAndWait(model, fresh, u"pw"_s);
    // Nine profiles from the cases are already in the store, so this check counts on profiles()
    // giving the new one last.
    EXPECT_EQ(store.profiles().last().acceptsUnencrypted, std::nullopt) << "a new profile is stored without consent";
    EXPECT_EQ(store.password(fresh.id), u"pw"_s);
}

TEST_F(ConnectionSavingTest, SavingClosesTheSessionAndPutsTheCursorOnTheProfile)
{
    // A second row makes the cursor check mean something: with Shop alone, a cursor on the first
    // row would pass by chance.
    saved(u"Alpha"_s, DatabaseDriver::mariadb);
    const ConnectionProfile shop = saved(u"Shop"_s, DatabaseDriver::mariadb, {}, u"old"_s);
    SQLModel model(store, server.reach());
    enter(model, u"Shop"_s);
    server.statement(1).answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    ASSERT_TRUE(model.isConnected(shop));
    // Back to the connections, because only there does the renamed profile have a row for the
    // cursor to land on.
    model.goUp();
    settle(model);

    ConnectionProfile renamed = shop;
    renamed.name = u"Zulu"_s;
    EXPECT_EQ(saveAndWait(model, renamed, std::nullopt), std::nullopt);
    settle(model);
    // The renamed profile keeps its id, so this asks about the same connection that was open
    // before the save.
    EXPECT_FALSE(model.isConnected(renamed)) << "even a new name connects afresh";
    EXPECT_EQ(names(model).value(model.selectedIndex()), u"Zulu"_s);
    EXPECT_EQ(store.password(shop.id), u"old"_s) << "none keeps the stored password";
}

TEST_F(ConnectionSavingTest, SavingInsideTheConnectionLeavesTheNavigatorWhereItIs)
{
    const ConnectionProfile shop = saved(u"Shop"_s, DatabaseDriver::mariadb);
    SQLModel model(store, server.reach());
    enter(model, u"Shop"_s);
    server.statement(1).answer(FakeServer::databases({u"sales"_s, u"stock"_s}));
    settle(model);
    const SQLModel::Level inside = model.level();
    ConnectionProfile edited = shop;
    edited.user = u"bob"_s;
    saveAndWait(model, edited, std::nullopt);
    // Nobody answers a second statement here, so settle gets through only if the save starts no
    // load of its own.
    settle(model);
    EXPECT_EQ(model.level(), inside);
    EXPECT_EQ(sortedNames(model), QStringList({u"sales"_s, u"stock"_s}));
}

TEST_F(ConnectionSavingTest, EditOpensTheRowOrTheConnectionTheNavigatorIsIn)
{
    // Made before any profile is saved, so Edit finds neither a row nor an open connection to fall
    // back on.
    SQLModel empty(store, server.reach());
    empty.editSelectedConnection();
    ASSERT_TRUE(empty.editing());
    EXPECT_TRUE(empty.editing()->isNew) << "with no connection anywhere Edit makes one";

    const ConnectionProfile shop = saved(u"Shop"_s, DatabaseDriver::mariadb, {}, u"pw"_s);
    SQLModel model(store, server.reach());
    enter(model, u"Shop"_s);
    server.statement(1).answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    ASSERT_EQ(names(model).first(), u".."_s);
    // This row stands for no connection, so Edit has to take the one the navigator is inside.
    model.reportSelection(0, {0}); // the ".." row
    model.editSelectedConnection();
    FakeServer::turnUntil([&] { return model.editing().has_value(); });
    ASSERT_TRUE(model.editing());
    EXPECT_FALSE(model.editing()->isNew);
    EXPECT_EQ(model.editing()->profile, shop);
    EXPECT_TRUE(model.editing()->hasPassword);
    // This id belongs to the request, not to the profile: two openings of the same profile must
    // differ in it.
    const QUuid first = model.editing()->id;
    model.closeEditing();
    EXPECT_EQ(model.editing(), std::nullopt);
    model.editSelectedConnection();
    FakeServer::turnUntil([&] { return model.editing().has_value(); });
    EXPECT_NE(model.editing()->id, first) << "every opening starts afresh";
}

TEST_F(ConnectionSavingTest, WithoutAKeyringSaveStoresNothingAndSaysWhy)
{
    // The test program's private bus, with no keyring daemon started on it.
    ConnectionStore keyless(dir.file(u"keyless.sqlite"_s),
        std::make_shared<KeychainSecrets>(QString::fromLatin1(ConnectionStore::keyringService)));
    SQLModel model(keyless, server.reach());
    ConnectionForm form(model, ConnectionEditRequest::fresh(), {});
    form.setName(u"Shop"_s);
    form.setHost(u"db"_s);
    form.setPassword(u"s3cret"_s);
    // Inside this test the flag hides the fixture's method of the same name.
    bool saved = false;
    QObject::connect(&form, &ConnectionForm::saved, [&] { saved = true; });
    form.save();
    // The wait is on saving() and not on the signal, since a refused save must end without the
    // signal ever coming.
    FakeServer::turnUntil([&] { return !form.saving(); });
    EXPECT_FALSE(saved);
    EXPECT_EQ(form.saveFailure(),
        u"No keyring answered on this computer, so the password could not be kept. Nothing was saved."_s);
    // The profile must not be written when its password cannot be kept, neither in the store nor
    // in the model's list.
    EXPECT_TRUE(keyless.profiles().isEmpty());
    EXPECT_TRUE(model.profiles().isEmpty());

    form.setHost(u"db2"_s);
    EXPECT_EQ(form.saveFailure(), std::nullopt) << "the next edit clears the reason";
}

} // namespace
