// Loads against a server that answers only when the test says so: stale
// results, Stop, failures, the unencrypted-server question and the follow of
// the cursor into the workspace.
#include "NavigatorFixture.h"
#include "core/sql/SQLError.h"
#include "support/PrintQString.h"

#include <QLocale>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Puts the user's moves between a request and its answer and checks that only the load still
// wanted changes the navigator. Both profiles share one fake server, and statement(n) counts over
// all its connections, so a test has to know how many statements went out before. open() enters a
// connection and answers its database list; from there the tests send, hold, answer or fail
// further statements. Where nothing should happen there is nothing to wait for, so those tests
// turn the event loop a fixed number of times before looking.
class NavigatorLoad : public NavigatorFixture {
protected:
    FakeServer server;
    ConnectionProfile shop = saved(u"shop"_s, DatabaseDriver::mariadb, {}, u"s3cret"_s);
    ConnectionProfile depot = saved(u"depot"_s, DatabaseDriver::mariadb);

    // Enters `name` at the connections and answers its databases.
    void open(SQLModel& model, const QString& name, const QStringList& databases)
    {
        // Counting first gives the right number for the next statement even if others were sent
        // earlier.
        const qsizetype before = server.sentCount();
        enter(model, name);
        server.statement(before + 1).answer(FakeServer::databases(databases));
        settle(model);
    }
};

TEST_F(NavigatorLoad, SecondConnectionDropsTheFirstResult)
{
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    const Held<FakeServer::Results> first = server.statement(1);
    // shop was saved first and stands at row 0, so one step down is depot.
    model.moveCursor(1);
    model.activateSelection(); // depot, while shop still reads
    EXPECT_EQ(model.activity()->text, u"Connecting to depot (ann@127.0.0.1)…"_s);
    // Both reads are now open, and the test answers the older one first.
    const Held<FakeServer::Results> second = server.statement(2);

    first.answer(FakeServer::databases({u"stale"_s}));
    QCoreApplication::processEvents();
    // The late answer belongs to a load the user has left: it may neither change the level nor end
    // the activity of the newer one.
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
    EXPECT_TRUE(model.activity()) << "the second load's line stays";

    second.answer(FakeServer::databases({u"b"_s, u"a"_s}));
    settle(model);
    EXPECT_EQ(model.level(), SQLModel::Level::databases(depot.id));
    // The server gave b before a, so the order comes from the navigator. The cursor starts on the
    // first row after "..".
    EXPECT_EQ(names(model), QStringList({u".."_s, u"a"_s, u"b"_s}));
    EXPECT_EQ(model.selectedIndex(), 1);
    EXPECT_EQ(model.path(), u"Connections › depot"_s);
    EXPECT_EQ(model.statusText(), u"2 databases"_s);
}

TEST_F(NavigatorLoad, StopKeepsRowsAndCancelsTheStatement)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    const QStringList before = names(model);
    // No selection is needed first: after opening, the cursor already rests on row 1, the only
    // database.
    model.activateSelection(); // into "sales"
    ASSERT_EQ(model.activity()->text, u"Reading sales…"_s);
    const Held<FakeServer::Results> statement = server.statement(2);
    model.activity()->stop();

    EXPECT_FALSE(model.activity());
    // Looked at without turning the event loop, so stop() has to reach the connection's cancel
    // before it returns.
    EXPECT_EQ(server.cancels, 1) << "the server stops the catalog read too";
    // The server's reply to the cancel arrives as a failure, and a stop the user asked for must
    // not show up as an error.
    statement.fail(SQLError::cancelled());
    QCoreApplication::processEvents();
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(model.level(), SQLModel::Level::databases(shop.id));
    EXPECT_EQ(names(model), before);
}

TEST_F(NavigatorLoad, StopWhileConnectingSendsNoStatement)
{
    // Has to be set before entering, since the fake server otherwise answers the connect straight
    // away.
    server.holdConnects = true;
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    const Held<std::shared_ptr<SQLConnection>> connect = server.pendingConnect(1);
    model.activity()->stop();
    EXPECT_FALSE(model.activity());

    // The connection comes through after Stop, when no load wants it any more.
    connect.answer(server.newConnection());
    FakeServer::turnUntil([&] { return connect.future.isFinished(); });
    // A finished future does not mean that its followers have run, so a statement sent by mistake
    // gets twenty turns to appear.
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(server.sentCount(), 0);
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
}

