/*
 * Runs SQL texts through SQLiteConnection and checks the results, errors and side effects on real
 * database files. A text may hold several statements; execute gives a future with one SQLResult
 * for each, or with an SQLError when one of them fails. The small builders at the top make
 * expected results that are compared as a whole. The contents of a file are also checked through
 * sqliteQuery, apart from the results that execute reports. The later tests cover what happens
 * around a statement: cancelling, closing, locks, file permissions and very large inputs.
 */
#include "core/sql/SQLiteConnection.h"
#include "core/base/FileName.h"
#include "core/sql/SQLConnector.h"
#include "core/sql/SQLError.h"
#include "support/Eventually.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The count is known after the last row, and the recursion has none, so this statement never
// yields a row and runs until something interrupts it.
const QString endlessCount
    = u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT count(*) FROM c"_s;

// The type is the column's declared one; it stays empty for an expression or for a column declared
// without a type.
SQLColumn column(const QString& name, const QString& type = {})
{
    return {name, type};
}

SQLResult rowSet(QList<SQLColumn> columns, QList<QList<SQLValue>> rows, bool truncated = false)
{
    SQLResult result;
    result.columns = std::move(columns);
    result.rows = std::move(rows);
    result.truncated = truncated;
    return result;
}

// An empty optional stands for a statement that has no count to report, such as BEGIN or COMMIT.
// Zero is a real count, as for a CREATE TABLE.
SQLResult changed(std::optional<qint64> rows)
{
    SQLResult result;
    result.affectedRows = rows;
    return result;
}

SQLError errorOf(SQLiteConnection& connection, const QString& sql)
{
    return quon::test::failureOf<SQLError>(connection.execute(sql));
}

} // namespace

TEST(SQLiteConnection, GivesOneResultPerStatementByStorageClass)
{
    TempDir dir;
    // The values probe what is easily confused: an empty blob and NULL, an empty text and NULL, a
    // text with a NUL inside, and a NUMERIC column that holds an integer, a text and a real in
    // turn.
    const QString path = makeDatabase(dir, u"shop.db"_s,
        u"CREATE TABLE t(id INTEGER PRIMARY KEY, n NUMERIC, b BLOB, s TEXT);"
        "INSERT INTO t VALUES (1, 7, x'', NULL), (2, 'x', NULL, 'a' || char(0) || 'b'), (3, 2.5, x'00ff', '');"_s);
    SQLiteConnection connection(path, true);
    const auto integer = SQLValue::integer;
    struct Case {
        const char* name;
        QString sql;
        QList<SQLResult> results;
    };
    // The UPDATE sets s to itself and still counts 3, since SQLite counts the rows it updates, not
    // the values that differ. The expression id + 0 has no declared type. The last case deletes
    // the row that it inserted.
    const QList<Case> cases {
        {"empty text", u""_s, {}},
        {"only blanks and comments", u"  -- note\n /* more */ ;"_s, {}},
        {"two selects in order", u"SELECT 1 AS a; SELECT 2 AS b"_s,
            {rowSet({column(u"a"_s)}, {{integer(1)}}), rowSet({column(u"b"_s)}, {{integer(2)}})}},
        {"nothing matches", u"SELECT id FROM t WHERE id > 9"_s, {rowSet({column(u"id"_s, u"INTEGER"_s)}, {})}},
        {"storage class over declared type", u"SELECT n, b, s, id + 0 AS e FROM t ORDER BY id"_s,
            {rowSet(
                {column(u"n"_s, u"NUMERIC"_s), column(u"b"_s, u"BLOB"_s), column(u"s"_s, u"TEXT"_s), column(u"e"_s)},
                {{integer(7), SQLValue::bytes({}), SQLValue(), integer(1)},
                    {SQLValue::text(u"x"_s), SQLValue(), SQLValue::text(QString(u"a\0b"_s)), integer(2)},
                    {SQLValue::real(2.5), SQLValue::bytes(QByteArray("\x00\xff", 2)), SQLValue::text({}),
                        integer(3)}})}},
        {"transaction control changes nothing", u"BEGIN; UPDATE t SET s = s; COMMIT"_s,
            {changed(std::nullopt), changed(3), changed(std::nullopt)}},
        // A CREATE changes no row: an earlier INSERT's count is not its own.
        {"DDL after a write",
            u"INSERT INTO t(id) VALUES (4); CREATE TABLE u(v); DROP TABLE u; DELETE FROM t WHERE id = 4"_s,
            {changed(1), changed(0), changed(0), changed(1)}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Compares complete results, so a wrong column type or row count fails here just like a
        // wrong value.
        EXPECT_EQ(connection.execute(each.sql).result(), each.results);
    }
}

TEST(SQLiteConnection, KeepsAtMostTheRowLimit)
{
    TempDir dir;
    SQLiteConnection connection(
        makeDatabase(dir, u"five.db"_s, u"CREATE TABLE t(v); INSERT INTO t VALUES (1), (2), (3), (4), (5);"_s), true);
    struct Case {
        const char* sql;
        int limit;
        qsizetype rows;
        bool truncated;
    };
    // Exactly two rows under a limit of 2 are not truncated, so the flag depends on whether a
    // further row exists, not on the limit being reached. A limit of 0 keeps nothing and still
    // tells an empty result from a dropped one.
    for (const Case& each : {Case {"SELECT v FROM t", 2, 2, true}, Case {"SELECT v FROM t LIMIT 2", 2, 2, false},
             Case {"SELECT v FROM t", 0, 0, true}, Case {"SELECT v FROM t WHERE 0", 0, 0, false}}) {
        SCOPED_TRACE(std::string(each.sql) + " limit " + std::to_string(each.limit));
        const QList<SQLResult> results = connection.execute(QString::fromUtf8(each.sql), each.limit).result();
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results[0].rows.size(), each.rows);
        EXPECT_EQ(results[0].truncated, each.truncated);
    }
    // Dropped rows were stepped through: the statement ran to its end.
    EXPECT_EQ(connection.execute(u"UPDATE t SET v = v + 10 RETURNING v"_s, 1).result()[0].truncated, true);
    // The values 1 to 5 sum to 15, and ten more on each of five rows gives 65. One returned row
    // was kept, but all five updates were made.
    EXPECT_EQ(sqliteQuery(connection.path(), u"SELECT sum(v) FROM t"_s), u"65"_s);
}

