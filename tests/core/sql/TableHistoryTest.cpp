/*
 * Exercises TableHistory against a real SQLite file in a temporary directory. Each test starts
 * from the fixture's own file, handle and key, adds batches of statements and reads them back
 * newest first. Some tests read again through a second TableHistory on the same path, which shows
 * what reached the file and not just what the first handle reports. The locking tests hold the
 * database through ExclusiveLock or ReadLock while they call add(), and check both its result and
 * what is stored afterwards.
 */
#include "core/sql/TableHistory.h"

#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class TableHistoryTest : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse, so the path is there before the
    // handle takes it, and the handle is gone before dir is.
    TempDir dir;
    const QString database = dir.file(u"state.sqlite"_s);
    TableHistory history {database};
    const QString key = TableHistory::key(QUuid::createUuid(), {u"shop"_s, std::nullopt, u"orders"_s});

    // The highest number comes last, which makes it the newest once the list is added: numbered(3)
    // gives "SELECT 1", "SELECT 2", "SELECT 3".
    QStringList numbered(int count, const QString& stem = u"SELECT "_s) const
    {
        QStringList statements;
        for (int n = 1; n <= count; ++n)
            statements.append(stem + QString::number(n));
        return statements;
    }
};

TEST_F(TableHistoryTest, KeysTellTablesApartAndNoSchemaIsTheEmptyOne)
{
    const QUuid connection = QUuid::createUuid();
    const TableRef table {u"shop"_s, u"public"_s, u"orders"_s};
    const QString base = TableHistory::key(connection, table);
    TableRef otherDatabase = table, otherSchema = table, otherName = table;
    otherDatabase.database = u"shop2"_s;
    otherSchema.schema = u"sales"_s;
    otherName.name = u"order"_s;
    for (const QString& other :
        {TableHistory::key(QUuid::createUuid(), table), TableHistory::key(connection, otherDatabase),
            TableHistory::key(connection, otherSchema), TableHistory::key(connection, otherName)})
        EXPECT_NE(other, base);
    // Parts are separated, so moving a character from one part to the next is another key.
    EXPECT_NE(TableHistory::key(connection, {u"ab"_s, u"c"_s, u"t"_s}),
        TableHistory::key(connection, {u"a"_s, u"bc"_s, u"t"_s}));
    EXPECT_EQ(TableHistory::key(connection, {u"shop"_s, std::nullopt, u"t"_s}),
        TableHistory::key(connection, {u"shop"_s, u""_s, u"t"_s}));
    // keyPrefix takes the connection alone, so the key of a table must begin with the part that
    // its connection's tables share.
    EXPECT_TRUE(base.startsWith(TableHistory::keyPrefix(connection)));
}

TEST_F(TableHistoryTest, RecordsNewestFirstAndARepeatMovesToTheTop)
{
    // The last statement of a batch counts as the newest, so this leaves "SELECT  1", "select 1",
    // "SELECT 2", "SELECT 1". The next call trims its text to "SELECT 1" and lifts that entry from
    // the bottom to the top.
    ASSERT_TRUE(history.add({u"  SELECT 1\n"_s, u"SELECT 2"_s, u"select 1"_s, u"SELECT  1"_s}, key));
    ASSERT_TRUE(history.add({u"\tSELECT 1 "_s}, key));
    // Surrounding blanks make no new entry; letter case and inner spacing do.
    EXPECT_EQ(history.recent(key, 10), (QStringList {u"SELECT 1"_s, u"SELECT  1"_s, u"select 1"_s, u"SELECT 2"_s}));
    EXPECT_EQ(history.recent(key, 2), (QStringList {u"SELECT 1"_s, u"SELECT  1"_s}));
    EXPECT_EQ(history.recent(key, 0), QStringList());
    EXPECT_EQ(history.recent(TableHistory::key(QUuid::createUuid(), {}), 10), QStringList());
    // Asks the table itself: the repeat must not leave a second row that recent() merely hides.
    EXPECT_EQ(sqliteQuery(database, u"SELECT count(*) FROM sql_table_history WHERE sql = 'SELECT 1'"_s), u"1"_s);

    history.remove(u"SELECT  1"_s, key);
    history.remove(u" SELECT 2"_s, key); // not trimmed again: nothing stored under that text
    history.remove(u"SELECT 9"_s, key);
    EXPECT_EQ(TableHistory(database).recent(key, 10), (QStringList {u"SELECT 1"_s, u"select 1"_s, u"SELECT 2"_s}));
}

