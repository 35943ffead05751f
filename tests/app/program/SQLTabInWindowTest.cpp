// A SQL tab in the real window, driven by the keys and clicks a user gives:
// Ctrl+2 opens it, Return walks from a saved connection to its tables,
// Backspace comes back, the tab's title and the navigator's lines follow, the
// row menu disconnects, and the tab comes back after a restart.
#include "WindowClicks.h"
#include "WindowOnFolders.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/DatabaseSession.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/QueryHistoryList.h"
#include "model/sql/SQLModel.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/MariaDbFixture.h"
#include "support/PostgresFixture.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "support/TestCertificates.h"
#include "support/TrustStore.h"
#include "views/filelist/FileListTableView.h"
#include "views/sql/NoRowsBanner.h"
#include "views/sql/QueryHistoryButton.h"
#include "views/sql/QueryHistoryPopup.h"
#include "views/sql/SQLContentView.h"
#include "views/sql/SQLModeView.h"
#include "views/sql/SQLNavigatorView.h"
#include "views/sql/SQLWorkspaceView.h"
#include "views/window/DualPanelView.h"
#include "views/window/TabContainer.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PaneSplit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Drives a whole QuondeckApp over two temporary folders with synthetic keys and clicks, and checks
// the result from two sides: the SQL model of the selected tab and the widgets that draw it. SetUp
// builds the window, openSQLTab makes the SQL tab that sql() and navigator() rely on, and arrowTo
// and press then move from connections down to tables and back. The model and the views catch up
// on later turns of the event loop, so steps wait in test::turnedUntil. Saved connections sit in
// one store shared by the program, so tests find their own by name. A derived fixture adds the
// tab's alerts.
class SQLTabInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saved once for the program: removing one would ask the keyring.
        static const QString notes = [] {
            // Static as well, because the saved profile goes on naming this file in later tests.
            static test::TempDir files;
            // One table without rows and one view over it: the counts, row numbers and the
            // empty-rows banner expected below rest on this schema.
            const QString path = test::makeDatabase(files, u"notes.db"_s,
                u"CREATE TABLE items(id INTEGER PRIMARY KEY);"
                "CREATE VIEW recent AS SELECT * FROM items;"_s);
            ConnectionStore::shared().save(ConnectionProfile(QUuid::createUuid(), u"Notes"_s, DatabaseDriver::sqlite,
                                               {}, std::nullopt, {}, path, TLSMode::prefer),
                std::nullopt);
            return path;
        }();
        // The static path is looked at again in each test, so an empty one fails them all and not
        // just the first.
        ASSERT_FALSE(notes.isEmpty());
        QDir().mkpath(folders.path() + u"/left"_s);
        QDir().mkpath(folders.path() + u"/right"_s);
        // The window is given these paths, so both folders are made before it.
        app = test::windowOnFolders(folders.path() + u"/left"_s, folders.path() + u"/right"_s);
        ASSERT_TRUE(app);
    }

    // Looked up anew on each call. After Ctrl+W or a restart it is another tab, so don't hold the
    // reference across those.
    AppModel& tab() { return app->tabs().selected(); }
    // Null until the tab has a host with a navigator in it, which is why openSQLTab tests it
    // before asking for the list.
    SQLNavigatorView* navigator()
    {
        const DualPanelView* host = app->window().container().host(tab().id());
        return host ? host->findChild<SQLNavigatorView*>() : nullptr;
    }
    // Dereferences without a check: call it only once Ctrl+2 has made the tab's SQL model.
    SQLModel& sql() { return *tab().sqlIfMade(); }
    QString title() { return TabsModel::title(tab()); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // The key goes to the window, not to a chosen widget, so the program's own shortcuts and
        // focus decide who gets it.
        QTest::keyClick(app->window().windowHandle(), key, modifiers);
    }
    // Down or Up until the cursor is on `name`, as a user looks for a row.
    void arrowTo(const QString& name)
    {
        // A name that is not listed gives size() here, and the assertion below then fails before
        // any key is sent.
        const int target
            = int(std::find_if(sql().entries().begin(), sql().entries().end(), [&](const FileEntry& entry) {
                  return entry.name == name;
              }) - sql().entries().begin());
        // An ASSERT in a helper leaves the helper only: the test is marked as failed, but its body
        // goes on with the next step.
        ASSERT_LT(target, sql().entries().size()) << name.toStdString();
        // Bounded by the number of entries, since a walk in one direction needs fewer presses than
        // that: from row 0 to row 2 it is two times Down.
        for (int presses = 0; presses < sql().entries().size() && cursorName() != name; ++presses) {
            // Chosen again for each press from the row the cursor is on now. No selection (-1)
            // counts as above the target and goes Down.
            press(sql().selectedIndex() < target ? Qt::Key_Down : Qt::Key_Up);
            // Waits out a moment without a selected row, which the next round would otherwise take
            // for a place above the target.
            test::turnedUntil([&] { return sql().selectedIndex() != -1; });
        }
        ASSERT_EQ(cursorName(), name);
    }
    // Empty when no row is selected or the index is past the entries, so callers can compare it
    // with a name at any moment, even while the list is being replaced.
    QString cursorName()
    {
        const int row = sql().selectedIndex();
        return row >= 0 && row < sql().entries().size() ? sql().entries().at(row).name : QString();
    }

    // Ctrl+2: a SQL tab, its list holding the keyboard.
    void openSQLTab()
    {
        press(Qt::Key_2, Qt::ControlModifier);
        // The focus is part of the condition because press() sends keys to the window: one sent
        // too early would go to whatever widget still held the keyboard. The navigator is tested
        // for null before its list is used.
        ASSERT_TRUE(test::turnedUntil([this] {
            return tab().mode() == AppMode::sql && navigator() && navigator()->list()->isVisible()
                && QApplication::focusWidget() == navigator()->list();
        }));
    }

    // Ctrl+2, then by keys from the connection `name` to `table` of `database`
    // and back onto the database.
    void walkToATableAndBack(const QString& name, const QString& driver, const QString& database, const QString& table,
        const QString& status)
    {
        openSQLTab();
        // The tests save their profile straight into the store, so the model has to read the list
        // again before arrowTo can find the name.
        sql().reload();
        arrowTo(name);
        press(Qt::Key_Return);
        // A server has a level of databases between its connection and its tables, where a SQLite
        // file goes straight to the tables.
        ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::databases; }));
        ASSERT_FALSE(sql().errorMessage()) << sql().errorMessage()->toStdString();
        EXPECT_EQ(title(), name);
        EXPECT_TRUE(test::turnedUntil([&] { return navigator()->driverShown() == driver; }));
        arrowTo(database);
        press(Qt::Key_Return);
        ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
        // For the name "Depot 3307" and the database "stock" the path reads "Connections › Depot
        // 3307 › stock".
        expectLines(u"Connections › %1 › %2"_s.arg(name, database), status);
        arrowTo(table);
        // Three parts on a server. A SQLite file has no database to name and gives two, as in
        // "Notes — items".
        EXPECT_EQ(title(), u"%1 — %2 — %3"_s.arg(name, database, table));

        press(Qt::Key_Backspace);
        ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::databases; }));
        // Waited for apart from the level, because the cursor may be set on a later turn than the
        // level changes.
        EXPECT_TRUE(test::turnedUntil([&] { return cursorName() == database; })) << "back on the database left";
    }

    // The navigator draws the model's change on a later turn of the event loop.
    void expectLines(const QString& path, const QString& status)
    {
        // Path and status have to match in the same turn, so a new path beside an old status does
        // not pass. After a timeout the message prints what both lines show.
        EXPECT_TRUE(test::turnedUntil([&] {
            return navigator()->pathText() == path && navigator()->statusShown() == status;
        })) << navigator()->pathText().toStdString()
            << " / " << navigator()->statusShown().toStdString();
    }

    // Declared before app, and members are destroyed in reverse order, so the window is gone
    // before the folders it shows.
    test::TempDir folders;
    // Owned by the test. Resetting it ends the program's window, which the restart test uses.
    std::unique_ptr<QuondeckApp> app;
};

