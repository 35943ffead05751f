// Removing from the navigator: a saved connection leaves the list, and the
// marked tables and views are dropped on the server one after another, the
// first failure stopping the rest. Over SQLite files made by the sqlite3 tool.
#include "NavigatorFixture.h"
#include "core/sql/SQLLog.h"
#include "model/sql/NavigatorMenu.h"
#include "support/PrintQString.h"
#include "support/SqliteFixtures.h"

#include <QScopeGuard>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

class NavigatorRemoval : public NavigatorFixture {
protected:
    // The rows named, marked, the cursor on the last of them.
    static void mark(SQLModel& model, const QStringList& rows)
    {
        std::set<int> marked;
        for (const QString& name : rows)
            marked.insert(int(names(model).indexOf(name)));
        ASSERT_FALSE(marked.contains(-1));
        model.reportSelection(int(names(model).indexOf(rows.last())), marked);
    }
    // Confirms what the model asks, and waits for the list read again after it.
    static void confirm(SQLModel& model)
    {
        ASSERT_TRUE(model.pendingRemoval());
        const qint64 before = model.revision();
        model.confirmRemoval(*model.pendingRemoval());
        EXPECT_FALSE(model.pendingRemoval());
        FakeServer::turnUntil([&] { return model.revision() != before && !model.activity(); });
        QCoreApplication::processEvents();
    }
};

TEST_F(NavigatorRemoval, DropsTheMarkedTablesInRowOrderAndStopsAtTheFirstFailure)
{
    const QString path = makeDatabase(dir, u"shop.db"_s,
        u"CREATE TABLE t1(id int); CREATE TABLE t2(id int); CREATE TABLE t3(id int);"
        "CREATE VIEW v AS SELECT * FROM t3;"_s);
    savedFile(u"shop"_s, path);
    QStringList sent;
    std::mutex lock;
    SQLLog::setSink([&](const SQLLogEntry& entry) {
        if (entry.kind == SQLLogEntry::Kind::change) {
            const std::lock_guard held(lock);
            sent.append(entry.sql);
        }
    });
    const auto unset = qScopeGuard([] { SQLLog::setSink({}); });
    SQLModel model(store);
    walkInto(model, u"shop"_s);
    ASSERT_EQ(names(model), QStringList({u".."_s, u"t1"_s, u"t2"_s, u"t3"_s, u"v"_s}));

    mark(model, {u"t1"_s, u"t2"_s, u"t3"_s, u"v"_s});
    EXPECT_EQ(NavigatorMenu::removalTitle(model, model.items().at(1)), u"Drop 4 Tables and Views…"_s);
    model.reportSelection(1, {1, 2, 3});
    EXPECT_EQ(NavigatorMenu::removalTitle(model, model.items().at(1)), u"Drop 3 Tables…"_s);
    model.requestRemoval();
    ASSERT_TRUE(model.pendingRemoval());
    EXPECT_EQ(model.pendingRemoval()->title(), u"Drop 3 tables?"_s);
    // Someone else drops the second meanwhile: its DROP fails.
    sqliteQuery(path, u"DROP TABLE t2"_s);

    confirm(model);
    EXPECT_EQ(sent, QStringList({u"DROP TABLE \"t1\""_s, u"DROP TABLE \"t2\""_s})) << "the third is never sent";
    EXPECT_EQ(names(model), QStringList({u".."_s, u"t3"_s, u"v"_s}));
    ASSERT_TRUE(model.errorMessage());
    EXPECT_TRUE(model.errorMessage()->contains(u"no such table"_s)) << model.errorMessage()->toStdString();
    EXPECT_EQ(model.statusText(), u"1 table, 1 view"_s) << "the error shows over it";

    // With the cursor outside the marking, only the cursor's row goes.
    model.reportSelection(2, {1});
    EXPECT_EQ(NavigatorMenu::removalTitle(model, model.items().at(2)), u"Drop View…"_s);
    model.requestRemoval();
    confirm(model);
    EXPECT_FALSE(model.errorMessage());
    EXPECT_EQ(names(model), QStringList({u".."_s, u"t3"_s}));
}

TEST_F(NavigatorRemoval, DropsHostileNamesExactly)
{
    // Each beside the names a careless quoting would reach instead.
    const QStringList hostile {
        u"a\"b"_s, u"a]b"_s, u"x.y"_s, u"new\nline"_s, QString(2000, u'n'), u"a`b"_s, u"名前"_s, u"it's"_s};
    const QStringList decoys {u"a"_s, u"b"_s, u"x"_s, u"y"_s, u"new"_s, u"line"_s, u"it"_s};
    const SQLDialect dialect(DatabaseDriver::sqlite);
    QString create;
    for (const QString& name : hostile + decoys)
        create += u"CREATE TABLE "_s + dialect.quote(name) + u"(id int);"_s;
    savedFile(u"odd"_s, makeDatabase(dir, u"odd.db"_s, create));
    SQLModel model(store);
    walkInto(model, u"odd"_s);
    mark(model, hostile);
    model.requestRemoval();
    confirm(model);
    EXPECT_FALSE(model.errorMessage()) << model.errorMessage()->toStdString();
    QStringList left = decoys;
    left.sort();
    EXPECT_EQ(sortedNames(model), left);
}

TEST_F(NavigatorRemoval, RemovesOnlyWhatTheCursorStandsOn)
{
    const QString path = makeDatabase(dir, u"shop.db"_s, u"CREATE TABLE t1(id int);"_s);
    const ConnectionProfile first = savedFile(u"first"_s, path);
    const ConnectionProfile second = saved(u"second"_s, DatabaseDriver::mariadb, {}, u"s3cret"_s);
    SQLModel model(store);

    model.reportSelection(1, {1});
    EXPECT_EQ(NavigatorMenu::removalTitle(model, model.items().at(1)), u"Remove…"_s);
    model.requestRemoval();
    ASSERT_TRUE(model.pendingRemoval());
    EXPECT_EQ(model.pendingRemoval()->title(), u"Remove the connection “second”?"_s);
    model.dismissRemoval();
    EXPECT_FALSE(model.pendingRemoval());
    EXPECT_EQ(store.profiles().size(), 2) << "Cancel removes nothing";

    model.requestRemoval();
    confirm(model);
    EXPECT_EQ(names(model), QStringList({u"first"_s}));
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(store.profiles(), QList({first}));
    EXPECT_EQ(store.password(second.id), std::nullopt) << "its password goes with it";

    // Neither a database nor the ".." row asks anything.
    walkInto(model, u"first"_s);
    model.reportSelection(0, {0});
    model.requestRemoval();
    EXPECT_FALSE(model.pendingRemoval());
}

} // namespace