TEST_F(NavigatorLoad, FirstFailureDropsTheSessionLaterOnesKeepIt)
{
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    FakeServer::turnUntil([&] { return !server.requests().isEmpty(); });
    EXPECT_EQ(server.requests().first().password, u"s3cret"_s) << "the stored password";
    server.statement(1).fail(SQLError::authentication(u"Access denied for user 'ann'"_s));
    settle(model);
    EXPECT_EQ(model.errorMessage(), SQLError::authentication(u"Access denied for user 'ann'"_s).description());
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
    const std::shared_ptr<DatabaseSession> fresh = model.session(shop);
    // One owner is this variable, which leaves room for just one more.
    EXPECT_EQ(fresh.use_count(), 2) << "a new session: the failed one was dropped";

    // The failed load left the level and the cursor alone, so this enters shop once more.
    model.activateSelection();
    EXPECT_FALSE(model.errorMessage()) << "a load clears the message";
    server.statement(2).answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    const std::shared_ptr<DatabaseSession> working = model.currentSession();
    // Inside the connection a reload reads the databases again, which makes it the third
    // statement.
    model.reload();
    server.statement(3).fail(SQLError::connection(u"the server closed the connection"_s));
    settle(model);
    ASSERT_TRUE(model.errorMessage());
    // The difference from the first failure is that this profile has already connected: the
    // session stays, and so do the rows read earlier.
    EXPECT_EQ(model.currentSession(), working) << "a profile that connected before keeps its session";
    EXPECT_TRUE(model.isConnected(shop));
    EXPECT_EQ(names(model), QStringList({u".."_s, u"sales"_s}));
}

TEST_F(NavigatorLoad, UnencryptedServerAsksAndRetriesWithConsent)
{
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    server.statement(1).fail(SQLError::notEncrypted(u"db.example"_s));
    settle(model);
    ASSERT_TRUE(model.unencryptedQuestion());
    // The host comes from the error, not from the profile, which says 127.0.0.1. The failure turns
    // into a question and leaves no error message.
    EXPECT_EQ(model.unencryptedQuestion()->host, u"db.example"_s);
    EXPECT_FALSE(model.errorMessage());

    model.connectUnencrypted(*model.unencryptedQuestion());
    EXPECT_FALSE(model.unencryptedQuestion());
    // The consent is in the store as soon as the call returns, before the second attempt has been
    // answered.
    EXPECT_EQ(store.profiles().value(0).acceptsUnencrypted, true);
    EXPECT_EQ(store.password(shop.id), u"s3cret"_s) << "the password stays";
    server.statement(2).answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    EXPECT_EQ(model.level(), SQLModel::Level::databases(shop.id));
    // The retry passes the consent on to the connector in the request itself.
    EXPECT_TRUE(server.requests().last().allowsUnencrypted);
}

TEST_F(NavigatorLoad, ConsentForAServerSinceEditedStoresNothing)
{
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    server.statement(1).fail(SQLError::notEncrypted(u"127.0.0.1"_s));
    settle(model);
    // A copy, so that the question can still be answered after the reload below, as if the user
    // had been slow.
    const UnencryptedQuestion question = *model.unencryptedQuestion();
    ConnectionProfile moved = shop;
    // The port is part of what makes a server the same, so consent given for the old one must not
    // count here.
    moved.port = 3307;
    store.save(moved, std::nullopt);
    model.reload(); // at the connections: reads the store again

    model.connectUnencrypted(question);
    // This asks whether any consent is stored: the optional has to be empty, and a stored false
    // would fail as well.
    EXPECT_FALSE(store.profiles().value(0).acceptsUnencrypted);
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The one statement is that of the first attempt.
    EXPECT_EQ(server.sentCount(), 1) << "nothing retried";
}

TEST_F(NavigatorLoad, GoingUpWhileTablesLoadDropsThem)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    model.activateSelection();
    const Held<FakeServer::Results> tables = server.statement(2);
    // The level is still that of the databases while the tables are read, so going up leads to the
    // connections and gives up the load.
    model.goUp();
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
    EXPECT_FALSE(model.activity());
    tables.answer(FakeServer::rows({{SQLValue::text(u"orders"_s)}}));
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
    EXPECT_EQ(model.selectedIndex(), 0) << "on shop";

    // The other way round: the level has not changed yet, so going up does nothing.
    model.activateSelection();
    // Statement 2 was the dropped table read, so the new list of databases is the third.
    const Held<FakeServer::Results> databases = server.statement(3);
    // At the connections there is nothing above to go to, and the running load must survive the
    // key.
    model.goUp();
    EXPECT_TRUE(model.activity());
    databases.answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    EXPECT_EQ(model.level(), SQLModel::Level::databases(shop.id));
    EXPECT_EQ(model.activity(), std::nullopt);
}