// The connection is a SQLite file, so one Return leads from the connections to the tables and one
// Backspace leads back.
TEST_F(SQLTabInWindowTest, ReturnWalksIntoAFileAndBackspaceComesBackOntoIt)
{
    openSQLTab();
    EXPECT_EQ(title(), u"SQL"_s);
    // Other tests of the program may have saved connections of their own.
    const qsizetype saved = ConnectionStore::shared().profiles().size();
    // The count has a singular of its own: 1 gives "1 connection", 2 gives "2 connections".
    expectLines(u"Connections"_s, saved == 1 ? u"1 connection"_s : u"%1 connections"_s.arg(saved));
    // In the list of connections none is entered yet, so there is no driver to name.
    EXPECT_EQ(navigator()->driverShown(), QString());
    arrowTo(u"Notes"_s);

    press(Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
    // Three rows: the ".." entry, the table items and the view recent.
    ASSERT_TRUE(test::turnedUntil([this] { return navigator()->list()->model()->rowCount() == 3; }));
    expectLines(u"Connections › Notes"_s, u"1 table, 1 view"_s);
    EXPECT_EQ(navigator()->driverShown(), u"SQLite"_s);
    // The cursor starts on the first table, not on the ".." row above it.
    EXPECT_EQ(cursorName(), u"items"_s);
    EXPECT_EQ(title(), u"Notes — items"_s);

    press(Qt::Key_Down);
    EXPECT_TRUE(test::turnedUntil([this] { return cursorName() == u"recent"_s && title() == u"Notes — recent"_s; }));
    EXPECT_TRUE(test::saveScreenshots(&app->window(), u"sql-tab-window"_s));

    press(Qt::Key_Backspace);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::connections; }));
    EXPECT_TRUE(test::turnedUntil([this] { return cursorName() == u"Notes"_s; }));
    // Back among the connections, the title drops the connection and the table, although the
    // cursor is on "Notes".
    EXPECT_EQ(title(), u"SQL"_s);
    EXPECT_TRUE(test::turnedUntil([this] { return navigator()->pathText() == u"Connections"_s; }));
}

