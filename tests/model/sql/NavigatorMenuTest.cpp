// What the navigator offers around its rows: the context menu of each kind of
// row, and the tab title that follows the walk.
#include "model/sql/NavigatorMenu.h"
#include "NavigatorFixture.h"
#include "model/tab/TabTitle.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A separator becomes "—", so comparing with a list of titles also checks where the separators
// stand.
QStringList titles(const QList<ContextMenuEntry>& entries)
{
    QStringList out;
    for (const ContextMenuEntry& entry : entries)
        out.append(entry.kind == ContextMenuEntry::Kind::separator ? u"—"_s : entry.title);
    return out;
}

// Runs the entry titled `title`.
void choose(const QList<ContextMenuEntry>& entries, const QString& title)
{
    // The first entry with this title is run and the search stops there. ASSERT_TRUE and FAIL
    // leave only this function, so after a failure here the calling test still goes on.
    for (const ContextMenuEntry& entry : entries)
        if (entry.title == title) {
            ASSERT_TRUE(entry.enabled);
            entry.run();
            return;
        }
    FAIL() << title.toStdString() << " not in " << titles(entries).join(u" | ").toStdString();
}

class NavigatorMenuTest : public NavigatorFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // database of one table and one view.
    QString notes = makeDatabase(dir, u"notes.db"_s,
        u"CREATE TABLE items(id INTEGER PRIMARY KEY);"
        "CREATE VIEW recent AS SELECT * FROM items;"_s);
    // An unknown name gives -1, which the menu takes for the space beside the rows, not for a row.
    static int rowOf(const SQLModel& model, const QString& name) { return int(names(model).indexOf(name)); }
    // Into the connection "Shop", whose server lists the database "sales".
    static void enterShop(SQLModel& model, FakeServer& server)
    {
        enter(model, u"Shop"_s);
        // Statement 1 is the database list. The next one the server sees, statement 2, is then the
        // table list the tests answer themselves.
        server.statement(1).answer(FakeServer::databases({u"sales"_s}));
        settle(model);
    }
};

TEST_F(NavigatorMenuTest, EachKindOfRowOffersItsOwnEntries)
{
    savedFile(u"Notes"_s, notes);
    SQLModel model(store);
    const QStringList beside {u"Refresh"_s, u"New Connection…"_s};
    EXPECT_EQ(titles(NavigatorMenu::entries(model, -1)), beside);
    // One connection is saved, so row 0 is the only row; 7 must fall back to the same entries as
    // -1.
    EXPECT_EQ(titles(NavigatorMenu::entries(model, 7)), beside) << "beyond the rows";
    EXPECT_EQ(titles(NavigatorMenu::entries(model, 0)),
        QStringList({u"Connect"_s, u"Edit Connection…"_s, u"—"_s, u"Remove…"_s}));
    choose(NavigatorMenu::entries(model, -1), u"New Connection…"_s);
    ASSERT_TRUE(model.editing());
    EXPECT_TRUE(model.editing()->isNew);
    choose(NavigatorMenu::entries(model, 0), u"Edit Connection…"_s);
    // The form for a new connection is still open from the step before, so a check for any open
    // form would pass at once. Waiting until isNew is false proves that the saved profile has
    // replaced it.
    FakeServer::turnUntil([&] { return model.editing() && !model.editing()->isNew; });
    EXPECT_EQ(model.editing()->profile.name, u"Notes"_s);
    model.closeEditing();

    // Connect on the cursor row goes straight to a file's tables.
    choose(NavigatorMenu::entries(model, 0), u"Connect"_s);
    settle(model);
    EXPECT_EQ(names(model), QStringList({u".."_s, u"items"_s, u"recent"_s}));
    EXPECT_TRUE(NavigatorMenu::entries(model, 0).isEmpty()) << "the \"..\" row";
    EXPECT_EQ(titles(NavigatorMenu::entries(model, rowOf(model, u"items"_s))),
        QStringList({u"Show Rows"_s, u"Copy Name"_s, u"—"_s, u"Drop Table…"_s}));

    // Cleared first, so that text left from before cannot pass for the copied name.
    QGuiApplication::clipboard()->clear();
    choose(NavigatorMenu::entries(model, rowOf(model, u"recent"_s)), u"Copy Name"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"recent"_s);

    // Going up leaves the session open. The same row that offered "Connect" at the start now
    // offers "Disconnect", and offers "Connect" again only once the session is gone.
    model.goUp();
    EXPECT_EQ(titles(NavigatorMenu::entries(model, 0)),
        QStringList({u"Disconnect"_s, u"Edit Connection…"_s, u"—"_s, u"Remove…"_s}));
    choose(NavigatorMenu::entries(model, 0), u"Disconnect"_s);
    settle(model);
    EXPECT_FALSE(model.currentSession());
    EXPECT_EQ(titles(NavigatorMenu::entries(model, 0)),
        QStringList({u"Connect"_s, u"Edit Connection…"_s, u"—"_s, u"Remove…"_s}));
}

