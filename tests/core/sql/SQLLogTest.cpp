/*
 * Runs SQLLog::record with callables whose futures are already finished, already failed, or
 * finished later on another thread, then checks both the future handed back and the entry given to
 * the sink. The fixture installs a sink that gathers entries under a lock and removes it
 * afterwards. Its tests wait for the returned future before reading the entries, relying on the
 * entry arriving first. The plain tests need no sink: they check the outcome text, the raw texts
 * of the kinds, and a run with no sink set.
 */
#include "core/sql/SQLLog.h"
#include "core/base/Background.h"
#include "core/sql/SQLError.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"

#include <QPromise>
#include <QThread>
#include <gtest/gtest.h>
#include <mutex>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The column is set even when there are no rows. That is what lets rowSet(0) be described as "0
// rows" while change(std::nullopt) is "Done".
SQLResult rowSet(int rows)
{
    SQLResult result;
    result.columns = {{u"n"_s, u"int"_s}};
    for (int i = 0; i < rows; ++i)
        result.rows.append({SQLValue::integer(i)});
    return result;
}

SQLResult change(std::optional<qint64> affected)
{
    SQLResult result;
    result.affectedRows = affected;
    return result;
}

// The promise must be finished before it goes out of scope, because a QPromise destroyed
// unfinished cancels its future. The future shares the state and so outlives the promise.
QFuture<QList<SQLResult>> ready(const QList<SQLResult>& results)
{
    QPromise<QList<SQLResult>> promise;
    promise.start();
    promise.addResult(results);
    promise.finish();
    return promise.future();
}

// The exception is stored with its static type SQLError, so a test can catch it as that type and
// compare it.
QFuture<QList<SQLResult>> failed(const SQLError& error)
{
    return QtFuture::makeExceptionalFuture<QList<SQLResult>>(std::make_exception_ptr(error));
}

// Collects what the log hands its sink, and leaves no sink behind.
class SQLLogRecording : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink holds a pointer to the fixture, so it must be gone before the fixture is. The
        // lock lets it run on another thread than the test's, as it may when a run finishes in the
        // background.
        SQLLog::setSink([this](const SQLLogEntry& entry) {
            const std::lock_guard lock(m_lock);
            m_entries.append(entry);
        });
    }
    void TearDown() override { SQLLog::setSink({}); }

    // Returns a copy made under the lock, so the checks can walk it without holding the lock.
    QList<SQLLogEntry> entries()
    {
        const std::lock_guard lock(m_lock);
        return m_entries;
    }

private:
    std::mutex m_lock;
    QList<SQLLogEntry> m_entries;
};

} // namespace

