#include "core/sql/ConnectionStore.h"
#include "ProbedSecrets.h"
#include "core/base/FileName.h"
#include "core/base/SqliteDatabase.h"
#include "core/base/SqliteStatement.h"
#include "core/fs/StateFolder.h"
#include "core/sql/TableHistory.h"
#include "support/PrintQString.h"
#include "support/PrivateStateFolder.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace {

ConnectionProfile profileNamed(const QString& name)
{
    return ConnectionProfile(QUuid::createUuid(), name, DatabaseDriver::postgres, u"db.example"_s, 5433, u"ann"_s,
        u"shop"_s, TLSMode::require);
}

QStringList names(const QList<ConnectionProfile>& profiles)
{
    QStringList names;
    for (const ConnectionProfile& profile : profiles)
        names.append(profile.name);
    return names;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ConnectionStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    const QString database = dir.file(u"state.sqlite"_s);
    std::shared_ptr<ProbedSecrets> secrets = std::make_shared<ProbedSecrets>();
    ConnectionStore store {database, secrets};

    QString positions() const
    {
        return sqliteQuery(database, u"SELECT group_concat(position, ' ') FROM sql_connections"_s);
    }
};

TEST_F(ConnectionStoreTest, ListKeepsTheOrderOfFirstSaving)
{
    ConnectionProfile a = profileNamed(u"a"_s);
    const ConnectionProfile b = profileNamed(u"b"_s), c = profileNamed(u"c"_s);
    ASSERT_TRUE(store.save(a, std::nullopt));
    ASSERT_TRUE(store.save(b, std::nullopt));
    a.name = u"a renamed"_s;
    a.sshTunnel = u"gate"_s;
    ASSERT_TRUE(store.save(a, std::nullopt));
    EXPECT_EQ(store.profiles(), (QList {a, b}));
    EXPECT_EQ(positions(), u"1 2"_s);

    // A removed profile's place is taken by the next one; one saved again goes to the end.
    ASSERT_TRUE(store.remove(b.id));
    ASSERT_TRUE(store.save(c, std::nullopt));
    EXPECT_EQ(positions(), u"1 2"_s);
    ASSERT_TRUE(store.remove(a.id));
    ASSERT_TRUE(store.save(a, std::nullopt));
    EXPECT_EQ(names(ConnectionStore(database, secrets).profiles()), (QStringList {u"c"_s, u"a renamed"_s}));
}

TEST_F(ConnectionStoreTest, EqualPlacesKeepRowOrderAndBrokenRowsHideNothing)
{
    const ConnectionProfile first = profileNamed(u"first"_s), second = profileNamed(u"second"_s);
    QJsonObject wrongType = first.toJson();
    wrongType.insert(u"port"_s, u"5433"_s);
    const QList<QByteArray> rows {second.toJsonText(), "{", "[]", "\"text\"", "{\"id\": \"not a uuid\"}", "\xff\xfe{",
        QJsonDocument(wrongType).toJson(), first.toJsonText()};
    {
        SqliteDatabase db = SqliteDatabase::open(database);
        for (qsizetype row = 0; row < rows.size(); ++row) {
            SqliteStatement insert(db.handle(), "INSERT INTO sql_connections (id, position, profile) VALUES (?, 7, ?)");
            insert.bind(1, QByteArray::number(row));
            insert.bind(2, rows[row]);
            insert.step();
        }
    }
    EXPECT_EQ(store.profiles(), (QList {second, first}));
    // The broken rows stay for a later version to read; a new profile still goes after them.
    const ConnectionProfile third = profileNamed(u"third"_s);
    ASSERT_TRUE(store.save(third, std::nullopt));
    EXPECT_EQ(store.profiles(), (QList {second, first, third}));
    EXPECT_EQ(sqliteQuery(database, u"SELECT count(*) FROM sql_connections"_s), u"9"_s);
}

TEST_F(ConnectionStoreTest, PasswordsGoToTheSecretStoreAndNeverToTheFile)
{
    const ConnectionProfile profile = profileNamed(u"p"_s);
    ASSERT_TRUE(store.save(profile, u"hunter2-secret"_s));
    EXPECT_EQ(secrets->kept.get(profile.id), u"hunter2-secret"_s);
    EXPECT_FALSE(contents(database).contains("hunter2-secret"));
    EXPECT_FALSE(sqliteQuery(database, u"SELECT profile FROM sql_connections"_s).contains(u"hunter2"_s));

    // None keeps the stored password, whatever the cache holds.
    ASSERT_TRUE(store.save(profile, std::nullopt));
    EXPECT_EQ(secrets->kept.get(profile.id), u"hunter2-secret"_s);
    EXPECT_EQ(store.password(profile.id), u"hunter2-secret"_s);
    EXPECT_EQ(secrets->asked, 0);

    // The empty text removes it, and then the store knows without asking.
    ASSERT_TRUE(store.save(profile, u""_s));
    EXPECT_EQ(secrets->kept.get(profile.id), std::nullopt);
    EXPECT_FALSE(store.hasPassword(profile.id));
    EXPECT_EQ(store.password(profile.id), std::nullopt);
    EXPECT_EQ(secrets->asked, 0);
}

