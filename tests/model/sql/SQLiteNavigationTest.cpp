// The navigator over real SQLite files made by the sqlite3 tool: the walk
// from a connection to its tables and back, the texts it shows, and files
// that are no database.
#include "NavigatorFixture.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"

#include <QLocale>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a shop.db of its own, since googletest builds a new fixture object per test. The
// base class is constructed first, so dir already exists when this member's initialiser writes
// into it.
class SQLiteNavigation : public NavigatorFixture {
protected:
    // orders is created before customers, so a listing in creation order would not match the names
    // expected below.
    QString shop = makeDatabase(dir, u"shop.db"_s,
        u"CREATE TABLE orders(id INTEGER PRIMARY KEY, total REAL);"
        "CREATE TABLE customers(id INTEGER PRIMARY KEY, name TEXT);"
        "CREATE VIEW big AS SELECT * FROM orders WHERE total > 100;"_s);
};

TEST_F(SQLiteNavigation, WalksIntoMainAndBackOntoTheRowLeft)
{
    // Both profiles open the same file, so only the profile itself can tell the two connections
    // apart when the test later asks which one is connected.
    const ConnectionProfile first = savedFile(u"first"_s, shop);
    const ConnectionProfile second = savedFile(u"second"_s, shop);
    SQLModel model(store);
    EXPECT_EQ(names(model), QStringList({u"first"_s, u"second"_s}));
    EXPECT_EQ(model.path(), u"Connections"_s);
    EXPECT_EQ(model.statusText(), u"2 connections"_s);
    EXPECT_EQ(model.cellText(1, u"owner"_s), u"SQLite"_s);
    EXPECT_EQ(model.cellText(1, u"mode"_s), shop);
    EXPECT_EQ(model.cellText(1, u"size"_s), QString()) << "not connected yet";

    enter(model, u"second"_s);
    // The activity has to be read before settle, which waits for the connecting to end and would
    // leave nothing to look at.
    const std::optional<Activity> busy = model.activity();
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->text, u"Connecting to second (%1)…"_s.arg(shop));
    settle(model);

    EXPECT_EQ(model.level(), SQLModel::Level::tables(second.id, u"main"_s)) << "SQLite skips the databases";
    // The view comes last although "big" sorts before "customers", because tables are listed ahead
    // of views. Row 0 is "..", so the cursor starts on row 1, the first real entry.
    EXPECT_EQ(names(model), QStringList({u".."_s, u"customers"_s, u"orders"_s, u"big"_s}));
    EXPECT_EQ(model.selectedIndex(), 1);
    EXPECT_EQ(model.path(), u"Connections › second"_s) << "no database part for a file";
    EXPECT_EQ(model.statusText(), u"2 tables, 1 view"_s);
    EXPECT_FALSE(model.errorMessage());
    EXPECT_TRUE(model.entries()[3].isSymlink) << "a view is drawn as a link";
    EXPECT_FALSE(model.entries()[1].isSymlink);

    model.reload();
    EXPECT_EQ(model.activity()->text, u"Reading main…"_s);
    settle(model);
    EXPECT_EQ(model.selectedIndex(), 1) << "the row with the same name";

    model.moveCursor(0);
    model.activateSelection(); // Enter on ".."
    EXPECT_EQ(model.level(), SQLModel::Level::connections());
    EXPECT_EQ(model.selectedIndex(), 1) << "back on the connection left";
    EXPECT_TRUE(model.isConnected(second));
    EXPECT_FALSE(model.isConnected(first));
    // Row 1 is "second", whose size cell was empty before the walk and now says it is connected.
    // Going up to the connections does not close the session.
    EXPECT_EQ(model.cellText(1, u"size"_s), u"connected"_s);
    EXPECT_EQ(model.icon(1), (SQLModel::RowIcon {u"text-x-generic"_s, true}));
}

TEST_F(SQLiteNavigation, ReusesTheSessionUntilTheProfileChanges)
{
    ConnectionProfile profile = savedFile(u"shop"_s, shop);
    SQLModel model(store);
    const std::shared_ptr<DatabaseSession> first = model.session(profile);
    EXPECT_EQ(model.session(profile), first);
    // Only the name changes and the id stays the same, so matching sessions by id alone would
    // wrongly return the old one. The test still holds first, so its address cannot be reused and
    // the comparison is between two live objects.
    profile.name = u"renamed"_s;
    const std::shared_ptr<DatabaseSession> second = model.session(profile);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->profile().name, u"renamed"_s);
}

