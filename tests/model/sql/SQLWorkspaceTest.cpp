// The workspace's content tab over real SQLite files and over a scripted
// server whose statements wait until the test answers them: pages, counts,
// sort, filters, stops, and the old table's rows never shown under a new one.
#include "model/sql/SQLWorkspace.h"
#include "NavigatorFixture.h"
#include "core/sql/DatabaseSession.h"
#include "core/sql/SQLError.h"
#include "model/settings/UserDefaults.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"

#include <cmath>
#include <limits>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// 450 rows keyed "id", names "item 1" … "item 450".
const QString itemsSQL = u"CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT);"
                         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 450) "
                         "INSERT INTO items SELECT i, 'item ' || i FROM n;"
                         "CREATE TABLE empty(id INTEGER PRIMARY KEY);"_s;

TableInfo tableNamed(const QString& name, const QString& database = u"main"_s)
{
    TableInfo table;
    table.ref = TableRef {database, std::nullopt, name};
    return table;
}

// The ids are consecutive, so a test can tell by the first one which page or table the rows came
// from. The truncated flag marks a result that the driver cut short.
SQLResult idRows(qint64 from, qint64 count, bool truncated = false)
{
    QList<QList<SQLValue>> rows;
    for (qint64 id = from; id < from + count; ++id)
        rows.append({SQLValue::integer(id)});
    return SQLResult {{SQLColumn {u"id"_s, u"int"_s}}, rows, std::nullopt, truncated, {}};
}

// One row with one integer, the shape a count query returns.
FakeServer::Results counted(qint64 rows)
{
    return {SQLResult {{SQLColumn {u"COUNT(*)"_s, u"bigint"_s}}, {{SQLValue::integer(rows)}}, std::nullopt, false, {}}};
}

// Members are built in the order they stand and destroyed in reverse. The server therefore comes
// before the sessions, and the defaults before the workspace that is constructed from them. The
// directory used in the initialisers belongs to the base class and already exists by then.
class SQLWorkspaceTest : public NavigatorFixture {
protected:
    FakeServer server; // outlives the sessions that reach it
    UserDefaults defaults {dir.file(u"defaults.json"_s)};
    SQLWorkspace workspace {defaults};

    // Every statement still held ends, so that the sessions can close.
    void TearDown() override
    {
        // Statements are numbered from 1. The count is read again on each round, because ending
        // one statement can let the next one be sent.
        for (qsizetype sent = 1; sent <= server.sentCount(); ++sent) {
            const Held<FakeServer::Results> held = server.statement(sent);
            if (!held.future.isFinished())
                held.fail(SQLError::cancelled());
            // Gives the sessions up to 20 turns of the event loop to take in the failure and send
            // what was waiting behind it.
            for (int turn = 0; turn < 20; ++turn)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }

    std::shared_ptr<DatabaseSession> fileSession(const QString& path)
    {
        return std::make_shared<DatabaseSession>(
            ConnectionProfile(
                QUuid::createUuid(), u"notes"_s, DatabaseDriver::sqlite, {}, std::nullopt, {}, path, TLSMode::prefer),
            QString());
    }
    // A MariaDB profile "shop" whose statements wait for the test's answers.
    std::shared_ptr<DatabaseSession> scriptedSession()
    {
        // The fake server's connector is passed as the last argument, which fileSession leaves
        // out.
        return std::make_shared<DatabaseSession>(
            ConnectionProfile(QUuid::createUuid(), u"shop"_s, DatabaseDriver::mariadb, u"127.0.0.1"_s, std::nullopt,
                u"ann"_s, {}, TLSMode::prefer),
            QString(), server.reach().connector);
    }
    std::shared_ptr<DatabaseSession> items = fileSession(makeDatabase(dir, u"items.db"_s, itemsSQL));

    // Waits for the page only; the count may still be running afterwards. Tests whose count fails
    // or is left unanswered have to use this one.
    void settle()
    {
        FakeServer::turnUntil([this] { return !workspace.contentActivity(); });
    }
    // Waits for page and count. It must not be used where no total will come, since its condition
    // would never hold.
    void settleCounted()
    {
        FakeServer::turnUntil([this] { return !workspace.contentActivity() && workspace.total(); });
    }
    // Gives -1 for an empty page and for a value that is no integer. The test data starts its ids
    // at 1, so the two cannot be mixed up with a real row.
    qint64 firstId() const
    {
        return workspace.content().rows.isEmpty() ? -1 : workspace.content().rows.at(0, 0).int64().value_or(-1);
    }
};

TEST_F(SQLWorkspaceTest, PagesThroughATableAndSortsBackToTheFirstPage)
{
    workspace.show(tableNamed(u"items"_s), items);
    // The activity is set by show itself, before any event has been processed.
    ASSERT_TRUE(workspace.contentActivity());
    EXPECT_EQ(workspace.contentActivity()->text, u"Reading items…"_s);
    settleCounted();
    ASSERT_FALSE(workspace.contentError()) << workspace.contentError()->toStdString();
    EXPECT_EQ(workspace.content().rows.size(), 200);
    EXPECT_EQ(workspace.pageDescription(), u"1–200 of 450"_s);
    EXPECT_EQ(workspace.loadedFilter(), u""_s);

    struct Step {
        void (SQLWorkspace::*move)();
        qint64 offset;
        QString pager;
        bool forward;
    };
    // With 200 rows to a page, 450 rows start pages at 0, 200 and 400. The steps build on each
    // other: from 400 nextPage stays put, and from 0 previousPage does.
    const Step steps[] = {
        {&SQLWorkspace::nextPage, 200, u"201–400 of 450"_s, true},
        {&SQLWorkspace::lastPage, 400, u"401–450 of 450"_s, false},
        {&SQLWorkspace::nextPage, 400, u"401–450 of 450"_s, false}, // nothing further
        {&SQLWorkspace::previousPage, 200, u"201–400 of 450"_s, true},
        {&SQLWorkspace::firstPage, 0, u"1–200 of 450"_s, true},
        {&SQLWorkspace::previousPage, 0, u"1–200 of 450"_s, true}, // reads nothing at 0
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.pager.toStdString());
        (workspace.*step.move)();
        settle();
        EXPECT_EQ(workspace.offset(), step.offset);
        EXPECT_EQ(workspace.pageDescription(), step.pager);
        EXPECT_EQ(workspace.canGoForward(), step.forward);
        // The ids run from 1 without gaps, so the first id on a page is its offset plus one.
        EXPECT_EQ(firstId(), step.offset + 1);
    }

