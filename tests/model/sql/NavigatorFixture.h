#pragma once

#include "core/sql/ConnectionStore.h"
#include "core/sql/MemorySecrets.h"
#include "core/sql/SQLConnection.h"
#include "model/sql/SQLModel.h"
#include "support/HeldPromise.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPromise>
#include <gtest/gtest.h>
#include <mutex>

namespace quon::test {

// A MariaDB-speaking server behind the model's connector: connects and
// statements wait until the test lets them through, so every interleaving of
// a load with the user's moves can be set up exactly.
class FakeServer {
public:
    using Results = QList<SQLResult>;

    bool holdConnects = false;

    SQLModel::Reach reach()
    {
        return {[this](DatabaseDriver, const ConnectRequest& request) { return connect(request); }, {}};
    }

    // Turns the event loop until `count` statements came, and gives the last.
    Held<Results> statement(qsizetype count)
    {
        turnUntil([&] { return sentCount() >= count; });
        const std::lock_guard lock(m_lock);
        return m_statements.value(count - 1);
    }
    Held<std::shared_ptr<SQLConnection>> pendingConnect(qsizetype count)
    {
        turnUntil([&] {
            const std::lock_guard lock(m_lock);
            return m_connects.size() >= count;
        });
        const std::lock_guard lock(m_lock);
        return m_connects.value(count - 1);
    }
    // The text of every statement sent, in order.
    QStringList texts()
    {
        const std::lock_guard lock(m_lock);
        return m_texts;
    }
    qsizetype sentCount()
    {
        const std::lock_guard lock(m_lock);
        return m_statements.size();
    }
    QList<ConnectRequest> requests()
    {
        const std::lock_guard lock(m_lock);
        return m_requests;
    }

    // A catalog answer: one row per list of values.
    static Results rows(const QList<QList<SQLValue>>& values)
    {
        return {
            SQLResult {{SQLColumn {QStringLiteral("name"), QStringLiteral("text")}}, values, std::nullopt, false, {}}};
    }
    static Results databases(const QStringList& names)
    {
        QList<QList<SQLValue>> values;
        for (const QString& name : names)
            values.append({SQLValue::text(name)});
        return rows(values);
    }

    std::atomic<int> cancels = 0;
    std::atomic<int> closes = 0;

    static void turnUntil(const std::function<bool()>& condition)
    {
        QDeadlineTimer limit(20000);
        while (!condition() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        EXPECT_TRUE(condition());
    }

private:
    class Connection final : public SQLConnection {
    public:
        explicit Connection(FakeServer& server) : m_server(server) { }
        DatabaseDriver driver() const override { return DatabaseDriver::mariadb; }
        QFuture<Results> execute(const QString& sql, int) override { return m_server.received(sql); }
        QFuture<void> use(const QString&) override { return QtFuture::makeReadyFuture(); }
        void cancel() override { ++m_server.cancels; }
        QFuture<void> close() override
        {
            ++m_server.closes;
            return QtFuture::makeReadyFuture();
        }
        bool backslashEscapes() const override { return false; }

    private:
        FakeServer& m_server;
    };

    QFuture<std::shared_ptr<SQLConnection>> connect(const ConnectRequest& request)
    {
        const std::lock_guard lock(m_lock);
        m_requests.append(request);
        Held<std::shared_ptr<SQLConnection>> held;
        m_connects.append(held);
        if (!holdConnects)
            held.answer(std::make_shared<Connection>(*this));
        return held.future;
    }
    QFuture<Results> received(const QString& sql)
    {
        const std::lock_guard lock(m_lock);
        m_texts.append(sql);
        m_statements.append(Held<Results>());
        return m_statements.last().future;
    }

public:
    std::shared_ptr<SQLConnection> newConnection() { return std::make_shared<Connection>(*this); }

private:
    std::mutex m_lock;
    QList<ConnectRequest> m_requests;
    QList<Held<std::shared_ptr<SQLConnection>>> m_connects;
    QList<Held<Results>> m_statements;
    QStringList m_texts;
};

// A private store of saved connections, and the models made over it.
class NavigatorFixture : public ::testing::Test {
protected:
    TempDir dir;
    ConnectionStore store {dir.file(QStringLiteral("state.sqlite")), std::make_shared<MemorySecrets>()};

    ConnectionProfile saved(
        const QString& name, DatabaseDriver driver, const QString& database = {}, const QString& password = {})
    {
        ConnectionProfile profile(QUuid::createUuid(), name, driver, QStringLiteral("127.0.0.1"), std::nullopt,
            QStringLiteral("ann"), database, TLSMode::prefer);
        EXPECT_TRUE(store.save(profile, password.isEmpty() ? std::nullopt : std::optional(password)));
        return profile;
    }
    ConnectionProfile savedFile(const QString& name, const QString& path)
    {
        return saved(name, DatabaseDriver::sqlite, path);
    }

    // Turns the event loop until no load runs and the changes are out.
    static void settle(SQLModel& model)
    {
        FakeServer::turnUntil([&] { return !model.activity(); });
        QCoreApplication::processEvents();
    }
    static QStringList names(const SQLModel& model)
    {
        QStringList result;
        for (const FileEntry& entry : model.entries())
            result.append(entry.name);
        return result;
    }
    // Puts the cursor on the row named `name` and presses Enter.
    static void enter(SQLModel& model, const QString& name)
    {
        const int row = int(names(model).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        model.reportSelection(row, {row});
        model.activateSelection();
    }
    // The same, and waits for the load to end.
    static void walkInto(SQLModel& model, const QString& name)
    {
        enter(model, name);
        settle(model);
    }
    // The names of the rows but "..", in name order.
    static QStringList sortedNames(const SQLModel& model)
    {
        QStringList listed = names(model);
        listed.removeAll(QStringLiteral(".."));
        listed.sort();
        return listed;
    }
};

} // namespace quon::test
