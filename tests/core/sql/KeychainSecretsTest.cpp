/*
 * Checks KeychainSecrets against a keyring, and ConnectionStore on top of it. Tests write through
 * one side and look through the other: Keyring's static functions address items by service and
 * account, while `secrets` takes a profile id. The fixture sets up the keyring first; the last
 * test goes without it to see how calls fail when no service answers.
 */
#include "core/sql/KeychainSecrets.h"
#include "core/base/JsonFields.h"
#include "core/sql/ConnectionStore.h"
#include "support/Keyring.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const QString service = QString::fromLatin1(ConnectionStore::keyringService);

// Nothing returned means the call threw no SecretStoreError. Exceptions of other types pass
// through and fail the test.
std::optional<SecretStoreError::Kind> secretFailureOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SecretStoreError& error) {
        return error.kind();
    }
    return std::nullopt;
}

ConnectionProfile profileWithId(const QUuid& id)
{
    return ConnectionProfile(id, u"p"_s, DatabaseDriver::mariadb, u"db"_s, std::nullopt, u"ann"_s, {}, TLSMode::prefer);
}

class KeychainSecretsTest : public ::testing::Test {
protected:
    // Members are built in this order: the keyring before the secrets that talk to it, and the id
    // before the account text made from it.
    Keyring keyring;
    KeychainSecrets secrets {service};
    const QUuid id = QUuid::createUuid();
    const QString account = JsonFields::uuidText(id);
};

TEST_F(KeychainSecretsTest, OneItemPerProfileUnderItsServiceAndAccount)
{
    EXPECT_FALSE(secrets.contains(id));
    EXPECT_EQ(secrets.get(id), std::nullopt);
    // Removing an item that does not exist must pass quietly.
    secrets.remove(id);

    secrets.set(u"pässword"_s, id);
    // The letter outside ASCII shows that the secret is stored as UTF-8 bytes.
    EXPECT_EQ(Keyring::lookup(service, account), u"pässword"_s.toUtf8());
    EXPECT_EQ(Keyring::labels(service, account), QStringList {service});
    EXPECT_EQ(secrets.get(id), u"pässword"_s);
    EXPECT_TRUE(secrets.contains(id));
    EXPECT_EQ(KeychainSecrets(u"another service"_s).get(id), std::nullopt);

    secrets.set(u"second"_s, id);
    EXPECT_EQ(Keyring::lookup(service, account), "second");
    // A second set replaces the secret in place; a second item under the same account would give
    // two labels.
    EXPECT_EQ(Keyring::labels(service, account).size(), 1);

    secrets.remove(id);
    EXPECT_EQ(Keyring::lookup(service, account), std::nullopt);
    EXPECT_EQ(secrets.get(id), std::nullopt);
    EXPECT_FALSE(secrets.contains(id));
}

TEST_F(KeychainSecretsTest, AnItemMadeElsewhereOnlyChangesItsSecret)
{
    Keyring::store(service, account, "old", u"Mine"_s);
    EXPECT_EQ(secrets.get(id), u"old"_s);
    secrets.set(u"new"_s, id);
    EXPECT_EQ(Keyring::lookup(service, account), "new");
    // Set through `secrets`, a new item gets the service as its label, but one that already exists
    // keeps its own.
    EXPECT_EQ(Keyring::labels(service, account), QStringList {u"Mine"_s});
}

TEST_F(KeychainSecretsTest, ASecretThatIsNotTextIsAnErrorNotAMissingPassword)
{
    // The bytes FF and FE never occur in UTF-8, so decoding must fail. contains does not need the
    // text and still finds the item.
    Keyring::store(service, account, "\xff\xfe\x80", service);
    EXPECT_EQ(secretFailureOf([&] { secrets.get(id); }), SecretStoreError::Kind::unreadable);
    EXPECT_TRUE(secrets.contains(id));
    TempDir dir;
    ConnectionStore store(dir.file(u"state.sqlite"_s), std::make_shared<KeychainSecrets>(service));
    EXPECT_EQ(secretFailureOf([&] { store.password(id); }), SecretStoreError::Kind::unreadable);
    EXPECT_TRUE(store.hasPassword(id));
}