    // Leaves the first page, so that the sort's return to offset 0 can be seen.
    workspace.nextPage();
    settle();
    // Sorting by the same column again turns the direction round: up starts at 1, down at 450,
    // then up again.
    for (const auto& [ascending, first] : {std::pair(true, 1), std::pair(false, 450), std::pair(true, 1)}) {
        workspace.sort(u"id"_s);
        EXPECT_EQ(workspace.offset(), 0) << "every sort starts on the first page";
        settle();
        EXPECT_EQ(workspace.orderBy(), u"id"_s);
        EXPECT_EQ(workspace.ascending(), ascending);
        EXPECT_EQ(firstId(), first);
        EXPECT_EQ(workspace.total(), 450) << "sorting keeps the count";
    }
}

TEST_F(SQLWorkspaceTest, FiltersAreOneConditionReadByPageAndCount)
{
    workspace.show(tableNamed(u"items"_s), items);
    settleCounted();
    struct Case {
        QString filter;
        std::optional<qint64> count; // none: the read fails
        qsizetype rows;
    };
    // The condition is wrapped in parentheses, so "id < 3) OR (id > 448" still reads as valid SQL
    // and finds 1, 2, 449 and 450. A lone ")" does not, and two statements are refused; both leave
    // an error and no rows.
    const Case cases[] = {
        {u"id = 1 -- note"_s, 1, 1}, // the comment cannot swallow LIMIT
        {u"id < 3) OR (id > 448"_s, 4, 4},
        {u"   "_s, 450, 200}, // read without WHERE
        {u"id = 7"_s + QString(100000, u' '), 1, 1},
        {u"id > 1000"_s, 0, 0},
        {u")"_s, std::nullopt, 0},
        {u"1=1; DROP TABLE items"_s, std::nullopt, 0},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.filter.left(40).toStdString());
        // Setting the filter only records what was typed; applying it starts the read.
        workspace.setFilter(one.filter);
        workspace.applyFilter();
        EXPECT_EQ(workspace.appliedFilter(), one.filter) << "applied untrimmed";
        EXPECT_EQ(workspace.contentActivity()->text, u"Filtering items: WHERE "_s + one.filter);
        settle();
        EXPECT_EQ(workspace.content().rows.size(), one.rows);
        EXPECT_EQ(bool(workspace.contentError()), !one.count);
        // A page can arrive before its count, so the total is waited for separately, and only when
        // one is expected: after a failed read it would never come.
        if (one.count) {
            FakeServer::turnUntil([this] { return workspace.total().has_value(); });
            EXPECT_EQ(workspace.total(), one.count);
            EXPECT_EQ(workspace.loadedFilter(), one.filter);
        } else {
            EXPECT_FALSE(workspace.loadedFilter());
        }
        // An empty optional does not equal 0, so for the failing filters this expects false: an
        // error is not the same as finding nothing.
        EXPECT_EQ(workspace.foundNothing(), one.count == 0);
    }
    EXPECT_EQ(sqliteQuery(items->profile().database, u"SELECT count(*) FROM items"_s), u"450"_s)
        << "the second statement never ran";
}