TEST_F(TableHistoryTest, KeepsTheNewestHundredPerTable)
{
    const QString otherKey = TableHistory::key(QUuid::createUuid(), {u"shop"_s, std::nullopt, u"orders"_s});
    ASSERT_TRUE(history.add({u"SELECT other"_s}, otherKey));
    ASSERT_TRUE(history.add(numbered(30, u"OLD "_s), key));
    // Of one long batch only its last hundred are stored, and they push the older rows out.
    ASSERT_TRUE(history.add(numbered(150), key));
    // The limit is far above a hundred, so the count below comes from what is stored and not from
    // the query. Of 1 to 150 the last hundred are 51 to 150.
    const QStringList recent = history.recent(key, 1000);
    ASSERT_EQ(recent.size(), 100);
    EXPECT_EQ(recent.first(), u"SELECT 150"_s);
    EXPECT_EQ(recent.last(), u"SELECT 51"_s);
    EXPECT_EQ(history.recent(otherKey, 10), QStringList {u"SELECT other"_s});
}

TEST_F(TableHistoryTest, LeavesOutWhatIsBlankTooLongOrMayHoldAPassword)
{
    // The opening part has 8 characters and the closing quote 1, so sqlLimit - 9 fillers give
    // exactly sqlLimit. That length is still accepted; one more character is not.
    const QString longest = u"SELECT '"_s + QString(TableHistory::sqlLimit - 9, u'x') + u"'"_s;
    ASSERT_EQ(longest.size(), TableHistory::sqlLimit);
    const QStringList leftOut {
        u"   \n\t"_s,
        longest + u"-"_s,
        u"ALTER USER 'ann'@'%' IDENTIFIED BY 'hunter2'"_s,
        u"SET PASSWORD FOR ann = 'hunter2'"_s,
        u"create role ann login password 'hunter2'"_s,
        u"CREATE LOGIN ann WITH PassWord = 'hunter2'"_s,
        u"grant all on *.* to ann identified with mysql_native_password"_s,
    };
    // A statement left out is no failure: add() still returns true and records its neighbour.
    // "SELECT 1" repeats in each round and so stays a single entry.
    for (const QString& statement : leftOut) {
        ASSERT_TRUE(history.add({statement, u"SELECT 1"_s}, key));
        EXPECT_EQ(history.recent(key, 10), QStringList {u"SELECT 1"_s}) << statement.left(60).toStdString();
    }
    ASSERT_TRUE(history.add({longest, u"SELECT pass FROM users"_s}, key));
    EXPECT_EQ(history.recent(key, 10), (QStringList {u"SELECT pass FROM users"_s, longest, u"SELECT 1"_s}));
}

// Nothing to record opens no transaction, so a database another process holds
// does not hold up the call.
TEST_F(TableHistoryTest, NothingToRecordLeavesTheDatabaseAlone)
{
    ExclusiveLock holder(database);
    ASSERT_TRUE(holder.held());
    EXPECT_TRUE(history.add({}, key));
    EXPECT_TRUE(history.add({u" "_s, u"\n"_s, u"SET PASSWORD = 'x'"_s}, key));
}

// A COMMIT that readers keep from going through rolls the batch back, and the
// handle is left outside any transaction for the next call.
TEST_F(TableHistoryTest, ARefusedCommitRollsTheBatchBack)
{
    ASSERT_TRUE(history.add({u"SELECT 1"_s}, key));
    {
        ReadLock reader(database);
        ASSERT_TRUE(reader.held());
        // The batch holds a new statement and a repeat, so the rollback has to undo an insert as
        // well as a move to the top.
        EXPECT_FALSE(history.add({u"SELECT 2"_s, u"SELECT 1"_s}, key));
    }
    EXPECT_EQ(history.recent(key, 10), QStringList {u"SELECT 1"_s});
    EXPECT_EQ(TableHistory(database).recent(key, 10), QStringList {u"SELECT 1"_s});
    // Fails if the refused commit had left its transaction open on this handle.
    ASSERT_TRUE(history.add({u"SELECT 3"_s}, key));
    EXPECT_EQ(TableHistory(database).recent(key, 10), (QStringList {u"SELECT 3"_s, u"SELECT 1"_s}));
}

TEST_F(TableHistoryTest, ABatchWaitsForAWriterThatLetsGoInTime)
{
    using namespace std::chrono_literals;
    {
        ExclusiveLock writer(database, 1s);
        ASSERT_TRUE(writer.held());
        EXPECT_TRUE(history.add({u"SELECT 1"_s}, key));
    }
    {
        // With the one-second writer above, this brackets the wait: add() outlasts a lock of 1 s
        // and gives up before one of 3 s ends.
        ExclusiveLock writer(database, 3s);
        ASSERT_TRUE(writer.held());
        EXPECT_FALSE(history.add({u"SELECT 2"_s}, key));
    }
    EXPECT_EQ(history.recent(key, 10), QStringList {u"SELECT 1"_s});
}

} // namespace