// F3 and the menu's Show Rows have to end in the same place. Before each of them the workspace is
// put on its structure tab, so that reaching the content tab shows the command's work.
TEST_F(SQLTabInWindowTest, F3AndTheRowMenuBringATablesRowsForward)
{
    openSQLTab();
    arrowTo(u"Notes"_s);
    press(Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
    const SQLWorkspaceView* pane = app->window().findChild<SQLWorkspaceView*>();
    ASSERT_TRUE(pane && pane->isVisible()) << "the workspace shows beside the navigator";
    // The model owns the workspace and the pane draws it. The test switches tabs on the model and
    // checks the result on both.
    SQLWorkspace& workspace = sql().workspace();
    arrowTo(u"recent"_s);

    // Another tab in front: only the command brings the rows back.
    workspace.setTab(SQLWorkspace::Tab::structure);
    press(Qt::Key_F3);
    // The table is checked with the tab, since the content tab could come forward while still
    // holding another table. table() may be empty and is tested before its name is read.
    EXPECT_TRUE(test::turnedUntil([&] {
        return workspace.tab() == SQLWorkspace::Tab::content && workspace.table()
            && workspace.table()->ref.name == u"recent"_s;
    }));
    // The view selects from items, which is created without rows and never filled, so the read
    // returns nothing and the banner has to show.
    EXPECT_TRUE(test::turnedUntil([&] { return pane->content()->noRowsBanner()->isVisible(); }))
        << "an empty view reads as empty";
    EXPECT_EQ(pane->titleLabel()->text(), u"Notes › recent"_s);
    EXPECT_EQ(QApplication::focusWidget(), navigator()->list()) << "the keyboard stays in the navigator";

    // Away from the content tab once more; otherwise F3's result would still stand and the menu
    // would prove nothing.
    workspace.setTab(SQLWorkspace::Tab::structure);
    FileListTableView* list = navigator()->list();
    // visualRect gives the row's place in the coordinates of the viewport, so the click is aimed
    // at the viewport and not at the list around it.
    test::clickThroughWindow(
        list->viewport(), Qt::RightButton, list->visualRect(list->model()->index(sql().selectedIndex(), 0)).center());
    QMenu* menu = test::openedMenu();
    ASSERT_TRUE(menu);
    QAction* showRows = nullptr;
    // Found by its visible text. The pointer stays null when the menu has no such item, and the
    // assertion below reports that.
    for (QAction* item : menu->actions())
        if (item->text() == u"Show Rows"_s)
            showRows = item;
    ASSERT_TRUE(showRows);
    // actionGeometry is in the menu's own coordinates, so the menu is the widget to click.
    test::clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(showRows).center());
    EXPECT_TRUE(test::turnedUntil([&] { return workspace.tab() == SQLWorkspace::Tab::content; }));

    // The header's History lists the page read the workspace sent, newest first.
    auto* history = pane->findChild<QueryHistoryButton*>();
    ASSERT_TRUE(history && history->isVisible());
    test::clickThroughWindow(history, Qt::LeftButton, history->rect().center());
    // popup() can be null before the button has been pressed, so it is tested before its
    // visibility.
    ASSERT_TRUE(test::turnedUntil([&] { return history->popup() && history->popup()->isVisible(); }));
    const QueryHistoryList& listed = history->popup()->list();
    ASSERT_GT(listed.rowCount(), 0);
    // Entry 0 is the newest. Its kind marks it as a read made for browsing, and its text has to
    // name the view that was just shown.
    EXPECT_EQ(listed.entry(0).kind, SQLLogEntry::Kind::browse);
    EXPECT_TRUE(listed.entry(0).sql.contains(u"recent"_s)) << listed.entry(0).sql.toStdString();
    EXPECT_EQ(listed.entry(0).connection, u"Notes"_s);
    QTest::keyClick(history->popup(), Qt::Key_Escape);
    // Escape may hide the popup or delete it; either counts as closed.
    EXPECT_TRUE(test::turnedUntil([&] { return !history->popup() || !history->popup()->isVisible(); }));
}

// A saved place has to be a share of the width. Neither the number 0 nor the text "abc" is one, so
// the split has to behave as if nothing had been saved.
TEST_F(SQLTabInWindowTest, ASavedDividerPlaceThatIsNoShareLeavesTheNavigatorItsDefault)
{
    for (const QVariant& saved : {QVariant(0), QVariant(u"abc"_s)}) {
        SCOPED_TRACE(saved.toString().toStdString());
        // Stored before the window is built, so that the split made for the SQL tab meets this
        // value.
        UserDefaults::standard().set(u"split.sql"_s, saved);
        // In the first round the new window is built while the one from SetUp still exists, and
        // the assignment then destroys the old one. The reset at the end of the round means the
        // second round starts with none.
        app = test::windowOnFolders(folders.path() + u"/left"_s, folders.path() + u"/right"_s);
        ASSERT_TRUE(app);
        openSQLTab();
        auto* mode = app->window().container().host(tab().id())->findChild<SQLModeView*>();
        ASSERT_NE(mode, nullptr);
        mode->split()->setShowsSecond(true); // as the workspace pane does once it shows
        // No fraction at all, rather than a corrected number: the refused value must not turn into
        // a place of its own.
        EXPECT_EQ(mode->split()->fraction(), std::nullopt);
        // The default is 38 percent of the room that PaneSplit leaves for its panes, rounded: a
        // room of 1000 gives the navigator 380.
        EXPECT_EQ(navigator()->width(), qRound(0.38 * PaneSplit::room(mode->split()->width())));
        app.reset();
    }
    // The settings are shared by the whole program, so the value is removed before other tests
    // open a SQL tab.
    UserDefaults::standard().remove(u"split.sql"_s);
}