TEST_F(SQLWorkspaceTest, AFilterWithASecondStatementIsRefusedBeforeAnythingIsSent)
{
    const std::shared_ptr<DatabaseSession> shop = scriptedSession();
    workspace.show(tableNamed(u"t"_s, u"shop"_s), shop);
    // The page is sent first and its count second, so odd statements here answer pages and even
    // ones counts.
    server.statement(1).answer({idRows(1, 2)});
    server.statement(2).answer(counted(2));
    settleCounted();

    workspace.setFilter(u"id = 1 -- note"_s);
    workspace.applyFilter();
    EXPECT_EQ(server.statement(3).future.isFinished(), false);
    // The newline before the closing parenthesis ends the "-- note" comment. Without it the
    // parenthesis and LIMIT would be part of the comment. The texts count from 0 and the
    // statements from 1, so text 2 belongs to statement 3.
    EXPECT_EQ(server.texts().at(2), u"SELECT * FROM `shop`.`t` WHERE (id = 1 -- note\n) LIMIT 200 OFFSET 0"_s);
    server.statement(3).answer({idRows(1, 1)});
    server.statement(4).answer(counted(1));
    EXPECT_EQ(server.texts().value(3), u"SELECT COUNT(*) FROM `shop`.`t` WHERE (id = 1 -- note\n)"_s);
    settleCounted();

    workspace.setFilter(u"1=1; DELETE FROM t"_s);
    workspace.applyFilter();
    settle();
    ASSERT_TRUE(workspace.contentError());
    EXPECT_TRUE(workspace.contentError()->contains(u"more than one statement"_s))
        << workspace.contentError()->toStdString();
    // One more turn of the event loop gives a statement sent by mistake the chance to arrive
    // before the count is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(server.sentCount(), 4) << "neither the page nor the count went out";
    EXPECT_FALSE(workspace.total());
}

TEST_F(SQLWorkspaceTest, TheOldTablesRowsNeverShowUnderTheNewOne)
{
    const std::shared_ptr<DatabaseSession> shop = scriptedSession();
    workspace.show(tableNamed(u"a"_s, u"shop"_s), shop);
    server.statement(1).answer({idRows(1, 3)});
    server.statement(2).answer(counted(3));
    settleCounted();
    // Remembered to show that emptying the rows counts as a change of content, even before new
    // rows arrive.
    const int revision = workspace.contentRevision();

    workspace.show(tableNamed(u"b"_s, u"shop"_s), shop);
    EXPECT_TRUE(workspace.content().rows.isEmpty()) << "emptied at once, before b's rows come";
    EXPECT_GT(workspace.contentRevision(), revision);
    EXPECT_FALSE(workspace.total());
    EXPECT_EQ(workspace.title(), u"shop › shop › b"_s);
    // Taken before the stop, so that the page is already at the server and there is something to
    // cancel.
    const Held<FakeServer::Results> pageOfB = server.statement(3);
    workspace.contentActivity()->stop();
    EXPECT_EQ(server.cancels, 1) << "the server is told to stop b's page";
    // The server answers despite the cancel, as it may when the work was done already. These rows
    // must be dropped.
    pageOfB.answer({idRows(1, 3)});
    // Five differs from the three rows of table a, so a total left over from there would be
    // noticed.
    server.statement(4).answer(counted(5));
    FakeServer::turnUntil([this] { return workspace.total().has_value(); });
    EXPECT_TRUE(workspace.content().rows.isEmpty()) << "a stopped page never arrives";
    EXPECT_FALSE(workspace.contentActivity());
    EXPECT_EQ(workspace.total(), 5) << "a stop leaves the count running";
    EXPECT_EQ(workspace.pageDescription(), u"0–0 of 5"_s);
}