TEST(SQLiteConnection, AFailingStatementEndsTheTextAndKeepsWhatRanBefore)
{
    TempDir dir;
    SQLiteConnection connection(makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s), true);
    // The misspelt statement is found when its turn comes, not before the text starts: the first
    // INSERT has run by then, and the third never does.
    const SQLError error
        = errorOf(connection, u"INSERT INTO t VALUES (1); INSRT INTO t VALUES (2); INSERT INTO t VALUES (3)"_s);
    EXPECT_EQ(error.kind(), SQLError::Kind::server);
    EXPECT_EQ(error.message(), u"near \"INSRT\": syntax error"_s);
    // 1 is SQLITE_ERROR, SQLite's general code, passed on as text.
    EXPECT_EQ(error.code(), u"1"_s);
    // The 1 was committed on its own. A text is not wrapped in a transaction, so a failure does
    // not undo earlier statements.
    EXPECT_EQ(sqliteQuery(connection.path(), u"SELECT group_concat(v) FROM t"_s), u"1"_s);
    // The connection stays usable.
    EXPECT_EQ(connection.execute(u"SELECT count(*) FROM t"_s).result()[0].rows,
        (QList<QList<SQLValue>> {{SQLValue::integer(1)}}));
}

// SQLite's parser stops at a NUL: the statements after it must not vanish silently.
TEST(SQLiteConnection, ANulInTheTextIsAnError)
{
    TempDir dir;
    SQLiteConnection connection(makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s), true);
    // The string literal keeps its full length, so the NUL and the second INSERT do reach execute.
    const SQLError error = errorOf(connection, u"INSERT INTO t VALUES (1);\0INSERT INTO t VALUES (2)"_s);
    EXPECT_EQ(error.kind(), SQLError::Kind::server);
    EXPECT_TRUE(error.message().contains(u"NUL"_s)) << error.message().toStdString();
    // The statement before the NUL still ran, as with any other failure in the middle of a text.
    EXPECT_EQ(sqliteQuery(connection.path(), u"SELECT group_concat(v) FROM t"_s), u"1"_s);
}

TEST(SQLiteConnection, HoldsOneDatabaseNamedMain)
{
    TempDir dir;
    SQLiteConnection connection(makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s), true);
    // waitForFinished rethrows an exception held by the future, so a refusal of this name would
    // fail the test here.
    connection.use(u"main"_s).waitForFinished();
    // The comparison is exact, although SQLite itself ignores case in schema names. SQLite also
    // knows a schema called temp, but it is not offered as a database.
    for (const QString& other : {u"Main"_s, u"temp"_s}) {
        const SQLError error = quon::test::failureOf<SQLError>(connection.use(other));
        EXPECT_EQ(error.kind(), SQLError::Kind::unsupported);
        EXPECT_EQ(error.message(), u"a SQLite file holds one database"_s);
    }
}