TEST_F(SQLTabInWindowTest, TheRowMenuDisconnectsAnOpenConnection)
{
    openSQLTab();
    arrowTo(u"Notes"_s);
    const int row = sql().selectedIndex();
    // Copied while the cursor is on the row, because entering the connection replaces the list.
    // std::get throws if the row holds something other than a connection.
    const ConnectionProfile notes = std::get<ConnectionProfile>(sql().items().at(row));
    press(Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
    press(Qt::Key_Backspace);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::connections; }));
    // Backspace leaves the connection open. Without this check the test could pass on a connection
    // that had ended before the menu was used.
    ASSERT_TRUE(sql().isConnected(notes));

    FileListTableView* list = navigator()->list();
    // The row number from before the walk still holds, as no connection was saved or removed in
    // between.
    test::clickThroughWindow(
        list->viewport(), Qt::RightButton, list->visualRect(list->model()->index(row, 0)).center());
    QMenu* menu = test::openedMenu();
    ASSERT_TRUE(menu);
    QAction* disconnect = nullptr;
    for (QAction* item : menu->actions())
        if (item->text() == u"Disconnect"_s)
            disconnect = item;
    ASSERT_TRUE(disconnect);
    test::clickThroughWindow(menu, Qt::LeftButton, menu->actionGeometry(disconnect).center());
    // The profile serves as the key here: isConnected is asked about the same connection that was
    // open above.
    EXPECT_TRUE(test::turnedUntil([&] { return !sql().isConnected(notes); }));
}

TEST_F(SQLTabInWindowTest, TheCommandsOfASQLTabAreItsOwnAndASavedSQLTabComesBack)
{
    openSQLTab();
    QStringList ids;
    for (const AppCommand& command : tab().commands())
        ids.append(command.id);
    // Compared as a whole and in order, so a command that is added, dropped or moved fails here
    // and this list has to follow.
    EXPECT_EQ(ids,
        QStringList({u"ui.menu"_s, u"sql.open"_s, u"sql.rows"_s, u"sql.new"_s, u"sql.edit"_s, u"sql.remove"_s,
            u"sql.reload"_s, u"ui.zoomIn"_s, u"ui.zoomOut"_s, u"settings.open"_s, u"ui.quit"_s}));
    // Ctrl+R reads the list again: the profiles from the store.
    const ConnectionProfile added(QUuid::createUuid(), u"Added"_s, DatabaseDriver::sqlite, {}, std::nullopt, {},
        u"/nowhere.db"_s, TLSMode::prefer);
    // Saved past the model, which still holds the old list until it is told to read again.
    ConnectionStore::shared().save(added, std::nullopt);
    press(Qt::Key_R, Qt::ControlModifier);
    // Checked without a wait: the reload has to be finished by the time the key press returns.
    EXPECT_TRUE(sql().profiles().contains(added));

    // Kept by value, since the tab itself goes with the app.
    const QUuid id = tab().id();
    // Destroyed before the next one is made, as in a restart. Assigning the new app directly would
    // build it while the first was still running.
    app.reset();
    // Built without folders or tabs from the test, so a tab with the old id can only come from the
    // saved state.
    app = std::make_unique<QuondeckApp>();
    AppModel* restored = app->tabs().tab(id);
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->mode(), AppMode::sql);
    EXPECT_EQ(TabsModel::title(*restored), u"SQL"_s);
}

// What psql, as the fixture's superuser, prints for `query` on `server`.
QString psql(const test::PostgresFixture& postgres, const test::PostgresServer& server, const QString& query,
    const QString& database = u"postgres"_s)
{
    // The password travels in PGPASSWORD, so psql does not prompt. -A and -t leave bare values
    // without header or padding, so a count prints as just "0". The arg() call with several values
    // fills the places in one pass, so a percent sign in the password or the query is not taken
    // for a place.
    return test::shell(
        u"PGPASSWORD=%1 psql -h 127.0.0.1 -p %2 -U quon -d %3 -Atc %4"_s.arg(
            test::shellQuote(postgres.password()), QString::number(server.port), database, test::shellQuote(query)))
        .output.trimmed();
}

TEST_F(SQLTabInWindowTest, WalksAPostgresServerWithAndWithoutTLSAndClosingTheTabEndsItsConnections)
{
    // The servers run as the postgres user, who cannot enter this program's private folders.
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    // Made after TMPDIR is set, because the servers' folders are laid out when the fixture is
    // built. It belongs to this test alone and its servers go with it.
    const test::PostgresFixture postgres;
    ASSERT_TRUE(postgres.problem().isEmpty()) << postgres.problem().toStdString();
    // The same walk with TLSMode::prefer on both: it has to reach the tables whether or not the
    // server offers encryption, without an alert in between.
    for (const test::PostgresServer* server : {&postgres.plain(), &postgres.tls()}) {
        // Named by port: a connection saved by an earlier run of this test names a server gone since.
        const QString name = u"Shop %1"_s.arg(server->port);
        SCOPED_TRACE(name.toStdString());
        // A call of its own: PostgreSQL refuses CREATE DATABASE inside a transaction, and several
        // statements in one -c run as one. The tables also need a login to the new database.
        psql(postgres, *server, u"CREATE DATABASE sales"_s);
        psql(postgres, *server, u"CREATE TABLE orders(id int); CREATE TABLE zones(id int)"_s, u"sales"_s);
        ConnectionStore::shared().save(ConnectionProfile(QUuid::createUuid(), name, DatabaseDriver::postgres,
                                           u"127.0.0.1"_s, server->port, u"trustuser"_s, {}, TLSMode::prefer),
            std::nullopt);
        // Counts the sessions of the program's user only. psql logs in as quon, so the asking
        // session does not count itself.
        const QString sessions = u"SELECT count(*) FROM pg_stat_activity WHERE usename = 'trustuser'"_s;

        walkToATableAndBack(name, u"PostgreSQL"_s, u"sales"_s, u"orders"_s, u"2 tables, 0 views"_s);
        // Shows that the program's session is seen by the query; without it, the zero expected
        // after Ctrl+W would prove nothing.
        EXPECT_NE(psql(postgres, *server, sessions), u"0"_s);

        // Ctrl+W: the tab goes, and its connections with it.
        press(Qt::Key_W, Qt::ControlModifier);
        // Asks the server again on each try, as it may list a session for a moment after the
        // client has left.
        EXPECT_TRUE(test::turnedUntil([&] { return psql(postgres, *server, sessions) == u"0"_s; }));
        // FORCE ends sessions still in the database, which would otherwise make the drop fail.
        psql(postgres, *server, u"DROP DATABASE sales WITH (FORCE)"_s);
    }
}