TEST_F(NavigatorMenuTest, ADatabaseRowOpensAndRefreshes)
{
    // Declared before the model and so destroyed after it, because the model reaches its
    // connections through this server.
    FakeServer server;
    saved(u"Shop"_s, DatabaseDriver::mariadb);
    SQLModel model(store, server.reach());
    enterShop(model, server);
    const int row = rowOf(model, u"sales"_s);
    model.reportSelection(row, {row});
    EXPECT_EQ(titles(NavigatorMenu::entries(model, row)), QStringList({u"Open"_s, u"Refresh"_s}));
    choose(NavigatorMenu::entries(model, row), u"Open"_s);
    // Opening the row sends the table list as statement 2. The answer is one row with one text
    // value, the table's name.
    server.statement(2).answer(FakeServer::rows({{SQLValue::text(u"orders"_s)}}));
    settle(model);
    EXPECT_EQ(model.level(), SQLModel::Level::tables(model.currentProfile()->id, u"sales"_s));
    // The ".." row does not count here: sortedNames() gives the tables alone.
    EXPECT_EQ(sortedNames(model), QStringList {u"orders"_s});
}

TEST_F(NavigatorMenuTest, TheTabTitleNamesTheConnectionTheDatabaseAndTheTableUnderTheCursor)
{
    savedFile(u"Notes"_s, notes);
    {
        SQLModel files(store);
        EXPECT_EQ(TabTitle::ofSQL(nullptr), u"SQL"_s);
        EXPECT_EQ(TabTitle::ofSQL(&files), u"SQL"_s) << "at the connections";
        walkInto(files, u"Notes"_s);
        // Walking in puts the cursor on the first table and not on "..", so the title has a table
        // name without any cursor move.
        EXPECT_EQ(TabTitle::ofSQL(&files), u"Notes — items"_s) << "no database for a file";
        files.moveCursor(0);
        EXPECT_EQ(TabTitle::ofSQL(&files), u"Notes"_s) << "on \"..\"";
        files.disconnectAll();
    }

    FakeServer server;
    saved(u"Shop"_s, DatabaseDriver::mariadb);
    SQLModel model(store, server.reach());
    enterShop(model, server);
    // The databases are listed but none is entered yet, so the title stops at the connection.
    EXPECT_EQ(TabTitle::ofSQL(&model), u"Shop"_s);
    enter(model, u"sales"_s);
    server.statement(2).answer(FakeServer::rows({{SQLValue::text(u"orders"_s)}}));
    settle(model);
    ASSERT_EQ(sortedNames(model), QStringList {u"orders"_s});
    // The cursor is placed by name, so the last part of the title does not depend on where the
    // list puts it after loading.
    model.moveCursor(rowOf(model, u"orders"_s));
    EXPECT_EQ(TabTitle::ofSQL(&model), u"Shop — sales — orders"_s);
}

} // namespace