TEST(SQLiteConnection, OpensOnlyARegularFileAndNeverMakesOne)
{
    TempDir dir;
    // Opening a FIFO could block until another program opens its other end, so the kind of file
    // must be checked first.
    const QString fifo = dir.file(u"pipe.db"_s);
    ASSERT_EQ(::mkfifo(FileName::encode(fifo).constData(), 0644), 0);
    const QString made = makeDatabase(dir, u"real.db"_s, u"CREATE TABLE t(v);"_s);
    const QString link = dir.file(u"link.db"_s);
    ASSERT_TRUE(QFile::link(made, link));
    // If the path were read as a URI, the part after the question mark would become a parameter
    // and the file name would end before it. The byte ff checks that the name survives as raw
    // bytes.
    const QByteArray oddBytes = dir.bytes() + "/odd\xff?mode=memory.db";
    // A hard link gives the database a second name and leaves the first in place, which the
    // symbolic link and the connector below still need.
    ASSERT_EQ(::link(FileName::encode(made).constData(), oddBytes.constData()), 0);
    const QString odd = FileName::decode(oddBytes);
    struct Case {
        const char* name;
        QString path;
        QString failure; // empty: it opens
    };
    for (const Case& each : {Case {"empty path", u""_s, u"no such file: "_s},
             Case {"missing", dir.file(u"missing.db"_s), u"no such file: "_s + dir.file(u"missing.db"_s)},
             Case {"folder", dir.mkdir(u"folder.db"_s), u"not a regular file: "_s + dir.file(u"folder.db"_s)},
             Case {"fifo", fifo, u"not a regular file: "_s + fifo}, Case {"link to a database", link, {}},
             Case {"name with a stray byte and URI signs", odd, {}}}) {
        SCOPED_TRACE(each.name);
        try {
            SQLiteConnection connection(each.path, true);
            // Reached when the constructor did not throw, so a case that expects a failure is
            // caught here. A case that should open but throws fails in the handler, where its
            // expected message is empty.
            EXPECT_TRUE(each.failure.isEmpty());
            // A new or in-memory database would have no table t, so this query shows that the
            // intended file was opened.
            EXPECT_EQ(connection.execute(u"SELECT count(*) FROM t"_s).result()[0].rows.size(), 1);
        } catch (const SQLError& error) {
            EXPECT_EQ(error.kind(), SQLError::Kind::connection);
            EXPECT_EQ(error.message(), each.failure);
        }
    }
    EXPECT_FALSE(QFile::exists(dir.file(u"missing.db"_s)));
    // The connector opens the request's file read-write.
    const ConnectRequest request(u""_s, 0, u""_s, u""_s, made, TLSMode::disable, 1);
    const std::shared_ptr<SQLConnection> connected = SQLConnector::connect(DatabaseDriver::sqlite, request).result();
    EXPECT_EQ(connected->driver(), DatabaseDriver::sqlite);
    // Write access shows when a row is really inserted; opening alone would not prove it.
    EXPECT_EQ(connected->execute(u"INSERT INTO t VALUES (1)"_s).result()[0].affectedRows, 1);
}

TEST(SQLiteConnection, CancelStopsTheRunningStatementOnly)
{
    TempDir dir;
    SQLiteConnection connection(makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s), true);
    connection.cancel(); // with nothing running: no lasting effect
    EXPECT_EQ(connection.execute(u"SELECT 1"_s).result().size(), 1);
    // The future is returned while the statement is still running, which lets this thread cancel
    // it.
    QFuture<QList<SQLResult>> endless = connection.execute(endlessCount);
    // An interrupt before the statement starts is lost, so it is repeated until one lands.
    EXPECT_TRUE(eventually([&] {
        connection.cancel();
        return endless.isFinished();
    }));
    // A cancelled statement has its own kind, so callers can tell it from an error in the SQL.
    EXPECT_EQ(quon::test::failureOf<SQLError>(endless).kind(), SQLError::Kind::cancelled);
    // None of the repeated cancels may carry over to the next statement.
    EXPECT_EQ(connection.execute(u"SELECT 1"_s).result().size(), 1);
}