TEST_F(SQLTabInWindowTest, WalksAMariaDBServerWithAndWithoutTLS)
{
    // The servers' folders must be open to their own user, as the program's are not.
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    // Shared by the tests of the program, unlike the PostgreSQL servers. A database may therefore
    // be there already, which is why the statements below say IF NOT EXISTS.
    const test::MariaDbFixture& mariadb = test::MariaDbFixture::shared();
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    for (const int port : {mariadb.plainPort(), mariadb.tlsPort()}) {
        const QString name = u"Depot %1"_s.arg(port);
        SCOPED_TRACE(name.toStdString());
        const ConnectionProfile profile(QUuid::createUuid(), name, DatabaseDriver::mariadb, u"127.0.0.1"_s, port,
            test::MariaDbFixture::emptyPassword.user, {}, TLSMode::prefer);
        {
            // A session of the test's own, closed before the window connects. Each statement is
            // waited for, so the database exists before the table is made in it.
            DatabaseSession setup(profile, QString());
            setup.perform(u"CREATE DATABASE IF NOT EXISTS stock"_s, std::nullopt).waitForFinished();
            setup.perform(u"CREATE TABLE IF NOT EXISTS crates(id int)"_s, u"stock"_s).waitForFinished();
            setup.closeAll().waitForFinished();
        }
        ConnectionStore::shared().save(profile, std::nullopt);
        // One table takes the singular, while zero views take the plural.
        walkToATableAndBack(name, u"MariaDB / MySQL"_s, u"stock"_s, u"crates"_s, u"1 table, 0 views"_s);
        press(Qt::Key_W, Qt::ControlModifier);
        // Closing the SQL tab brings a files tab to the front. The next round waits for that, so
        // its Ctrl+2 starts from the same place.
        ASSERT_TRUE(test::turnedUntil([this] { return tab().mode() == AppMode::files; }));
    }
}