TEST(SQLLogEntry, DescribesTheLastRowSetElseTheLastChange)
{
    // A row set wins over a change on either side of it. Without one, only the last change counts:
    // change(5) followed by change(std::nullopt) gives "Done", not "5 rows affected".
    const struct {
        QList<SQLResult> results;
        QString outcome;
    } cases[] = {
        {{}, u"Done"_s},
        {{rowSet(1)}, u"1 row"_s},
        {{rowSet(0)}, u"0 rows"_s},
        {{rowSet(1234)}, u"1234 rows"_s},
        {{change(1)}, u"1 row affected"_s},
        {{change(0)}, u"0 rows affected"_s},
        {{change(std::nullopt)}, u"Done"_s},
        {{change(5), rowSet(2)}, u"2 rows"_s},
        {{rowSet(2), change(5)}, u"2 rows"_s},
        {{rowSet(3), rowSet(1), change(std::nullopt)}, u"1 row"_s},
        {{change(5), change(std::nullopt)}, u"Done"_s},
        {{change(std::nullopt), change(7)}, u"7 rows affected"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SQLLogEntry::describe(c.results), c.outcome);
}

TEST(SQLLogEntry, KindsByRawText)
{
    for (SQLLogEntry::Kind kind : SQLLogEntry::allKinds)
        EXPECT_EQ(SQLLogEntry::kindFromRaw(SQLLogEntry::rawValue(kind)), kind);
    EXPECT_EQ(SQLLogEntry::title(SQLLogEntry::Kind::editor), u"SQL"_s);
    EXPECT_EQ(SQLLogEntry::kindFromRaw(u"Browse"_s), std::nullopt);
}

TEST_F(SQLLogRecording, SuccessGivesOneEntryAndTheResults)
{
    const QList<SQLResult> results {change(3), rowSet(1)};
    // Taken before the run starts, so the entry's date cannot be earlier.
    const QDateTime before = QDateTime::currentDateTime();
    QFuture<QList<SQLResult>> run = SQLLog::record(
        SQLLogEntry::Kind::browse, u"Shop"_s, u"main"_s, u"SELECT 1"_s, [&] { return ready(results); });
    EXPECT_EQ(run.result(), results);
    const QList<SQLLogEntry> logged = entries();
    // An assertion rather than an expectation, since first() on an empty list is invalid.
    ASSERT_EQ(logged.size(), 1);
    const SQLLogEntry& entry = logged.first();
    EXPECT_EQ(entry.kind, SQLLogEntry::Kind::browse);
    EXPECT_EQ(entry.connection, u"Shop"_s);
    EXPECT_EQ(entry.database, u"main"_s);
    EXPECT_EQ(entry.sql, u"SELECT 1"_s);
    EXPECT_EQ(entry.outcome, u"1 row"_s);
    EXPECT_EQ(entry.error, std::nullopt);
    EXPECT_GE(entry.date, before);
    EXPECT_GE(entry.duration, 0);
    EXPECT_FALSE(entry.id.isNull());
}

TEST_F(SQLLogRecording, FailureGivesAnEntryAndTheSameError)
{
    const SQLError refused = SQLError::server(u"no such table: t"_s, u"1"_s);
    const SQLError error = failureOf<SQLError>(SQLLog::record(
        SQLLogEntry::Kind::change, u"Shop"_s, std::nullopt, u"DELETE FROM t"_s, [&] { return failed(refused); }));
    EXPECT_EQ(error, refused);
    const QList<SQLLogEntry> logged = entries();
    ASSERT_EQ(logged.size(), 1);
    // A failed run has an error and no outcome; the successful run above has it the other way
    // round. The error text carries the server's code in parentheses after the message.
    EXPECT_EQ(logged.first().outcome, std::nullopt);
    EXPECT_EQ(logged.first().error, u"no such table: t (1)"_s);
    EXPECT_EQ(logged.first().database, std::nullopt);
}

TEST_F(SQLLogRecording, EntryComesBeforeTheResultsAfterTheRunsTime)
{
    QFuture<QList<SQLResult>> run
        = SQLLog::record(SQLLogEntry::Kind::catalog, u"Shop"_s, std::nullopt, u"SELECT 1"_s, [&] {
              // The callable returns its future at once, and the 50 ms pass in the background. A
              // duration of at least 0.05 seconds therefore shows that timing runs until the
              // future finishes, not just until the callable returns.
              return inBackground([&] {
                  QThread::msleep(50);
                  return QList<SQLResult> {rowSet(0)};
              });
          });
    EXPECT_EQ(run.result(), QList<SQLResult> {rowSet(0)});
    // Read straight after result() with no further wait, so an entry logged after the results were
    // delivered could be missed here.
    const QList<SQLLogEntry> logged = entries();
    ASSERT_EQ(logged.size(), 1);
    EXPECT_GE(logged.first().duration, 0.05);
    EXPECT_EQ(logged.first().outcome, u"0 rows"_s);
}

TEST_F(SQLLogRecording, EachEntryHasItsOwnId)
{
    for (int i = 0; i < 2; ++i) {
        // Both runs pass the same arguments, so the id has to tell the entries apart even if their
        // times coincide. Waiting inside the loop makes sure both are logged before they are read.
        SQLLog::record(SQLLogEntry::Kind::editor, u"Shop"_s, std::nullopt, u"SELECT 1"_s, [] {
            return ready({});
        }).waitForFinished();
    }
    const QList<SQLLogEntry> logged = entries();
    ASSERT_EQ(logged.size(), 2);
    EXPECT_NE(logged[0].id, logged[1].id);
    EXPECT_NE(logged[0], logged[1]);
}

TEST(SQLLog, WithoutASinkTheRunPassesThrough)
{
    // Depends on the fixture's TearDown having cleared the sink of earlier tests.
    ASSERT_EQ(SQLLog::sink(), nullptr);
    EXPECT_EQ(SQLLog::record(
                  SQLLogEntry::Kind::browse, u"Shop"_s, std::nullopt, u"SELECT 1"_s, [] { return ready({rowSet(2)}); })
                  .result(),
        QList<SQLResult> {rowSet(2)});
    const SQLError lost = SQLError::connection(u"the server closed the connection"_s);
    EXPECT_EQ(failureOf<SQLError>(SQLLog::record(
                  SQLLogEntry::Kind::browse, u"Shop"_s, std::nullopt, u"SELECT 1"_s, [&] { return failed(lost); })),
        lost);
}