// A close at the program's end must not wait on a statement that never ends:
// it stops the text, whether the text had begun stepping or not.
TEST(SQLiteConnection, CloseEndsTheRunningText)
{
    TempDir dir;
    const QString path = makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s);
    SQLiteConnection connection(path, true);
    // The CREATE commits by itself before the endless part begins, so its table can be seen from
    // outside as a sign of how far the text has come.
    QFuture<QList<SQLResult>> endless = connection.execute(u"CREATE TABLE started(v); "_s + endlessCount);
    // Once the first statement is seen, the text holds the connection.
    ASSERT_TRUE(eventually([&] { return sqliteQuery(path, u"SELECT count(*) FROM started"_s) == u"0"_s; }));
    QFuture<void> closing = connection.close();
    // The statement would never end by itself, so close can finish only by interrupting it.
    ASSERT_TRUE(eventually([&] { return closing.isFinished(); }));
    EXPECT_EQ(quon::test::failureOf<SQLError>(endless).kind(), SQLError::Kind::cancelled);
    // A text after the close never runs.
    QFuture<QList<SQLResult>> late = connection.execute(endlessCount);
    // The late text fails at once with a connection error; its future must not stay unfinished,
    // since nothing would ever complete it.
    EXPECT_EQ(quon::test::failureOf<SQLError>(late), SQLError::connection(u"closed"_s));
    connection.cancel(); // on a closed connection: nothing
    // Closing again must finish too, so an owner need not remember whether it has already closed.
    connection.close().waitForFinished();
}

TEST(SQLiteConnection, WaitsForAnotherProgramsLockThenFails)
{
    TempDir dir;
    const QString path = makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v); INSERT INTO t VALUES (1);"_s);
    // Opened before the lock is taken, so the SELECT is what runs into it.
    SQLiteConnection connection(path, true);
    {
        // The block limits the lock's life: the last query of the test expects the file to be free
        // again.
        ExclusiveLock lock(path);
        ASSERT_TRUE(lock.held());
        // Even a read fails, because SQLite's exclusive lock shuts out readers as well as writers
        // with a rollback journal.
        const SQLError error = errorOf(connection, u"SELECT v FROM t"_s);
        EXPECT_EQ(error.kind(), SQLError::Kind::server);
        // 5 is SQLITE_BUSY. The lock is reported as a server error, since the connection itself
        // stays usable.
        EXPECT_EQ(error.code(), u"5"_s);
        EXPECT_EQ(error.message(), u"database is locked"_s);
    }
    EXPECT_EQ(connection.execute(u"SELECT v FROM t"_s).result()[0].rows.size(), 1);
}

// Root reads and writes anything; a stranger's read-only file only reads.
TEST(SQLiteConnection, AReadOnlyFileReadsButRefusesWrites)
{
    TempDir dir;
    const QString path = makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v); INSERT INTO t VALUES (1);"_s);
    // The folder stays open to other users so that the file can be reached, while the file gives
    // them nothing but read permission.
    ASSERT_EQ(shell(u"chmod 0755 %1 && chmod 0444 %2"_s.arg(shellQuote(dir.path()), shellQuote(path))).status, 0);
    // The work hands back a number because it runs in a child process. 0 means the write was
    // refused as expected, 1 that reading failed, 2 that the write went through, and 3 that the
    // error was a different one.
    const int status = runUnprivileged([&] {
        // On this thread: a forked child has none of the pool's threads.
        SQLiteConnection connection(path, true);
        // value(0) gives a default result when the list is empty, so a missing result ends as
        // status 1 and not as a crash in the child.
        if (connection.run(u"SELECT v FROM t"_s, 10).value(0).rows.size() != 1)
            return 1;
        try {
            connection.run(u"INSERT INTO t VALUES (2)"_s, 10);
            return 2;
        } catch (const SQLError& error) {
            // 8 is SQLITE_READONLY. The file opens without an error, and the refusal comes with
            // the first write.
            return error.kind() == SQLError::Kind::server && error.code() == u"8"_s ? 0 : 3;
        }
    });
    EXPECT_EQ(status, 0);
    // Read again by the parent: the refused INSERT left the one original row.
    EXPECT_EQ(sqliteQuery(path, u"SELECT count(*) FROM t"_s), u"1"_s);
}

// Hostile input ends with an answer, in bounded memory.
TEST(SQLiteConnection, FloodsEndWithAnAnswer)
{
    TempDir dir;
    SQLiteConnection connection(makeDatabase(dir, u"t.db"_s, u"CREATE TABLE t(v);"_s), true);
    QString many;
    // Gives 100,000 statements in a text of 900,000 characters. Handling that copied the remaining
    // text for each statement would take time that grows with the square of the count.
    for (int statement = 0; statement < 100000; ++statement)
        many += u"SELECT 1;"_s;
    // The row limit holds for each statement separately: all 100,000 results come back, not just
    // the first row of the text.
    EXPECT_EQ(connection.execute(many, 1).result().size(), 100000);
    const SQLResult limited
        = connection
              .execute(
                  u"WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 10000000) SELECT x FROM c"_s,
                  100)
              .result()
              .value(0);
    // Ten million rows are produced and 100 kept, so memory follows the limit and not the size of
    // the query's result.
    EXPECT_EQ(limited.rows.size(), 100);
    EXPECT_TRUE(limited.truncated);
}