// The alert the tab shows now; null when none.
QMessageBox* visibleAlert(const QWidget& window)
{
    // findChildren also returns boxes that are hidden, such as an answered one not yet deleted, so
    // only a visible one counts.
    for (QMessageBox* box : window.findChildren<QMessageBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

// The alert the tab shows, once there is one.
QMessageBox* sqlAlert(const QWidget& window)
{
    // The result of the wait is not used: after a timeout the second look returns null, and the
    // caller's assertion reports it.
    test::turnedUntil([&] { return visibleAlert(window) != nullptr; });
    return visibleAlert(window);
}

// Compares the whole text and returns null when no button has it, so a changed label shows up as a
// missing button.
QPushButton* buttonTitled(const QMessageBox& alert, const QString& title)
{
    for (QAbstractButton* button : alert.buttons())
        if (button->text() == title)
            return qobject_cast<QPushButton*>(button);
    return nullptr;
}

// The questions of the SQL tab over a navigator of the pane colour set.
class SQLQuestionsInWindowTest : public SQLTabInWindowTest {
protected:
    void SetUp() override
    {
        // First, because the colour is set through the tab of the window it builds.
        SQLTabInWindowTest::SetUp();
        tab().settings().setPaneBackground(AppSettings::PaneKind::sqlNavigator, QColor(0xd8, 0xe8, 0xf8));
    }
    // Takes the colour back out of the settings. It goes through tab(), so a test of this fixture
    // must still have its app when it ends.
    void TearDown() override { tab().settings().setPaneBackground(AppSettings::PaneKind::sqlNavigator, std::nullopt); }
    // Ctrl+2, then Return on the connection `name`.
    void enterConnection(const QString& name)
    {
        // An alert took the activation, and no window manager gives it back.
        app->window().activateWindow();
        // openSQLTab waits for the focus widget, and there is none while the window is inactive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->window()));
        openSQLTab();
        sql().reload();
        arrowTo(name);
        // Does not wait for a result, as that differs by test: the tables, the databases, or an
        // alert that asks first.
        press(Qt::Key_Return);
    }
    // The alert and the window under it, in both themes.
    void screenshots(QMessageBox* alert, const QString& name)
    {
        EXPECT_TRUE(test::saveScreenshots(alert, name));
        EXPECT_TRUE(test::saveScreenshots(&app->window(), name + u"-window"_s));
    }
};

// Three tables marked with Shift+Down, F8: the alert asks, a stray Return
// drops nothing, and the drop button drops in row order up to the first failure.
TEST_F(SQLQuestionsInWindowTest, F8DropsTheTablesMarkedWithShiftDownAfterAsking)
{
    // Static, because the saved connection goes on naming a file in this folder after the test has
    // ended.
    static test::TempDir files;
    // Id128 writes the id as 32 hex digits without braces or dashes, which suits a file name and
    // makes it new in each run.
    const QString path = test::makeDatabase(files, u"drops-%1.db"_s.arg(QUuid::createUuid().toString(QUuid::Id128)),
        u"CREATE TABLE t1(id int); CREATE TABLE t2(id int); CREATE TABLE t3(id int);"
        "CREATE VIEW v AS SELECT * FROM t3;"_s);
    // The last six digits of that id: a file "drops-…9f3c2d.db" gives the connection "Drops
    // 9f3c2d", which tells it apart from those of earlier runs.
    const QString name = u"Drops %1"_s.arg(QFileInfo(path).baseName().right(6));
    ConnectionStore::shared().save(ConnectionProfile(QUuid::createUuid(), name, DatabaseDriver::sqlite, {},
                                       std::nullopt, {}, path, TLSMode::prefer),
        std::nullopt);
    enterConnection(name);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
    arrowTo(u"t1"_s);
    press(Qt::Key_Down, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    // Row 0 is "..", so t1 to t3 are rows 1 to 3. The first Shift+Down marks t1 and t2, the second
    // adds t3.
    ASSERT_TRUE(test::turnedUntil([this] { return sql().selectedRows() == std::set {1, 2, 3}; }));

    press(Qt::Key_F8);
    QMessageBox* alert = sqlAlert(app->window());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), u"Drop 3 tables?"_s);
    EXPECT_EQ(alert->informativeText(),
        u"t1, t2, t3\n\nDROP TABLE on the server: the tables and every row in them are gone for good. There is no undo."_s);
    EXPECT_EQ(alert->defaultButton(), buttonTitled(*alert, u"Cancel"_s));
    EXPECT_TRUE(test::turnedUntil([&] { return alert->focusWidget() == buttonTitled(*alert, u"Cancel"_s); }))
        << "the keyboard starts on Cancel";
    // The screenshots' change of style leaves the focus on the drop button: Return still cancels.
    screenshots(alert, u"sql-drop-question"_s);
    QTest::keyClick(alert, Qt::Key_Return);
    // Both sides have to let go: the model forgets its question and the box leaves the screen.
    ASSERT_TRUE(test::turnedUntil([&] { return !sql().pendingRemoval() && !visibleAlert(app->window()); }));
    // Read from the file and not from the program's list, which could be out of date.
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT count(*) FROM sqlite_master WHERE type = 'table'"_s), u"3"_s);

    // Someone else drops the second meanwhile: its DROP fails, the third is kept.
    test::sqliteQuery(path, u"DROP TABLE t2"_s);
    // The marks outlived the cancelled question, so F8 asks about the same three tables without
    // marking them again.
    press(Qt::Key_F8);
    alert = sqlAlert(app->window());
    ASSERT_TRUE(alert);
    QPushButton* drop = buttonTitled(*alert, u"Drop Tables"_s);
    ASSERT_TRUE(drop);
    QTest::mouseClick(drop, Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([&] { return sql().errorMessage().has_value(); }));
    // Of the five rows "..", t1, t2, t3 and v, three remain: t1 was dropped here, t2 from outside,
    // and t3 was not tried after the failure.
    EXPECT_TRUE(test::turnedUntil([&] { return sql().entries().size() == 3; })) << "the list read again";
    EXPECT_EQ(test::sqliteQuery(path, u"SELECT group_concat(name) FROM sqlite_master"_s), u"t3,v"_s);
    ElidedLabel* status = nullptr;
    EXPECT_TRUE(test::turnedUntil([&] {
        // The navigator has several elided labels, so the one wanted is found by the error text it
        // shows. It is searched for on each turn because the text is drawn later.
        for (ElidedLabel* label : navigator()->findChildren<ElidedLabel*>())
            if (label->text() == *sql().errorMessage())
                status = label;
        return status != nullptr;
    }));
    ASSERT_TRUE(status);
    // Checked over the pane colour from SetUp, which must not take the place of the error's own
    // colour.
    EXPECT_EQ(status->palette().color(QPalette::WindowText), QColor(Qt::red)) << "the error in red";
    EXPECT_TRUE(test::saveScreenshots(&app->window(), u"sql-drop-failed"_s));
}

// F8 on three tables marked with Shift+Down on the servers: the second cannot
// go while something depends on it, the first is gone and the third kept.
TEST_F(SQLQuestionsInWindowTest, F8OnTheServersStopsAtTheTableSomethingDependsOn)
{
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    const test::PostgresFixture postgres;
    ASSERT_TRUE(postgres.problem().isEmpty()) << postgres.problem().toStdString();
    const test::MariaDbFixture& mariadb = test::MariaDbFixture::shared();
    ASSERT_TRUE(mariadb.problem().isEmpty()) << mariadb.problem().toStdString();
    const struct Case {
        ConnectionProfile profile;
        // The two servers need different things here: PostgreSQL refuses to drop a table that a
        // view reads, MariaDB does not. There a foreign key holds t2, and InnoDB is the engine
        // that enforces it.
        QString dependent; // on t2
    } cases[] = {
        {ConnectionProfile(QUuid::createUuid(), u"Drops on PostgreSQL %1"_s.arg(postgres.plain().port),
             DatabaseDriver::postgres, u"127.0.0.1"_s, postgres.plain().port, u"trustuser"_s, {}, TLSMode::prefer),
            u"CREATE VIEW v AS SELECT * FROM t2"_s},
        {ConnectionProfile(QUuid::createUuid(), u"Drops on MariaDB %1"_s.arg(mariadb.plainPort()),
             DatabaseDriver::mariadb, u"127.0.0.1"_s, mariadb.plainPort(), test::MariaDbFixture::emptyPassword.user, {},
             TLSMode::prefer),
            u"CREATE TABLE v(id int, FOREIGN KEY (id) REFERENCES t2(id)) ENGINE=InnoDB"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.profile.name.toStdString());
        // No keyring here: users without a password. PostgreSQL's superuser makes the database for trustuser.
        const bool onPostgres = c.profile.driver == DatabaseDriver::postgres;
        // A copy with only the user replaced. It is used on PostgreSQL alone, as MariaDB's case
        // logs in with its own profile.
        ConnectionProfile admin = c.profile;
        admin.user = u"quon"_s;
        // Makes a new session on each call, once for the setup and once for the cleanup, and the
        // caller closes it.
        const auto adminSession = [&] {
            return onPostgres ? std::make_unique<DatabaseSession>(admin, postgres.password())
                              : std::make_unique<DatabaseSession>(c.profile, QString());
        };
        // Run before the case too, since the MariaDB server is shared and may still hold the
        // database. WITH (FORCE) is PostgreSQL's own clause, so it is left out for MariaDB.
        const QString drop = u"DROP DATABASE IF EXISTS marked"_s + (onPostgres ? u" WITH (FORCE)"_s : QString());
        {
            const std::unique_ptr<DatabaseSession> setup = adminSession();
            setup->perform(drop, std::nullopt).waitForFinished();
            // With trustuser as the owner, the profile's user may create tables in the new
            // database.
            setup->perform(u"CREATE DATABASE marked"_s + (onPostgres ? u" OWNER trustuser"_s : QString()), std::nullopt)
                .waitForFinished();
            setup->closeAll().waitForFinished();
            // Logged in as the user the window will use, so the tables belong to the one who later
            // drops them; PostgreSQL would refuse a user who doesn't own them.
            DatabaseSession tables(c.profile, QString());
            // In this order, because the dependent object refers to t2. It is named v in both
            // cases, so one expected list serves both.
            for (const QString& statement : {u"CREATE TABLE t1(id int PRIMARY KEY)"_s,
                     u"CREATE TABLE t2(id int PRIMARY KEY)"_s, u"CREATE TABLE t3(id int PRIMARY KEY)"_s, c.dependent})
                tables.perform(statement, u"marked"_s).waitForFinished();
            tables.closeAll().waitForFinished();
        }
        ConnectionStore::shared().save(c.profile, std::nullopt);
        enterConnection(c.profile.name);
        ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::databases; }))
            << sql().errorMessage().value_or(QString()).toStdString();
        arrowTo(u"marked"_s);
        press(Qt::Key_Return);
        ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::tables; }));
        arrowTo(u"t1"_s);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_F8);
        QMessageBox* alert = sqlAlert(app->window());
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->text(), u"Drop 3 tables?"_s);
        QTest::mouseClick(buttonTitled(*alert, u"Drop Tables"_s), Qt::LeftButton);
        ASSERT_TRUE(test::turnedUntil([&] { return sql().errorMessage().has_value(); }));
        // t1 is gone, t2 was refused, t3 was never tried and v still stands. The names are
        // compared, not just their number, to show where the drop stopped.
        EXPECT_TRUE(test::turnedUntil([&] {
            QStringList names;
            for (const FileEntry& entry : sql().entries())
                names.append(entry.name);
            return names == QStringList({u".."_s, u"t2"_s, u"t3"_s, u"v"_s});
        })) << "the list read again";
        EXPECT_TRUE(test::turnedUntil([&] { return navigator()->statusShown() == *sql().errorMessage(); }));
        // Closes the tab, and its connections with it, before the database is dropped, and leaves
        // a files tab for the next case.
        press(Qt::Key_W, Qt::ControlModifier);
        ASSERT_TRUE(test::turnedUntil([this] { return tab().mode() == AppMode::files; }));
        const std::unique_ptr<DatabaseSession> cleanup = adminSession();
        cleanup->perform(drop, std::nullopt).waitForFinished();
        cleanup->closeAll().waitForFinished();
    }
}