TEST_F(NavigatorLoad, CellsOfDatabasesAndTables)
{
    // The grouping in "~1,234" depends on the default locale. That is set for the whole process,
    // so the test puts the C locale back at its end.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    server.statement(1).answer(FakeServer::rows({
        {SQLValue::text(u"sized"_s), SQLValue::integer(4096), SQLValue::integer(7)},
        {SQLValue::text(u"bare"_s), SQLValue(), SQLValue()},
    }));
    settle(model);
    EXPECT_EQ(model.columnTitles().value(u"mode"_s), u"Info"_s);
    struct Cell {
        int row;
        QString column;
        // An empty text means a blank cell. nullopt means the model gives no text, either because
        // the file table formats the number itself or because there is no such row.
        std::optional<QString> text;
    };
    const QList<Cell> databaseCells {
        {0, u"size"_s, QString()}, {0, u"owner"_s, QString()}, // ".."
        {1, u"size"_s, u"<DB>"_s}, {1, u"mode"_s, QString()}, {1, u"owner"_s, u"database"_s}, // bare
        {2, u"size"_s, std::nullopt}, {2, u"mode"_s, u"7 tables"_s}, // sized: the file table formats its size
        {3, u"size"_s, std::nullopt}, // no such row
    };
    for (const Cell& cell : databaseCells)
        EXPECT_EQ(model.cellText(cell.row, cell.column), cell.text) << cell.row << ' ' << cell.column.toStdString();
    EXPECT_EQ(model.icon(0), std::nullopt);

    enter(model, u"sized"_s);
    // The values are read by position: name, kind, estimated rows, size, time of change and a
    // note, which for the view ends up behind "view · ".
    server.statement(2).answer(FakeServer::rows({
        {SQLValue::text(u"orders"_s), SQLValue::text(u"BASE TABLE"_s), SQLValue::integer(1234),
            SQLValue::integer(16384), SQLValue::integer(1700000000), SQLValue()},
        {SQLValue::text(u"recent"_s), SQLValue::text(u"VIEW"_s), SQLValue(), SQLValue(), SQLValue(),
            SQLValue::text(u"merge"_s)},
    }));
    settle(model);
    // The same column changes its title with the level, from Info over databases to Rows over
    // tables.
    EXPECT_EQ(model.columnTitles().value(u"mode"_s), u"Rows"_s);
    EXPECT_EQ(model.path(), u"Connections › shop › sized"_s);
    const QList<Cell> tableCells {
        {1, u"mode"_s, u"~1,234"_s},
        {1, u"size"_s, std::nullopt},
        {1, u"modified"_s, std::nullopt},
        {1, u"owner"_s, u"table"_s},
        {2, u"mode"_s, QString()},
        {2, u"size"_s, QString()},
        {2, u"modified"_s, QString()},
        {2, u"owner"_s, u"view · merge"_s},
    };
    for (const Cell& cell : tableCells)
        EXPECT_EQ(model.cellText(cell.row, cell.column), cell.text) << cell.row << ' ' << cell.column.toStdString();
    // The entries keep the plain numbers, which is what the cells without text rely on.
    EXPECT_EQ(model.entries()[1].size, 16384);
    EXPECT_EQ(model.entries()[1].modified, 1700000000);
    QLocale::setDefault(QLocale::c());
}

