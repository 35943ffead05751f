// Drops on the PostgreSQL and MariaDB fixtures: in row order, the first
// failure stopping the rest, and hostile names dropped exactly.
#include "PostgresNavigator.h"
#include "support/MariaDbFixture.h"
#include "support/PrintQString.h"

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// Drops marked tables through the navigator on running PostgreSQL and MariaDB servers and compares
// the rows that remain. A case saves a profile, lets makeDatabase build its tables, walks into the
// database and calls dropMarked, which confirms the removal and waits for the new list.
// makeDatabase also leaves a cleanup in m_cleanup for TearDown to run. The tests loop over both
// servers inside one body, so they disconnect the model and call TearDown by hand at the end of
// each round.
class DropOnServers : public PostgresNavigator {
protected:
    void SetUp() override
    {
        PostgresNavigator::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body. TearDown still runs, and finds
        // no cleanup set.
        ASSERT_TRUE(MariaDbFixture::shared().problem().isEmpty()) << MariaDbFixture::shared().problem().toStdString();
    }

    ConnectionProfile savedPostgres()
    {
        ConnectionProfile profile(QUuid::createUuid(), u"pg"_s, DatabaseDriver::postgres, u"127.0.0.1"_s,
            postgres().plain().port, u"quon"_s, {}, TLSMode::prefer);
        EXPECT_TRUE(store.save(profile, postgres().password()));
        return profile;
    }
    ConnectionProfile savedMariaDb()
    {
        ConnectionProfile profile(QUuid::createUuid(), u"maria"_s, DatabaseDriver::mariadb, u"127.0.0.1"_s,
            MariaDbFixture::shared().plainPort(), MariaDbFixture::emptyPassword.user, {}, TLSMode::prefer);
        // The fixture's user has an empty password, so no password is stored for it.
        EXPECT_TRUE(store.save(profile, std::nullopt));
        return profile;
    }
    // A fresh database `database` holding what `statements` make, dropped again at the end of the test.
    void makeDatabase(
        SQLModel& model, const ConnectionProfile& profile, const QString& database, const QStringList& statements)
    {
        const SQLDialect dialect(profile.driver);
        // The same text runs before the database is made and again at cleanup, and IF EXISTS lets
        // both pass when there is nothing to drop. PostgreSQL refuses to drop a database that
        // other sessions are using, and FORCE ends those sessions first.
        const QString drop = u"DROP DATABASE IF EXISTS "_s + dialect.quote(database)
            + (profile.driver == DatabaseDriver::postgres ? u" WITH (FORCE)"_s : QString());
        // No database is named, because PostgreSQL cannot drop the database a session is connected
        // to. Each statement is waited for before the next is sent.
        model.session(profile)->perform(drop, std::nullopt).waitForFinished();
        model.session(profile)
            ->perform(u"CREATE DATABASE "_s + dialect.quote(database), std::nullopt)
            .waitForFinished();
        // Order matters: a view or foreign key on t2 can only be made once t2 exists.
        for (const QString& statement : statements)
            model.session(profile)->perform(statement, database).waitForFinished();
        // The profile and the text are captured by value because the arguments are gone when
        // TearDown runs. The cleanup makes its own model, since the test's model is a local that
        // no longer exists when gtest calls TearDown.
        m_cleanup = [this, profile, drop] {
            SQLModel cleanup(store);
            cleanup.session(profile)->perform(drop, std::nullopt).waitForFinished();
            cleanup.disconnectAll();
        };
    }
    void TearDown() override
    {
        // The cleanup is taken out before it runs, so gtest's own TearDown after a call by hand
        // finds nothing left to do.
        if (const std::function<void()> cleanup = std::exchange(m_cleanup, nullptr))
            cleanup();
    }
    // Marks the rows named, the cursor on the first, asks and confirms; waits for the list read again.
    static void dropMarked(SQLModel& model, const QStringList& rows)
    {
        // The set is ordered, so its first element is the topmost row whatever order the names
        // come in: t1, t2 and t3 below ".." give 1, 2, 3 and the cursor on 1.
        std::set<int> marked;
        for (const QString& name : rows)
            marked.insert(int(names(model).indexOf(name)));
        // A name that is not listed gives -1. A failure here leaves only this helper, and the
        // calling test goes on.
        ASSERT_FALSE(marked.contains(-1)) << (names(model).join(u',')).toStdString();
        model.reportSelection(*marked.begin(), marked);
        model.requestRemoval();
        ASSERT_TRUE(model.pendingRemoval());
        // Read before confirming, because the wait looks for a change from this value.
        const qint64 before = model.revision();
        model.confirmRemoval(*model.pendingRemoval());
        FakeServer::turnUntil([&] { return model.revision() != before && !model.activity(); });
        QCoreApplication::processEvents();
    }

private:
    std::function<void()> m_cleanup;
};