// The Commands menu offers the removal of the connection under the cursor and
// asks first; Escape keeps it, with its keyring entry.
TEST_F(SQLQuestionsInWindowTest, TheCommandsMenuAsksBeforeRemovingAConnection)
{
    // Works on the connection SetUp saved once for the program, so the question must end in a
    // refusal: later tests still look for "Notes".
    openSQLTab();
    arrowTo(u"Notes"_s);
    ASSERT_TRUE(test::chooseFromMenuBar(*app->window().menuBar(), u"&Commands"_s, u"Remove connection…"_s));
    QMessageBox* alert = sqlAlert(app->window());
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->text(), u"Remove the connection “Notes”?"_s);
    EXPECT_EQ(alert->informativeText(),
        u"Only the entry in this list and its password in the keyring go; nothing on the server changes."_s);
    screenshots(alert, u"sql-remove-question"_s);
    QTest::keyClick(alert, Qt::Key_Escape);
    // Escape has to clear the model's question as well as the box, as Cancel does for a drop.
    ASSERT_TRUE(test::turnedUntil([&] { return !sql().pendingRemoval() && !visibleAlert(app->window()); }));
    EXPECT_TRUE(sql().profiles().end()
        != std::find_if(sql().profiles().begin(), sql().profiles().end(),
            [](const ConnectionProfile& profile) { return profile.name == u"Notes"_s; }));
}