TEST_F(SQLWorkspaceTest, AnotherTableCancelsTheRunningPageAndWithdrawsTheWaitingCount)
{
    const std::shared_ptr<DatabaseSession> shop = scriptedSession();
    workspace.show(tableNamed(u"endless"_s, u"shop"_s), shop);
    // Left unanswered, so the first table's page is still running and its count has not been sent
    // when the next table is shown.
    const Held<FakeServer::Results> stuck = server.statement(1);
    workspace.show(tableNamed(u"b"_s, u"shop"_s), shop);
    EXPECT_EQ(server.cancels, 1);
    // The cancelled page ends as a failure. That belongs to the table left behind and must not
    // appear as an error under b.
    stuck.fail(SQLError::cancelled());
    // The ids start at 10, which proves that the rows on show are b's.
    server.statement(2).answer({idRows(10, 2)});
    server.statement(3).answer(counted(2));
    settleCounted();
    EXPECT_EQ(server.texts(),
        QStringList({u"SELECT * FROM `shop`.`endless` LIMIT 200 OFFSET 0"_s,
            u"SELECT * FROM `shop`.`b` LIMIT 200 OFFSET 0"_s, u"SELECT COUNT(*) FROM `shop`.`b`"_s}))
        << "the count of the table left was never sent";
    EXPECT_EQ(firstId(), 10);
    EXPECT_FALSE(workspace.contentError());
}

TEST_F(SQLWorkspaceTest, APageCutShortGoesOnAfterItsLastRow)
{
    workspace.show(tableNamed(u"wide"_s, u"shop"_s), scriptedSession());
    // Only 37 rows come although 200 were asked for, and the flag says there are more. The next
    // page has to start at 37; going on at 200 would skip rows 38 to 200.
    server.statement(1).answer({idRows(1, 37, true)});
    settle();
    EXPECT_TRUE(workspace.canGoForward()) << "more rows than the driver kept";
    workspace.nextPage();
    EXPECT_EQ(workspace.offset(), 37);
    // The count was sent before nextPage was called, so it is statement 2 and the new page is
    // statement 3.
    server.statement(2).answer(counted(1000));
    EXPECT_EQ(server.statement(3).future.isFinished(), false);
    EXPECT_EQ(server.texts().at(2), u"SELECT * FROM `shop`.`wide` LIMIT 200 OFFSET 37"_s);
}

TEST_F(SQLWorkspaceTest, AFailedReadEmptiesTheRowsAndSaysWhy)
{
    workspace.show(tableNamed(u"t"_s, u"shop"_s), scriptedSession());
    server.statement(1).fail(SQLError::server(u"Table 'shop.t' doesn't exist"_s, u"1146"_s));
    // The count fails as well, so the page description has no "of" part.
    server.statement(2).fail(SQLError::server(u"Table 'shop.t' doesn't exist"_s, u"1146"_s));
    settle();
    ASSERT_TRUE(workspace.contentError());
    EXPECT_TRUE(workspace.contentError()->contains(u"doesn't exist"_s));
    EXPECT_FALSE(workspace.loadedFilter());
    EXPECT_FALSE(workspace.foundNothing()) << "an error is not an empty table";
    EXPECT_EQ(workspace.pageDescription(), u"0–0"_s);
}

TEST_F(SQLWorkspaceTest, FiltersAreRememberedPerTable)
{
    workspace.show(tableNamed(u"items"_s), items);
    workspace.setFilter(u"id < 5"_s);
    workspace.applyFilter();
    // Typed but not applied. Both texts are kept for the table, and on return the rows follow the
    // applied one: "id < 5" gives four rows.
    workspace.setFilter(u"id < 9 typed"_s);
    settle();
    workspace.show(tableNamed(u"empty"_s), items);
    EXPECT_EQ(workspace.filter(), u""_s);
    settle();
    EXPECT_TRUE(workspace.foundNothing());

    workspace.show(tableNamed(u"items"_s), items);
    EXPECT_EQ(workspace.filter(), u"id < 9 typed"_s);
    EXPECT_EQ(workspace.appliedFilter(), u"id < 5"_s);
    settle();
    EXPECT_EQ(workspace.content().rows.size(), 4);

    // Applies an empty filter and then leaves the table, so nothing must come back for it on the
    // next show.
    workspace.setFilter({});
    workspace.applyFilter();
    workspace.showContext(items, u"main"_s);
    workspace.show(tableNamed(u"items"_s), items);
    EXPECT_EQ(workspace.appliedFilter(), u""_s) << "cleared on leaving: forgotten";
}