TEST_F(SQLiteNavigation, SortsTablesAndKeepsTheCursorOnItsRow)
{
    // A plain comparison of characters would give T1, t10, t9, and a single list by name would
    // start with a_view. The expected order therefore proves the number, case and kind rules
    // together.
    const QString path = makeDatabase(dir, u"sorts.db"_s,
        u"CREATE TABLE t10(a); CREATE TABLE t9(a); CREATE TABLE T1(a); CREATE VIEW a_view AS SELECT 1;"_s);
    savedFile(u"sorts"_s, path);
    SQLModel model(store);
    walkInto(model, u"sorts"_s);
    EXPECT_EQ(names(model), QStringList({u".."_s, u"T1"_s, u"t9"_s, u"t10"_s, u"a_view"_s}))
        << "tables before views, digits by value, case aside";

    // The rows are "..", T1, t9, t10, a_view, so index 3 is t10. Turning the order round moves it
    // to index 2, and the cursor has to follow the name and not the number.
    model.reportSelection(3, {3}); // t10
    model.setSort(EntrySort::name, false);
    // Sorting down reverses the kinds as well, which puts the view ahead of the tables, while ".."
    // keeps its place at the top.
    EXPECT_EQ(names(model), QStringList({u".."_s, u"a_view"_s, u"t10"_s, u"t9"_s, u"T1"_s}));
    EXPECT_EQ(model.selectedIndex(), 2) << "still on t10";

    model.moveCursor(0);
    model.setSort(EntrySort::size, true);
    EXPECT_EQ(model.selectedIndex(), 0) << "still on ..";
    EXPECT_EQ(names(model).first(), u".."_s);

    model.goUp();
    model.setSort(EntrySort::name, true);
    EXPECT_EQ(names(model), QStringList({u"sorts"_s}));
    EXPECT_EQ(model.sortKey(), EntrySort::name);
}

// Names a server lets through reach the list as they are.
TEST_F(SQLiteNavigation, ListsHostileTableNames)
{
    const QString longName(2000, u'n');
    const QStringList hostile {u"a\"b"_s, u"a]b"_s, u"x.y"_s, u"new\nline"_s, longName, u"a`b"_s, u"名前"_s};
    // Inside a quoted SQL name a double quote is written twice, so a"b becomes "a""b" in the
    // statement. The other characters need no escaping there.
    QString sql;
    for (const QString& name : hostile)
        sql += u"CREATE TABLE \"%1\"(a);"_s.arg(QString(name).replace(u'"', u"\"\""_s));
    savedFile(u"hostile"_s, makeDatabase(dir, u"hostile.db"_s, sql));
    SQLModel model(store);
    walkInto(model, u"hostile"_s);
    // The streamed text is evaluated only when the assertion fails, so the empty optional is not
    // dereferenced on success.
    ASSERT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    QStringList expected = hostile;
    expected.sort();
    EXPECT_EQ(sortedNames(model), expected);
}

// A profile whose file is no database: a message, the connections stay, and
// the session goes so that the next attempt opens afresh.
TEST_F(SQLiteNavigation, FilesThatAreNoDatabaseLeaveAMessage)
{
    // Opening a FIFO for reading normally blocks until a writer appears, and this one gets no
    // writer. A navigator that simply opened the path would hang here.
    const QString fifo = dir.file(u"pipe.db"_s);
    ASSERT_EQ(::mkfifo(fifo.toUtf8().constData(), 0600), 0);
    const struct Case {
        QString name;
        QString path;
    } cases[] = {
        {u"fifo"_s, fifo},
        {u"folder"_s, dir.mkdir(u"folder.db"_s)},
        {u"text"_s, dir.write(u"notes.txt"_s, "just some words, no database\n")},
        {u"missing"_s, dir.file(u"gone.db"_s)},
    };
    // All four profiles are saved before the model is built, so each failed walk must still show
    // four connections.
    for (const Case& one : cases)
        savedFile(one.name, one.path);
    SQLModel model(store);
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name.toStdString());
        walkInto(model, one.name);
        EXPECT_EQ(model.level(), SQLModel::Level::connections());
        EXPECT_TRUE(model.errorMessage());
        EXPECT_EQ(names(model).size(), 4);
        // This relies on the cursor staying on the connection that failed. std::get throws if the
        // row holds another kind of item.
        const ConnectionProfile profile = std::get<ConnectionProfile>(model.items()[model.selectedIndex()]);
        EXPECT_FALSE(model.isConnected(profile));
    }
    // SQLite creates a missing file by default when it opens one, so a mistyped path could leave
    // an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(dir.file(u"gone.db"_s))) << "never created";
}

TEST_F(SQLiteNavigation, EmptyStoreShowsNoRows)
{
    SQLModel model(store);
    EXPECT_TRUE(model.entries().isEmpty());
    EXPECT_EQ(model.cursorRequest().index, 0);
    EXPECT_EQ(model.statusText(), u"0 connections"_s);
    // With no rows there is nothing to enter, and the connections have no level above them. Both
    // calls must return without starting any work.
    model.activateSelection();
    model.goUp();
    EXPECT_FALSE(model.activity());
}

TEST_F(SQLiteNavigation, ConnectionTestOpensTheFile)
{
    const SQLModel::TestOutcome opened = SQLModel::test(savedFile(u"shop"_s, shop), {}).result();
    EXPECT_EQ(opened.text, u"Opened."_s);
    // A failed test fills error and leaves text empty, the reverse of the successful one above,
    // which sets text.
    const SQLModel::TestOutcome missing = SQLModel::test(savedFile(u"gone"_s, dir.file(u"gone.db"_s)), {}).result();
    EXPECT_FALSE(missing.text);
    EXPECT_TRUE(missing.error);
}

} // namespace
