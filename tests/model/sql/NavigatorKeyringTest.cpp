// The password of a saved connection comes from the keyring, which may wait
// for an unlock prompt: the model never asks it on the main thread.
#include "NavigatorFixture.h"
#include "core/base/JsonFields.h"
#include "core/sql/KeychainSecrets.h"
#include "support/Keyring.h"
#include "support/PrintQString.h"

#include <QScopeGuard>
#include <QThread>
#include <atomic>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The real keyring, noting every call and whether it came on the main thread.
class WatchedKeychain final : public SecretStore {
public:
    // Atomic because the calls are counted on the thread that reads the keyring while the test
    // looks at the numbers from the main thread.
    std::atomic<int> calls = 0;
    std::atomic<int> mainThreadCalls = 0;
    std::atomic<int> answers = 0; // reads that came back

    std::optional<QString> get(const QUuid& id) override
    {
        note();
        // The guard runs when get is left, by return or by exception, so a read still waiting for
        // the keyring is not counted.
        const auto counted = qScopeGuard([this] { ++answers; });
        return m_keychain.get(id);
    }
    void set(const QString& password, const QUuid& id) override
    {
        note();
        m_keychain.set(password, id);
    }
    void remove(const QUuid& id) override
    {
        note();
        m_keychain.remove(id);
    }
    bool contains(const QUuid& id) override
    {
        note();
        return m_keychain.contains(id);
    }

private:
    // Called ahead of the keychain itself, so calls already reads 1 while a frozen keyring holds
    // the read up. The tests wait for exactly that moment.
    void note()
    {
        ++calls;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++mainThreadCalls;
    }

    // The same service name as in the fixture's save, otherwise the password stored there would
    // not be found.
    KeychainSecrets m_keychain {QString::fromLatin1(ConnectionStore::keyringService)};
};

// Each test calls save first, while the keyring still answers, and only then freezes or locks it
// and builds its own store over the same file. The keyring is the first member, so it is up before
// the others are made and goes last.
class NavigatorKeyringTest : public ::testing::Test {
protected:
    Keyring keyring;
    TempDir dir;
    FakeServer server;
    QUuid id = QUuid::createUuid();

    // Saved through a store of its own: the model's store has nothing cached.
    void save(const QString& password)
    {
        ConnectionStore saving(dir.file(u"state.sqlite"_s),
            std::make_shared<KeychainSecrets>(QString::fromLatin1(ConnectionStore::keyringService)));
        ASSERT_TRUE(saving.save(ConnectionProfile(id, u"Shop"_s, DatabaseDriver::mariadb, u"127.0.0.1"_s, std::nullopt,
                                    u"ann"_s, {}, TLSMode::prefer),
            password));
    }
};

TEST_F(NavigatorKeyringTest, APasswordBehindAWaitingKeyringIsReadOffTheMainThreadAtTheFirstConnect)
{
    save(u"s3cret ✓"_s);
    auto keychain = std::make_shared<WatchedKeychain>();
    ConnectionStore store(dir.file(u"state.sqlite"_s), keychain);
    SQLModel model(store, server.reach());
    keyring.freeze();

    model.reportSelection(0, {0});
    model.activateSelection();
    // Checked before the event loop has turned: the load shows at once, although the password is
    // not there yet.
    EXPECT_TRUE(model.activity());
    // The event loop turns while the read waits, and nothing connects without it.
    FakeServer::turnUntil([&] { return keychain->calls >= 1; });
    // A connect request carries the password, so none may be made before the read is back.
    EXPECT_TRUE(server.requests().isEmpty());

    keyring.thaw();
    // Waiting for the first statement covers the whole chain after the thaw: the read returns, the
    // connect is made, the query is sent.
    server.statement(1).answer(FakeServer::databases({u"sales"_s}));
    FakeServer::turnUntil([&] { return !model.activity(); });
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().password, u"s3cret ✓"_s);
    EXPECT_TRUE(model.entries().size() == 2 && model.entries().last().name == u"sales"_s);
    EXPECT_EQ(keychain->mainThreadCalls, 0);
}

TEST_F(NavigatorKeyringTest, ClosingTheTabWhileTheKeyringWaitsNeitherWaitsForItNorConnects)
{
    save(u"s3cret"_s);
    auto keychain = std::make_shared<WatchedKeychain>();
    ConnectionStore store(dir.file(u"state.sqlite"_s), keychain);
    SQLModel model(store, server.reach());
    keyring.freeze();
    model.reportSelection(0, {0});
    model.activateSelection();
    FakeServer::turnUntil([&] { return keychain->calls >= 1; });

    // A weak pointer, because a shared one held by the test would keep the session alive and the
    // wait below would never succeed.
    const std::weak_ptr<DatabaseSession> session = model.session(model.profiles().first());
    model.disconnectAll();
    // The keyring is still frozen here, so the session can only expire if nothing that waits for
    // the password owns it.
    FakeServer::turnUntil([&] { return session.expired(); });
    EXPECT_EQ(keychain->answers, 0) << "the session ended before the keyring answered";

    keyring.thaw();
    // Lets the abandoned read finish before checking that even its late answer leads to no
    // connect.
    FakeServer::turnUntil([&] { return keychain->answers == 1; });
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_EQ(keychain->mainThreadCalls, 0);
}

TEST_F(NavigatorKeyringTest, ALockedKeyringGivesTheEmptyPasswordAndTheServerSaysWhy)
{
    save(u"s3cret"_s);
    keyring.lock();
    ConnectionStore store(dir.file(u"state.sqlite"_s), std::make_shared<WatchedKeychain>());
    // The connect must stay open for the test to refuse it. By default the fake server grants each
    // one at once.
    server.holdConnects = true;
    SQLModel model(store, server.reach());

    model.reportSelection(0, {0});
    model.activateSelection();
    server.pendingConnect(1).fail(SQLError::authentication(u"Access denied for user 'ann'"_s));
    FakeServer::turnUntil([&] { return !model.activity(); });
    ASSERT_EQ(server.requests().size(), 1);
    // The locked keyring is no error of its own: the connect goes out with an empty password, and
    // the message shown is the server's.
    EXPECT_EQ(server.requests().first().password, QString());
    EXPECT_EQ(model.errorMessage(), SQLError::authentication(u"Access denied for user 'ann'"_s).description());
}

TEST_F(NavigatorKeyringTest, RemovingAConnectionTakesItsPasswordFromTheKeyringOffTheMainThread)
{
    save(u"s3cret"_s);
    const QString account = JsonFields::uuidText(id);
    // Proves the password is there to begin with, so finding none at the end means it was removed.
    ASSERT_EQ(Keyring::lookup(QString::fromLatin1(ConnectionStore::keyringService), account), "s3cret");
    auto keychain = std::make_shared<WatchedKeychain>();
    ConnectionStore store(dir.file(u"state.sqlite"_s), keychain);
    SQLModel model(store, server.reach());
    model.reportSelection(0, {0});
    model.requestRemoval();
    ASSERT_TRUE(model.pendingRemoval());

    model.confirmRemoval(*model.pendingRemoval());
    EXPECT_FALSE(model.pendingRemoval());
    // The question closes at once, but the profile leaves the list later, so the test has to wait
    // for it.
    FakeServer::turnUntil([&] { return model.profiles().isEmpty(); });
    EXPECT_TRUE(store.profiles().isEmpty());
    EXPECT_EQ(Keyring::lookup(QString::fromLatin1(ConnectionStore::keyringService), account), std::nullopt);
    EXPECT_EQ(keychain->mainThreadCalls, 0);
    EXPECT_FALSE(model.errorMessage());
}

} // namespace
