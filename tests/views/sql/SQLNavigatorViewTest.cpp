// The navigator pane over real SQLite files: what its lines say at each level
// and after a failure, the empty state, and how it looks in both themes.
#include "views/sql/SQLNavigatorView.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/SQLModel.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "widgets/PaneEnvironment.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace quon {
namespace {

struct NavigatorPane {
    // Declared first and so destroyed last: the settings, the store and the database all keep
    // their files in this directory.
    test::TempDir dir;
    UserDefaults defaults {dir.file(u"Quondeck.json"_s)};
    AppSettings settings {defaults};
    ConnectionStore store {dir.file(u"state.sqlite"_s), std::make_shared<MemorySecrets>()};
    // Two tables and one view, which is where the status "2 tables, 1 view" comes from. The member
    // holds the path that the connection profiles point to.
    QString notes = test::makeDatabase(dir, u"notes.db"_s,
        u"CREATE TABLE items(id INTEGER PRIMARY KEY);"
        "INSERT INTO items VALUES (1), (2), (3);"
        "CREATE TABLE tags(name TEXT);"
        "CREATE VIEW recent AS SELECT * FROM items;"_s);
    // The model is declared before the pane, so the pane and the view inside it are destroyed
    // first and the view never outlives the model it refers to.
    std::unique_ptr<SQLModel> model;
    QWidget pane;
    SQLNavigatorView* view = nullptr;

    // A file database needs a name and a path; the other fields stay empty. Every call makes a new
    // id, so the same file saved under two names gives two connections.
    void save(const QString& name, const QString& path)
    {
        store.save(ConnectionProfile(
                       QUuid::createUuid(), name, DatabaseDriver::sqlite, {}, std::nullopt, {}, path, TLSMode::prefer),
            std::nullopt);
    }
    // The model is made here and not with the struct, so connections saved before this call are
    // listed at once. Later ones need a reload. Call it once per pane, as a widget takes just one
    // layout.
    void show(std::optional<QColor> colour = std::nullopt)
    {
        model = std::make_unique<SQLModel>(store);
        view = new SQLNavigatorView(*model, settings, {});
        auto* column = new QVBoxLayout(&pane);
        column->setContentsMargins(0, 0, 0, 0);
        // Adding the view to the layout makes it a child of the pane, which then owns it.
        column->addWidget(view);
        PaneEnvironment::setPaneKind(&pane, AppSettings::PaneKind::sqlNavigator);
        PaneEnvironment::setPaneBackground(&pane, colour);
        pane.resize(460, 300);
        pane.show();
    }
    // Enter on the row named `name`, and the load's end.
    void walkInto(const QString& name)
    {
        // Rows are looked up in the model's own entries and not in the list widget, whose first
        // row may be "..". The name has to exist, or whatever was selected before is opened.
        for (int row = 0; row < model->entries().size(); ++row)
            if (model->entries().at(row).name == name)
                model->reportSelection(row, {row});
        model->activateSelection();
        // Loading runs in the background, and no activity means that it has ended, well or badly.
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(test::turnedUntil([this] { return !model->activity(); }));
        // A little more time in the event loop lets the view catch up with the model before its
        // texts are read.
        test::turnFor(std::chrono::milliseconds(20));
    }
};

TEST(SQLNavigatorView, TheLinesFollowTheLevelAndAFailureTakesTheStatusPlace)
{
    NavigatorPane host;
    host.save(u"Notes"_s, host.notes);
    // No such file is ever made, so entering this connection has to fail.
    host.save(u"Gone"_s, host.dir.file(u"missing.db"_s));
    host.show();
    EXPECT_FALSE(host.view->showsEmptyState());
    EXPECT_EQ(host.view->pathText(), u"Connections"_s);
    EXPECT_EQ(host.view->statusShown(), u"2 connections"_s);
    EXPECT_EQ(host.view->driverShown(), QString()) << "no current profile";

    host.walkInto(u"Notes"_s);
    EXPECT_EQ(host.view->pathText(), u"Connections › Notes"_s);
    EXPECT_EQ(host.view->statusShown(), u"2 tables, 1 view"_s);
    EXPECT_EQ(host.view->driverShown(), u"SQLite"_s);
    QAbstractItemModel& rows = *host.view->list()->model();
    // The way up, the two tables and the view.
    ASSERT_EQ(rows.rowCount(), 4);
    QStringList shown;
    for (int row = 0; row < rows.rowCount(); ++row)
        shown.append(rows.index(row, 0).data().toString());
    EXPECT_EQ(shown, QStringList({u".."_s, u"items"_s, u"tags"_s, u"recent"_s})) << "each row's own name";

    // Connections are listed at the top level, so "Gone" can be found again only after going up.
    host.model->goUp();
    host.walkInto(u"Gone"_s);
    ASSERT_TRUE(host.model->errorMessage());
    EXPECT_EQ(host.view->statusShown(), *host.model->errorMessage());
    // Guards against an error that merely repeats the usual status, which would let the check
    // above pass for nothing.
    EXPECT_NE(host.view->statusShown(), host.model->statusText());
}

TEST(SQLNavigatorView, WithoutConnectionsTheListSaysSo)
{
    NavigatorPane host;
    host.show();
    EXPECT_TRUE(host.view->showsEmptyState());
    EXPECT_EQ(host.view->statusShown(), u"0 connections"_s);
    host.save(u"Notes"_s, host.notes);
    // The view is already on show, so saving to the store is not enough: the model has to read it
    // again.
    host.model->reload();
    test::turnFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(host.view->showsEmptyState());
}

TEST(SQLNavigatorView, Screenshots)
{
    for (const auto& [name, colour] : {std::pair {u"sql-navigator"_s, std::optional<QColor>()},
             std::pair {u"sql-navigator-pane-colour"_s, std::optional(QColor(0xF4, 0xEC, 0xD8))}}) {
        NavigatorPane host;
        host.save(u"Notes"_s, host.notes);
        // The same file under a second name, so the list has two lines to show.
        host.save(u"Archive"_s, host.notes);
        host.show(colour);
        EXPECT_TRUE(test::saveScreenshots(&host.pane, name + u"-connections"_s));
        host.walkInto(u"Notes"_s);
        EXPECT_TRUE(test::saveScreenshots(&host.pane, name + u"-tables"_s));
    }
    // Nothing is saved before the pane is shown, which gives the picture of the empty state.
    NavigatorPane empty;
    empty.show();
    EXPECT_TRUE(test::saveScreenshots(&empty.pane, u"sql-navigator-empty"_s));
}

} // namespace
} // namespace quon