// A server elsewhere without encryption asks before the login; "127.1" is the
// fixture's own address in a form that is not exempted as this computer.
TEST_F(SQLQuestionsInWindowTest, AServerWithoutEncryptionAsksAndTheConsentConnects)
{
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    const test::PostgresFixture postgres;
    ASSERT_TRUE(postgres.problem().isEmpty()) << postgres.problem().toStdString();
    const QString name = u"Far %1"_s.arg(postgres.plain().port);
    ConnectionProfile profile(QUuid::createUuid(), name, DatabaseDriver::postgres, u"127.1"_s, postgres.plain().port,
        u"trustuser"_s, {}, TLSMode::prefer);
    ConnectionStore::shared().save(profile, std::nullopt);

    enterConnection(name);
    QMessageBox* alert = sqlAlert(app->window());
    ASSERT_TRUE(alert) << sql().errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(alert->text(), u"127.1 does not offer encryption"_s);
    EXPECT_TRUE(alert->informativeText().contains(u"this computer"_s));
    EXPECT_EQ(alert->defaultButton(), buttonTitled(*alert, u"Cancel"_s));
    screenshots(alert, u"sql-unencrypted-question"_s);
    QTest::keyClick(alert, Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return !sql().unencryptedQuestion(); }));
    // The profile saved last is the last in the store. Its answer is still unset, not false: a
    // refusal is not remembered.
    EXPECT_EQ(ConnectionStore::shared().profiles().last().acceptsUnencrypted, std::nullopt);

    // The cursor is still on the connection, and with no answer stored the same question has to
    // come up again.
    press(Qt::Key_Return);
    alert = sqlAlert(app->window());
    ASSERT_TRUE(alert);
    QTest::mouseClick(buttonTitled(*alert, u"Connect Without Encryption"_s), Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::databases; }));
    EXPECT_FALSE(sql().errorMessage());
    // The consent is written into the saved profile, so it belongs to this connection alone.
    EXPECT_EQ(ConnectionStore::shared().profiles().last().acceptsUnencrypted, true);
    // Ends the tab's connections while the fixture's server is still running.
    press(Qt::Key_W, Qt::ControlModifier);
}

// A certificate the check refuses: its fingerprint and names, and trust connects.
TEST_F(SQLQuestionsInWindowTest, AnUncheckedCertificateIsShownAndTrustConnects)
{
    const test::ScopedEnv sharedTemp("TMPDIR", QByteArray("/tmp"));
    const test::TrustStore system(false);
    const test::PostgresFixture postgres;
    ASSERT_TRUE(postgres.problem().isEmpty()) << postgres.problem().toStdString();
    const QString name = u"Checked %1"_s.arg(postgres.tls().port);
    // TLSMode::verify, unlike the prefer of the other tests: here the certificate is checked, and
    // one that fails leads to the question.
    ConnectionStore::shared().save(ConnectionProfile(QUuid::createUuid(), name, DatabaseDriver::postgres,
                                       u"127.0.0.1"_s, postgres.tls().port, u"trustuser"_s, {}, TLSMode::verify),
        std::nullopt);
    // Worked out from the test certificate and not read from the alert, so the same value can
    // check both the text shown and the one stored.
    const QString fingerprint
        = test::TestCertificates::fingerprint(test::TestCertificates::shared().localhost.certificate);

    enterConnection(name);
    QMessageBox* alert = sqlAlert(app->window());
    ASSERT_TRUE(alert) << sql().errorMessage().value_or(QString()).toStdString();
    EXPECT_EQ(alert->text(), u"The certificate of 127.0.0.1 could not be verified"_s);
    EXPECT_TRUE(alert->informativeText().contains(fingerprint)) << alert->informativeText().toStdString();
    EXPECT_EQ(alert->defaultButton(), buttonTitled(*alert, u"Cancel"_s));
    screenshots(alert, u"sql-certificate-question"_s);
    QTest::mouseClick(buttonTitled(*alert, u"Trust This Certificate"_s), Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([this] { return sql().level().kind == SQLModel::Level::Kind::databases; }));
    EXPECT_FALSE(sql().errorMessage());
    // Trust is kept as this one fingerprint in the profile, so a different certificate would not
    // match it.
    EXPECT_EQ(ConnectionStore::shared().profiles().last().trustedCertificate, fingerprint);
    press(Qt::Key_W, Qt::ControlModifier);
}

} // namespace
} // namespace quon