TEST_F(SQLWorkspaceTest, TitleAndContextFollowTheNavigator)
{
    EXPECT_EQ(workspace.title(), u"No connection"_s);
    workspace.show(tableNamed(u"items"_s), nullptr);
    EXPECT_FALSE(workspace.table()) << "no table without a session";

    workspace.show(tableNamed(u"items"_s), items);
    EXPECT_EQ(workspace.title(), u"notes › items"_s) << "a file has no database part";
    settle();
    int changes = 0;
    // Connected only after the read has settled, so the signals of the read itself are not
    // counted.
    QObject::connect(&workspace, &SQLWorkspace::changed, [&] { ++changes; });
    workspace.showContext(items, u"main"_s);
    EXPECT_FALSE(workspace.table());
    EXPECT_TRUE(workspace.content().rows.isEmpty());
    EXPECT_EQ(workspace.pageDescription(), QString());
    EXPECT_EQ(changes, 1);
    workspace.showContext(items, u"main"_s);
    EXPECT_EQ(changes, 1) << "the same context again changes nothing";

    const std::shared_ptr<DatabaseSession> shop = scriptedSession();
    workspace.showContext(shop, u"sales"_s);
    EXPECT_EQ(workspace.title(), u"shop › sales"_s);
    // The file's session is no longer on show, so forgetting it must leave the title and session
    // of "shop" alone.
    workspace.forget(items);
    EXPECT_EQ(workspace.session(), shop) << "only the session on show is forgotten";
    workspace.forget(shop);
    EXPECT_EQ(workspace.title(), u"No connection"_s);
}

TEST_F(SQLWorkspaceTest, FontSizesOutsideOneToTwoHundredGiveTheDefault)
{
    // Pairs of the stored value and the grid size expected. Numbers from 1 to 200 are taken as
    // they are; text, NaN, infinity and numbers outside the range fall back to 12.
    const QVariant cases[][2] = {
        {QVariant(), 12.0},
        {0.0, 12.0},
        {4.0, 4.0},
        {200, 200.0},
        {u"abc"_s, 12.0},
        {-5, 12.0},
        {1e12, 12.0},
        {std::numeric_limits<double>::quiet_NaN(), 12.0},
        {std::numeric_limits<double>::infinity(), 12.0},
    };
    for (const auto& [stored, size] : cases) {
        SCOPED_TRACE(stored.toString().toStdString());
        UserDefaults values(dir.file(u"sizes.json"_s));
        // An invalid QVariant stands for a key that is not stored, so the key is removed instead
        // of being set.
        if (stored.isValid())
            values.set(u"sql.gridFontSize"_s, stored);
        else
            values.remove(u"sql.gridFontSize"_s);
        values.set(u"sql.editorFontSize"_s, stored.isValid() ? stored : QVariant(0));
        const SQLWorkspace fresh(values);
        EXPECT_EQ(fresh.gridFontSize(), size.toDouble());
        // No case stores 12, so 12 always means the default here, and the editor's default is 13.
        EXPECT_EQ(fresh.editorFontSize(), size.toDouble() == 12 ? 13 : size.toDouble());
    }
}

TEST_F(SQLWorkspaceTest, ZoomsStayBetweenEightAndFortyAndWriteOnlyChanges)
{
    // Loading accepts 4, but zooming has the narrower range of 8 to 40, so the first step lifts
    // the size to 8 and stores that.
    defaults.set(u"sql.gridFontSize"_s, 4);
    SQLWorkspace zoomed(defaults);
    zoomed.zoomGrid(PreviewZoom::step(1));
    EXPECT_EQ(zoomed.gridFontSize(), 8);
    EXPECT_EQ(defaults.object(u"sql.gridFontSize"_s).toDouble(), 8);
    struct Case {
        PreviewZoom zoom;
        double size;
    };
    // Each zoom starts from the size the one before left. 12.5 is rounded to 13, -3 is raised to
    // 8, and a step up from 40 stays at 40.
    const Case cases[] = {{PreviewZoom::set(12.5), 13}, {PreviewZoom::set(-3), 8}, {PreviewZoom::set(40), 40},
        {PreviewZoom::step(1), 40}, {PreviewZoom::reset(), 12}};
    for (const Case& one : cases) {
        zoomed.zoomGrid(one.zoom);
        EXPECT_EQ(zoomed.gridFontSize(), one.size);
    }
    // The last case has just reset the grid to 12, so another reset changes nothing and must not
    // write.
    int written = 0;
    QObject::connect(&defaults, &UserDefaults::written, [&] { ++written; });
    zoomed.zoomGrid(PreviewZoom::reset());
    EXPECT_EQ(written, 0) << "no change, no write";
    // Moves the editor size off its default first, so that the reset to 13 has something to undo.
    zoomed.zoomEditor(PreviewZoom::step(3));
    zoomed.zoomEditor(PreviewZoom::reset());
    EXPECT_EQ(zoomed.editorFontSize(), 13);
}

} // namespace