// A locked keyring whose unlock cannot be asked (no prompter on the bus) is an
// error for every call that needs its secrets; items are still found, so a
// profile without one gets a definite none.
TEST_F(KeychainSecretsTest, ALockedKeyringIsAnErrorAndNothingIsCached)
{
    // Has to come before the lock, since storing fails afterwards.
    secrets.set(u"pw"_s, id);
    const QUuid without = QUuid::createUuid();
    keyring.lock();
    // Shows that the lock took effect: the item's secret can no longer be looked up.
    EXPECT_EQ(Keyring::lookup(service, account), std::nullopt);

    EXPECT_TRUE(secrets.contains(id));
    EXPECT_EQ(secrets.get(without), std::nullopt);
    // Setting a password for `without` fails too, although it has no item yet: creating one also
    // needs the keyring unlocked.
    for (const auto& call : std::initializer_list<std::function<void()>> {[&] { secrets.get(id); },
             [&] { secrets.set(u"new"_s, id); }, [&] { secrets.set(u"new"_s, without); }, [&] { secrets.remove(id); }})
        EXPECT_EQ(secretFailureOf(call), SecretStoreError::Kind::locked);
    EXPECT_TRUE(secrets.contains(id));
    EXPECT_FALSE(secrets.contains(without));

    TempDir dir;
    ConnectionStore store(dir.file(u"state.sqlite"_s), std::make_shared<KeychainSecrets>(service));
    EXPECT_EQ(secretFailureOf([&] { store.password(id); }), SecretStoreError::Kind::locked);
    // Had the failure been cached as "no password", this would say false.
    EXPECT_TRUE(store.hasPassword(id));
    EXPECT_EQ(secretFailureOf([&] { store.save(profileWithId(without), u"pw"_s); }), SecretStoreError::Kind::locked);
    EXPECT_EQ(secretFailureOf([&] { store.remove(id); }), SecretStoreError::Kind::locked);
    // The save above failed on its password, so its profile must not have been written either.
    EXPECT_EQ(store.profiles(), QList<ConnectionProfile>());
    EXPECT_EQ(store.password(without), std::nullopt);
}

TEST_F(KeychainSecretsTest, AStoreReadsThePasswordBackInALaterRun)
{
    TempDir dir;
    const QString database = dir.file(u"state.sqlite"_s);
    const ConnectionProfile profile = profileWithId(id);
    // This store is a temporary and gone after the line, so the next one has to read the profile
    // from the file and the password from the keyring.
    ASSERT_TRUE(ConnectionStore(database, std::make_shared<KeychainSecrets>(service)).save(profile, u"pw"_s));
    {
        ConnectionStore later(database, std::make_shared<KeychainSecrets>(service));
        EXPECT_TRUE(later.hasPassword(id));
        EXPECT_EQ(later.password(id), u"pw"_s);
        EXPECT_EQ(later.profiles(), QList {profile});
        ASSERT_TRUE(later.remove(id));
    }
    // Removing the profile also took its secret out of the keyring.
    EXPECT_EQ(Keyring::lookup(service, account), std::nullopt);
    EXPECT_EQ(
        ConnectionStore(database, std::make_shared<KeychainSecrets>(service)).profiles(), QList<ConnectionProfile>());
}

// The program's session bus without the keyring: nothing offers the Secret
// Service, every call says so at once, and a save with a password writes nothing.
TEST(KeychainSecretsWithoutService, EveryCallFails)
{
    KeychainSecrets secrets(service);
    const QUuid id = QUuid::createUuid();
    // contains fails here as well, unlike with a locked keyring, where items can still be found.
    for (const auto& call : std::initializer_list<std::function<void()>> {[&] { secrets.get(id); },
             [&] { secrets.set(u"pw"_s, id); }, [&] { secrets.remove(id); }, [&] { secrets.contains(id); }})
        EXPECT_EQ(secretFailureOf(call), SecretStoreError::Kind::unavailable);

    TempDir dir;
    ConnectionStore store(dir.file(u"state.sqlite"_s), std::make_shared<KeychainSecrets>(service));
    EXPECT_EQ(secretFailureOf([&] { store.save(profileWithId(id), u"pw"_s); }), SecretStoreError::Kind::unavailable);
    EXPECT_EQ(store.profiles(), QList<ConnectionProfile>());
    // Without a password to store, saving needs no keyring and succeeds.
    EXPECT_TRUE(store.save(profileWithId(id), std::nullopt));
}

} // namespace