// Sizes that the server does not tell count as -1: first going up, last going down.
TEST_F(NavigatorLoad, SortsBySizeWithUnknownSizes)
{
    SQLModel model(store, server.reach());
    enter(model, u"shop"_s);
    server.statement(1).answer(FakeServer::rows({
        {SQLValue::text(u"big"_s), SQLValue::integer(900)},
        {SQLValue::text(u"unknown"_s), SQLValue()},
        {SQLValue::text(u"small"_s), SQLValue::integer(10)},
    }));
    settle(model);
    // Going up by size, unknown counts as -1 and comes before 10 and 900; going down it comes
    // last. The ".." row stays on top in every case.
    const struct Case {
        EntrySort::Key key;
        bool ascending;
        QStringList rows;
    } cases[] = {
        {EntrySort::size, true, {u".."_s, u"unknown"_s, u"small"_s, u"big"_s}},
        {EntrySort::size, false, {u".."_s, u"big"_s, u"small"_s, u"unknown"_s}},
        {EntrySort::mode, true, {u".."_s, u"big"_s, u"small"_s, u"unknown"_s}}, // databases: by name
        {EntrySort::name, false, {u".."_s, u"unknown"_s, u"small"_s, u"big"_s}},
    };
    for (const Case& one : cases) {
        model.setSort(one.key, one.ascending);
        // No settle and no new statement in between: setSort has to reorder the rows it already
        // holds before it returns.
        EXPECT_EQ(names(model), one.rows) << int(one.key) << one.ascending;
    }
}

TEST_F(NavigatorLoad, CursorRestingOnATableShowsItOnce)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    EXPECT_EQ(model.workspace().session(), model.currentSession()) << "a database row shows its connection";
    model.activateSelection();
    server.statement(2).answer(
        FakeServer::rows({{SQLValue::text(u"a"_s)}, {SQLValue::text(u"b"_s)}, {SQLValue::text(u"c"_s)}}));
    settle(model);
    // Counted from here, so what the workspace showed for the database row does not add to it.
    int shown = 0;
    QObject::connect(&model.workspace(), &SQLWorkspace::changed, [&] { ++shown; });
    // The event loop does not turn between these reports, so row 2 is passed over before it can be
    // shown. Row 3 is c, after "..", a and b.
    model.reportSelection(2, {2});
    model.reportSelection(3, {3});
    model.reportSelection(3, {1, 3}); // marks only
    FakeServer::turnUntil([&] { return model.workspace().table().has_value(); });
    EXPECT_EQ(model.workspace().table()->ref.name, u"c"_s);
    // The last report changed the marks but not the cursor, and must not show the table a second
    // time.
    EXPECT_EQ(shown, 1) << "only where the cursor rests";
    EXPECT_EQ(model.workspace().session(), model.currentSession());
}

TEST_F(NavigatorLoad, EqualRowsStillRaiseTheRevision)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    const qint64 revision = model.revision();
    model.reload();
    EXPECT_EQ(model.activity()->text, u"Reading the databases on shop…"_s);
    server.statement(2).answer(FakeServer::databases({u"sales"_s}));
    settle(model);
    // The rows are the same as before, yet the number goes up by one. Code that waits for a list
    // to be read again, as dropMarked does, depends on that.
    EXPECT_EQ(model.revision(), revision + 1);
}

TEST_F(NavigatorLoad, DisconnectAllClosesSessionsOfRemovedProfiles)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    // Removed behind the model's back, straight from the store.
    ASSERT_TRUE(store.remove(shop.id));
    // The store is read again only by a reload at the connections, so the test has to leave the
    // databases first.
    model.goUp();
    model.reload(); // shop is no longer listed, its session still open
    // Closing has to go by the sessions that are open, since a walk over the listed profiles would
    // miss shop.
    model.disconnectAll();
    FakeServer::turnUntil([&] { return server.closes == 1; });
    EXPECT_FALSE(model.isConnected(shop));
    EXPECT_EQ(model.workspace().session(), nullptr);
}

TEST_F(NavigatorLoad, ListsTwentyThousandTables)
{
    SQLModel model(store, server.reach());
    open(model, u"shop"_s, {u"sales"_s});
    model.activateSelection();
    QList<QList<SQLValue>> tables;
    // Counts down from 19999 to 0, so the rows arrive in reverse and the sort has real work to do.
    for (int i = 20000; i-- > 0;)
        tables.append({SQLValue::text(u"t%1"_s.arg(i))});
    server.statement(2).answer(FakeServer::rows(tables));
    settle(model);
    // The tables and the ".." row.
    ASSERT_EQ(model.entries().size(), 20001);
    EXPECT_EQ(model.entries()[1].name, u"t0"_s);
    // Compared as plain text, t10 would come before t2 and t9999 would be last.
    EXPECT_EQ(model.entries()[20000].name, u"t19999"_s) << "digits by value";
    EXPECT_EQ(model.statusText(), u"20000 tables, 0 views"_s);
}

} // namespace