TEST_F(ConnectionStoreTest, TheCacheKeepsOnlyAnswersTheSecretStoreGave)
{
    const QUuid none = QUuid::createUuid(), failed = QUuid::createUuid(), unread = QUuid::createUuid();

    // A definite "none" is asked once per run, even when a password arrives behind the store's back.
    EXPECT_EQ(store.password(none), std::nullopt);
    secrets->kept.set(u"late"_s, none);
    EXPECT_EQ(store.password(none), std::nullopt);
    EXPECT_EQ(secrets->asked, 1);

    // A failure is no answer: it reaches the caller and is asked again next time.
    secrets->kept.set(u"pw"_s, failed);
    secrets->failing = SecretStoreError::Kind::locked;
    EXPECT_THROW(store.password(failed), SecretStoreError);
    EXPECT_THROW(store.hasPassword(failed), SecretStoreError);
    secrets->failing.reset();
    EXPECT_EQ(store.password(failed), u"pw"_s);
    EXPECT_TRUE(store.hasPassword(failed));
    EXPECT_EQ(secrets->asked, 4);

    // Whether one is stored is asked each time until the password was read.
    secrets->kept.set(u"pw"_s, unread);
    EXPECT_TRUE(store.hasPassword(unread));
    EXPECT_TRUE(store.hasPassword(unread));
    EXPECT_EQ(secrets->asked, 6);
}

// A password that could not be stored or removed stops the save or removal
// before any row changes, and the cache keeps what it knew.
TEST_F(ConnectionStoreTest, ASecretStoreFailureWritesNothing)
{
    ConnectionProfile kept = profileNamed(u"kept"_s);
    ASSERT_TRUE(store.save(kept, u"old"_s));
    secrets->failing = SecretStoreError::Kind::unavailable;
    const ConnectionProfile fresh = profileNamed(u"fresh"_s);
    kept.name = u"renamed"_s;
    EXPECT_THROW(store.save(fresh, u"pw"_s), SecretStoreError);
    EXPECT_THROW(store.save(kept, u""_s), SecretStoreError);
    EXPECT_THROW(store.remove(kept.id), SecretStoreError);
    EXPECT_EQ(names(store.profiles()), QStringList {u"kept"_s});
    EXPECT_EQ(store.password(kept.id), u"old"_s);
    secrets->failing.reset();
    EXPECT_EQ(store.password(fresh.id), std::nullopt);
    EXPECT_EQ(secrets->asked, 1);
}

TEST_F(ConnectionStoreTest, RemovingAProfileForgetsItsTableHistory)
{
    const ConnectionProfile gone = profileNamed(u"gone"_s), stays = profileNamed(u"stays"_s);
    // Without the history's table there is nothing to forget.
    ASSERT_TRUE(store.save(gone, std::nullopt));
    ASSERT_TRUE(store.remove(gone.id));

    ASSERT_TRUE(store.save(gone, std::nullopt));
    ASSERT_TRUE(store.save(stays, std::nullopt));
    TableHistory history(database);
    const QStringList keys {TableHistory::key(gone.id, {u"shop"_s, std::nullopt, u"orders"_s}),
        TableHistory::key(gone.id, {u"crm"_s, u"dbo"_s, u"people"_s}),
        TableHistory::key(stays.id, {u"shop"_s, std::nullopt, u"orders"_s})};
    for (const QString& key : keys)
        ASSERT_TRUE(history.add({u"SELECT 1"_s}, key));
    ASSERT_TRUE(store.remove(gone.id));
    EXPECT_EQ(history.recent(keys[0], 10), QStringList());
    EXPECT_EQ(history.recent(keys[1], 10), QStringList());
    EXPECT_EQ(history.recent(keys[2], 10), QStringList {u"SELECT 1"_s});
    EXPECT_EQ(names(store.profiles()), QStringList {u"stays"_s});
}

// Another process writing the file is waited for a while: a save lands when it
// lets go in time, and says so when it does not.
TEST_F(ConnectionStoreTest, ASaveWaitsForAnotherWriter)
{
    const ConnectionProfile early = profileNamed(u"early"_s), late = profileNamed(u"late"_s);
    {
        ExclusiveLock writer(database, 1s);
        ASSERT_TRUE(writer.held());
        EXPECT_TRUE(store.save(early, std::nullopt));
    }
    {
        ExclusiveLock writer(database, 3s);
        ASSERT_TRUE(writer.held());
        EXPECT_FALSE(store.save(late, std::nullopt));
    }
    EXPECT_EQ(names(store.profiles()), QStringList {u"early"_s});
}

