#include "core/base/Error.h"
#include "core/base/Outcome.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLStop.h"
#include "model/base/ErrorText.h"
#include "model/sql/SQLModel.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>

namespace quon {

namespace {

// The records of a catalog read as navigator rows.
template<typename Record> QCoro::Task<Outcome<QList<NavigatorItem>>> catalogItems(QFuture<QList<Record>> reading)
{
    Outcome<QList<Record>> read = co_await outcomeOf(std::move(reading));
    Outcome<QList<NavigatorItem>> rows {std::nullopt, read.failure};
    if (read.value)
        rows.value = QList<NavigatorItem>(read.value->begin(), read.value->end());
    co_return rows;
}

} // namespace

// One load in flight: what Stop needs to end its statement.
struct SQLModel::Load {
    qint64 generation = 0;
    std::shared_ptr<DatabaseSession> session;
    std::optional<QString> database; // the shared connection the catalog read goes through
    std::shared_ptr<SQLConnection> connection; // once connected
    // Ends this load's own catalog read only: the connection is shared with the
    // workspace, whose statement may be the one the server runs.
    std::shared_ptr<SQLStop> stop = std::make_shared<SQLStop>();
};

void SQLModel::showConnections(const std::optional<QUuid>& selecting)
{
    ++m_generation;
    m_activity.reset();
    publish(activityChanged);
    assign(m_level, Level::connections(), levelChanged);
    QList<Item> rows;
    std::optional<int> cursor;
    for (const ConnectionProfile& profile : m_profiles) {
        if (selecting && profile.id == *selecting && !cursor)
            cursor = int(rows.size());
        rows.append(profile);
    }
    apply(std::move(rows), cursor.value_or(0));
}

void SQLModel::showConnectionsNamed(const std::optional<QString>& name)
{
    std::optional<QUuid> id;
    for (const ConnectionProfile& profile : m_profiles)
        if (name && profile.name == *name) {
            id = profile.id;
            break;
        }
    showConnections(id);
}

void SQLModel::enterConnection(const ConnectionProfile& profile)
{
    // A session bound to one database (SQLite's "main", a profile's database) has no databases level.
    if (const std::optional<QString> fixed = session(profile)->fixedDatabase())
        showTables(profile, *fixed, std::nullopt);
    else
        showDatabases(profile, std::nullopt);
}

void SQLModel::showDatabases(const ConnectionProfile& profile, const std::optional<QString>& selecting)
{
    session(profile);
    const QPointer<SQLModel> self(this);
    load(Level::databases(profile.id), profile, selecting, [self, selecting](const ConnectionProfile& updated) {
        if (self)
            self->showDatabases(updated, selecting);
    });
}

void SQLModel::showTables(
    const ConnectionProfile& profile, const QString& database, const std::optional<QString>& selecting)
{
    session(profile);
    const QPointer<SQLModel> self(this);
    load(Level::tables(profile.id, database), profile, selecting,
        [self, database, selecting](const ConnectionProfile& updated) {
            if (self)
                self->showTables(updated, database, selecting);
        });
}

QString SQLModel::waitText(const ConnectionProfile& profile, const std::optional<QString>& reading) const
{
    if (!m_connectedOnce.contains(profile.id))
        //: SQL navigator busy line: profile name, then its summary
        return tr("Connecting to %1 (%2)\u2026").arg(profile.name, profile.summary());
    if (reading)
        //: SQL navigator busy line: a database's name
        return tr("Reading %1\u2026").arg(*reading);
    //: SQL navigator busy line: a connection's name
    return tr("Reading the databases on %1\u2026").arg(profile.name);
}

void SQLModel::load(
    const Level& level, const ConnectionProfile& profile, const std::optional<QString>& selecting, Again again)
{
    auto running = std::make_shared<Load>();
    running->generation = ++m_generation;
    running->session = m_sessions.value(profile.id);
    if (level.kind == Level::Kind::tables)
        running->database = level.database;
    assign(m_errorMessage, std::optional<QString>(), errorMessageChanged);
    const QPointer<SQLModel> self(this);
    m_activity = Activity {QUuid::createUuid(), waitText(profile, running->database), QDateTime::currentDateTime(),
        [self, weak = std::weak_ptr<Load>(running)] {
            if (const std::shared_ptr<Load> load = weak.lock(); self && load)
                self->stop(load);
        }};
    publish(activityChanged);
    awaitLoad(std::move(running), level, selecting, std::move(again));
}

void SQLModel::stop(const std::shared_ptr<Load>& load)
{
    if (m_generation != load->generation)
        return;
    ++m_generation;
    m_activity.reset();
    publish(activityChanged);
    // Dropping the result alone would leave the statement running and the
    // connection busy: the server is told to stop it too, or it is withdrawn
    // while it waits behind the workspace's read.
    load->stop->stop();
    // A connect may wait for a keyring prompt or a silent server: closing the
    // session ends it, unless the workspace reads a table through the same
    // session, whose reads would end too; a connect then ends by its time-out.
    const bool workspaceReads = m_workspace->session() == load->session && m_workspace->table();
    if (!load->connection && !workspaceReads)
        load->session->closeAll();
}

// The level's rows through the session's catalog reads.
QCoro::Task<Outcome<QList<SQLModel::Item>>> SQLModel::fetch(
    std::shared_ptr<DatabaseSession> session, Level level, std::shared_ptr<SQLStop> stop)
{
    if (level.kind == Level::Kind::databases)
        return catalogItems(session->databases(std::move(stop)));
    return catalogItems(session->tables(level.database, std::move(stop)));
}

QCoro::Task<void> SQLModel::awaitLoad(
    std::shared_ptr<Load> load, Level level, std::optional<QString> selecting, Again again)
{
    const QPointer<SQLModel> self(this);
    // Connecting first lets Stop reach the connection while the catalog is read.
    Outcome<std::shared_ptr<SQLConnection>> connected = co_await outcomeOf(load->session->connection(load->database));
    std::exception_ptr failure = connected.failure;
    QList<Item> fetched;
    if (!failure) {
        load->connection = *connected.value;
        if (self)
            self->dropNeedlessConsent(load->session->profile(), *load->connection);
        // Stopped or superseded: its rows would be dropped, so none are asked for.
        if (!self || self->m_generation != load->generation)
            co_return;
        Outcome<QList<Item>> read = co_await fetch(load->session, level, load->stop);
        failure = read.failure;
        if (read.value)
            fetched = std::move(*read.value);
    }
    if (!self || self->m_generation != load->generation)
        co_return;
    m_activity.reset();
    publish(activityChanged);
    if (failure)
        failed(level, failure, std::move(again));
    else
        loaded(level, std::move(fetched), selecting);
}

void SQLModel::loaded(const Level& level, QList<Item> fetched, const std::optional<QString>& selecting)
{
    m_connectedOnce.insert(level.profile);
    publish(sessionsChanged);
    assign(m_level, level, levelChanged);
    QList<Item> rows {UpRow {}};
    rows.append(sorted(std::move(fetched)));
    int cursor = rows.size() > 1 ? 1 : 0;
    for (int row = 0; selecting && row < rows.size(); ++row)
        if (entryName(rows[row]) == *selecting) {
            cursor = row;
            break;
        }
    apply(std::move(rows), cursor);
}

void SQLModel::failed(const Level& level, const std::exception_ptr& failure, Again again)
{
    const std::optional<ConnectionProfile> profile = profileWithId(level.profile);
    try {
        std::rethrow_exception(failure);
    } catch (const SQLError& error) {
        if (error.kind() == SQLError::Kind::notEncrypted && profile) {
            m_unencryptedQuestion = UnencryptedQuestion {
                QUuid::createUuid(), *profile, error.message(), std::move(again), error.unverified()};
            publish(questionChanged);
            return;
        }
        // The certificate check refused: the user may trust this certificate.
        // Under other modes no pin would change the outcome.
        if (error.certificate() && profile && profile->tls == TLSMode::verify) {
            m_certificateQuestion
                = CertificateQuestion {QUuid::createUuid(), *profile, *error.certificate(), std::move(again)};
            publish(questionChanged);
            disconnect(*profile);
            return;
        }
        assign(m_errorMessage, std::optional(error.description()), errorMessageChanged);
    } catch (...) {
        assign(m_errorMessage, std::optional(ErrorText::describe(failure)), errorMessageChanged);
    }
    // A session that never loaded anything is dropped, so the next attempt
    // starts afresh, with the password read again.
    if (profile && !m_connectedOnce.contains(profile->id))
        disconnect(*profile);
}

void SQLModel::activateSelection()
{
    const Item* item = selectedItem();
    if (!item)
        return;
    if (const auto* profile = std::get_if<ConnectionProfile>(item)) {
        enterConnection(*profile);
    } else if (const auto* database = std::get_if<DatabaseInfo>(item)) {
        if (const std::optional<ConnectionProfile> profile = currentProfile())
            showTables(*profile, database->name, std::nullopt);
    } else if (const auto* table = std::get_if<TableInfo>(item)) {
        m_workspace->showRows();
        m_workspace->show(*table, currentSession());
    } else {
        goUp();
    }
}

void SQLModel::showSelectedRows()
{
    const Item* item = selectedItem();
    if (!item || !std::holds_alternative<TableInfo>(*item))
        return;
    m_workspace->showRows();
    activateSelection();
}

void SQLModel::goUp()
{
    switch (m_level.kind) {
    case Level::Kind::connections:
        return;
    case Level::Kind::databases:
        showConnections(m_level.profile);
        return;
    case Level::Kind::tables:
        const std::optional<ConnectionProfile> profile = currentProfile();
        if (!profile)
            showConnections(std::nullopt);
        else if (sessionFixedDatabase())
            showConnections(profile->id);
        else
            showDatabases(*profile, m_level.database);
        return;
    }
}

void SQLModel::reload()
{
    const std::optional<QString> name = selectedName();
    if (m_level.kind == Level::Kind::connections) {
        assign(m_profiles, m_store.profiles(), profilesChanged);
        showConnectionsNamed(name);
        return;
    }
    const std::optional<ConnectionProfile> profile = currentProfile();
    if (!profile)
        return;
    if (m_level.kind == Level::Kind::databases)
        showDatabases(*profile, name);
    else
        showTables(*profile, m_level.database, name);
}

} // namespace quon