// The second of three cannot go while something depends on it: the first is
// gone, the third kept, and the server's reason shows.
TEST_F(DropOnServers, TheFirstFailureStopsTheRest)
{
    const struct Case {
        const char* what;
        bool postgres;
        QString dependent; // on t2
        // A piece of the server's message, looked for without regard to case.
        QString reason;
    } cases[] = {
        {"PostgreSQL, a view", true, u"CREATE VIEW v AS SELECT * FROM t2"_s, u"depend"_s},
        {"MariaDB, a foreign key", false, u"CREATE TABLE v(id int, FOREIGN KEY (id) REFERENCES t2(id)) ENGINE=InnoDB"_s,
            u"foreign key"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ConnectionProfile profile = c.postgres ? savedPostgres() : savedMariaDb();
        SQLModel model(store);
        makeDatabase(model, profile, u"drops"_s,
            {u"CREATE TABLE t1(id int PRIMARY KEY)"_s, u"CREATE TABLE t2(id int PRIMARY KEY)"_s,
                u"CREATE TABLE t3(id int PRIMARY KEY)"_s, c.dependent});
        walkInto(model, profile.name);
        walkInto(model, u"drops"_s);
        dropMarked(model, {u"t1"_s, u"t2"_s, u"t3"_s});
        // t1 went first, t2 was refused because v needs it, and t3 was not tried. v was never
        // marked.
        EXPECT_EQ(names(model), QStringList({u".."_s, u"t2"_s, u"t3"_s, u"v"_s}));
        ASSERT_TRUE(model.errorMessage());
        EXPECT_TRUE(model.errorMessage()->contains(c.reason, Qt::CaseInsensitive))
            << model.errorMessage()->toStdString();
        model.disconnectAll();
        TearDown();
    }
}

TEST_F(DropOnServers, HostileNamesAreDroppedExactly)
{
    const QString database = u"we\"ird ✓"_s;
    const QStringList hostile {u"a\"b"_s, u"a]b"_s, u"x.y"_s, u"new\nline"_s, u"a`b"_s, u"名前"_s, u"it's"_s};
    // These are pieces the hostile names could fall into if quoting broke: a"b into a and b, x.y
    // into x and y, it's into it. A drop that hit one would show in the final list.
    const QStringList decoys {u"a"_s, u"b"_s, u"x"_s, u"y"_s, u"new"_s, u"it"_s};
    for (const bool postgres : {true, false}) {
        SCOPED_TRACE(postgres ? "PostgreSQL" : "MariaDB");
        const ConnectionProfile profile = postgres ? savedPostgres() : savedMariaDb();
        const SQLDialect dialect(profile.driver);
        // PostgreSQL keeps the first 63 bytes of a 2,000-character name; MariaDB refuses past 64.
        const QStringList dropped = postgres ? hostile + QStringList {QString(63, u'n')} : hostile;
        QStringList create;
        // The table is created with 2,000 letters but marked under the 63 that PostgreSQL keeps,
        // the name its row has.
        for (const QString& name : hostile + decoys + (postgres ? QStringList {QString(2000, u'n')} : QStringList()))
            create.append(u"CREATE TABLE "_s + dialect.quote(name) + u"(id int)"_s);
        SQLModel model(store);
        makeDatabase(model, profile, database, create);
        walkInto(model, profile.name);
        walkInto(model, database);
        dropMarked(model, dropped);
        EXPECT_FALSE(model.errorMessage()) << (model.errorMessage().value_or(QString())).toStdString();
        QStringList left = decoys;
        left.sort();
        EXPECT_EQ(sortedNames(model), left);
        model.disconnectAll();
        TearDown();
    }
}

} // namespace