// A removal whose COMMIT readers hold up takes back its deletions, the table
// history's with them.
TEST_F(ConnectionStoreTest, ARemovalThatCannotCommitKeepsEverything)
{
    const ConnectionProfile profile = profileNamed(u"p"_s);
    ASSERT_TRUE(store.save(profile, std::nullopt));
    TableHistory history(database);
    const QString key = TableHistory::key(profile.id, {u"shop"_s, std::nullopt, u"orders"_s});
    ASSERT_TRUE(history.add({u"SELECT 1"_s}, key));
    {
        ReadLock reader(database);
        ASSERT_TRUE(reader.held());
        EXPECT_FALSE(store.remove(profile.id));
    }
    EXPECT_EQ(store.profiles(), QList {profile});
    EXPECT_EQ(history.recent(key, 10), QStringList {u"SELECT 1"_s});
}

// A state file that is damaged, a folder, or in a folder that does not exist
// gives empty stores that write nothing and leave the file as it was, while
// passwords still reach the secret store.
TEST(ConnectionStoreBadFiles, LeaveTheStoresEmptyAndTheFileAlone)
{
    TempDir dir;
    QByteArray garbage = QByteArray("SQLite format 3", 16) + QByteArray(84, '\x7f');
    garbage += QByteArray(4096, '\xa5');
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"damaged", dir.write(u"damaged.sqlite"_s, garbage)},
        {"not a database", dir.write(u"text.sqlite"_s, "not a database, just some text\n")},
        {"a folder", dir.mkdir(u"folder.sqlite"_s)},
        {"no folder", dir.file(u"missing/state.sqlite"_s)},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        const QByteArray before = contents(bad.path);
        const auto secrets = std::make_shared<ProbedSecrets>();
        ConnectionStore store(bad.path, secrets);
        TableHistory history(bad.path);
        const ConnectionProfile profile = profileNamed(u"p"_s);
        EXPECT_FALSE(store.save(profile, u"pw"_s));
        EXPECT_EQ(secrets->kept.get(profile.id), u"pw"_s);
        EXPECT_EQ(store.profiles(), QList<ConnectionProfile>());
        EXPECT_FALSE(store.remove(profile.id));
        const QString key = TableHistory::key(profile.id, {});
        EXPECT_FALSE(history.add({u"SELECT 1"_s}, key));
        history.remove(u"SELECT 1"_s, key);
        EXPECT_EQ(history.recent(key, 10), QStringList());
        EXPECT_EQ(contents(bad.path), before);
    }
}

// A state file its user may only read still lists its profiles; saves and
// removals say they wrote nothing, and the file stays as it was.
TEST(ConnectionStoreReadOnly, ListsButWritesNothing)
{
    TempDir dir;
    const QString folder = dir.mkdir(u"state"_s), path = folder + u"/state.sqlite"_s;
    const ConnectionProfile kept = profileNamed(u"kept"_s);
    ASSERT_TRUE(ConnectionStore(path, std::make_shared<MemorySecrets>()).save(kept, std::nullopt));
    const QByteArray before = contents(path);
    ASSERT_EQ(::chmod(FileName::encode(path).constData(), 0444), 0);
    ASSERT_EQ(::chmod(dir.bytes().constData(), 0755), 0);
    ASSERT_EQ(::chmod(FileName::encode(folder).constData(), 0755), 0);
    const int wrote = runUnprivileged([&] {
        ConnectionStore store(path, std::make_shared<MemorySecrets>());
        TableHistory history(path);
        const bool listed = store.profiles() == QList {kept};
        const bool refused = !store.save(profileNamed(u"new"_s), std::nullopt) && !store.remove(kept.id)
            && !history.add({u"SELECT 1"_s}, TableHistory::key(kept.id, {}));
        return listed && refused ? 0 : 1;
    });
    EXPECT_EQ(wrote, 0);
    EXPECT_EQ(contents(path), before);
}

// The program's stores use the state folder, which a test program has of its own.
TEST(ConnectionStoreShared, LivesInTheStateFolder)
{
    const ConnectionProfile profile = profileNamed(u"shared"_s);
    ASSERT_TRUE(ConnectionStore::shared().save(profile, std::nullopt));
    const QString key = TableHistory::key(profile.id, {});
    ASSERT_TRUE(TableHistory::shared().add({u"SELECT 1"_s}, key));
    const QString path = StateFolder::database();
    EXPECT_TRUE(path.startsWith(QString::fromUtf8(qgetenv("QUON_STATE_DIR"))));
    // By id: the shared store, and so its earlier profiles, outlive the test in a repeated run.
    const QList<ConnectionProfile> stored = ConnectionStore(path, std::make_shared<MemorySecrets>()).profiles();
    EXPECT_EQ(std::ranges::count(stored, profile.id, &ConnectionProfile::id), 1);
    EXPECT_EQ(TableHistory(path).recent(key, 1), QStringList {u"SELECT 1"_s});
}

} // namespace
