#include "model/sql/SQLModel.h"

#include "core/base/Deliver.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/SecretStoreError.h"
#include "model/settings/UserDefaults.h"
#include "model/sql/QueryHistory.h"

namespace quon {

SQLModel::SQLModel(ConnectionStore& store, Reach reach, QObject* parent)
    : QObject(parent), m_workspace(new SQLWorkspace(UserDefaults::standard(), this)), m_store(store),
      m_reach(std::move(reach)), m_changes(this, [this](Changes changes) { emit changed(changes); })
{
    m_follow.setSingleShot(true);
    m_follow.setInterval(followDelayMs);
    connect(&m_follow, &QTimer::timeout, this, [this] {
        if (auto followed = std::exchange(m_followed, std::nullopt))
            m_workspace->show(followed->first, std::move(followed->second));
    });
    // The first SQL tab starts the history; it keeps what every tab sends from then on.
    QueryHistory::install();
    m_profiles = m_store.profiles();
    showConnections(std::nullopt);
}

SQLModel::~SQLModel() = default;

void SQLModel::setWorkspaceFocused(bool focused)
{
    assign(m_workspaceFocused, focused, workspaceFocusChanged);
}

const SQLModel::Item* SQLModel::selectedItem() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_items.size())
        return nullptr;
    return &m_items[m_selectedIndex];
}

std::optional<ConnectionProfile> SQLModel::profileWithId(const QUuid& id) const
{
    for (const ConnectionProfile& profile : m_profiles)
        if (profile.id == id)
            return profile;
    return std::nullopt;
}

std::optional<ConnectionProfile> SQLModel::currentProfile() const
{
    if (m_level.kind == Level::Kind::connections)
        return std::nullopt;
    return profileWithId(m_level.profile);
}

std::shared_ptr<DatabaseSession> SQLModel::currentSession() const
{
    const std::optional<ConnectionProfile> profile = currentProfile();
    return profile ? m_sessions.value(profile->id) : nullptr;
}

std::optional<QString> SQLModel::sessionFixedDatabase() const
{
    const std::shared_ptr<DatabaseSession> session = currentSession();
    return session ? session->fixedDatabase() : std::nullopt;
}

std::optional<QString> SQLModel::selectedName() const
{
    if (m_selectedIndex < 0 || m_selectedIndex >= m_entries.size())
        return std::nullopt;
    return m_entries[m_selectedIndex].name;
}

SQLDialect SQLModel::currentDialect() const
{
    const std::optional<ConnectionProfile> profile = currentProfile();
    return SQLDialect(profile ? profile->driver : DatabaseDriver::sqlite);
}

QString SQLModel::path() const
{
    //: Root of the SQL navigator's path bar
    QStringList parts {tr("Connections")};
    if (const std::optional<ConnectionProfile> profile = currentProfile()) {
        parts.append(profile->name);
        // An SQLite file has the one database "main", not worth showing.
        if (m_level.kind == Level::Kind::tables && profile->driver != DatabaseDriver::sqlite)
            parts.append(m_level.database);
    }
    return parts.join(u" \u203A ");
}

QString SQLModel::statusText() const
{
    qsizetype rows = 0;
    qsizetype views = 0;
    for (const Item& item : m_items) {
        if (std::holds_alternative<UpRow>(item))
            continue;
        ++rows;
        if (const auto* table = std::get_if<TableInfo>(&item); table && table->kind == TableInfo::Kind::view)
            ++views;
    }
    switch (m_level.kind) {
    case Level::Kind::connections:
        //: SQL navigator status line
        return rows == 1 ? tr("1 connection")
                         : /*: SQL navigator status line; %1 is a number above 1. */ tr("%1 connections").arg(rows);
    case Level::Kind::databases:
        //: SQL navigator status line
        return rows == 1 ? tr("1 database")
                         : /*: SQL navigator status line; %1 is a number above 1. */ tr("%1 databases").arg(rows);
    case Level::Kind::tables: {
        const qsizetype tables = rows - views;
        //: SQL navigator status line, its tables part
        const QString tablesText = tables == 1 ? tr("1 table") : tr("%1 tables").arg(tables);
        //: SQL navigator status line, its views part
        const QString viewsText = views == 1
            ? tr("1 view")
            : /*: SQL navigator status line, its views part; %1 is a number above 1. */ tr("%1 views").arg(views);
        //: SQL navigator status line: %1 the tables part ("2 tables"), %2 the views part ("1 view")
        return tr("%1, %2").arg(tablesText, viewsText);
    }
    }
    return {};
}

std::shared_ptr<DatabaseSession> SQLModel::session(const ConnectionProfile& profile)
{
    std::shared_ptr<DatabaseSession> old = m_sessions.value(profile.id);
    if (old && old->profile() == profile)
        return old;
    // Read by the session's first connect, off this thread: the keyring may
    // wait for an unlock prompt.
    auto password = [store = &m_store, id = profile.id] {
        try {
            return store->password(id).value_or(QString());
        } catch (const SecretStoreError&) {
            // The keyring did not answer: the server's refusal then says what is missing.
            return QString();
        }
    };
    auto made = std::make_shared<DatabaseSession>(
        profile, DatabaseSession::PasswordSource(password), m_reach.connector, m_reach.tunneller);
    if (old)
        closeInBackground(std::move(old));
    m_sessions.insert(profile.id, made);
    publish(sessionsChanged);
    return made;
}

void SQLModel::closeInBackground(std::shared_ptr<DatabaseSession> session)
{
    // The handler keeps the session until its close has ended: its destructor
    // would otherwise wait for it on the main thread.
    deliver(session->closeAll(), this, [session](const QFuture<void>&) {});
}

void SQLModel::disconnect(const ConnectionProfile& profile)
{
    m_connectedOnce.remove(profile.id);
    std::shared_ptr<DatabaseSession> session = m_sessions.take(profile.id);
    publish(sessionsChanged);
    if (!session)
        return;
    m_workspace->forget(session);
    closeInBackground(std::move(session));
}

void SQLModel::disconnectAll()
{
    for (const ConnectionProfile& profile : QList(m_profiles))
        if (m_sessions.contains(profile.id))
            disconnect(profile);
    for (std::shared_ptr<DatabaseSession>& session : std::exchange(m_sessions, {})) {
        m_workspace->forget(session);
        closeInBackground(std::move(session));
    }
    m_connectedOnce.clear();
    publish(sessionsChanged);
}

bool SQLModel::isConnected(const ConnectionProfile& profile) const
{
    return m_sessions.contains(profile.id) && m_connectedOnce.contains(profile.id);
}

FileEntry SQLModel::entryOf(const Item& item, const SQLDialect& dialect) const
{
    const auto row = [](QString name, qint64 size, qint64 modified, FileEntry::Kind kind, bool isView) {
        return FileEntry(
            std::move(name), size, modified, kind, 0, FileEntry::unknownID, FileEntry::unknownID, isView, false);
    };
    if (const auto* profile = std::get_if<ConnectionProfile>(&item))
        return row(profile->name, 0, 0, FileEntry::Kind::directory, false);
    if (const auto* database = std::get_if<DatabaseInfo>(&item))
        return row(database->name, database->bytes.value_or(0), 0, FileEntry::Kind::directory, false);
    if (const auto* table = std::get_if<TableInfo>(&item))
        // A view is drawn the way the file table draws links.
        return row(dialect.displayName(table->ref), table->bytes.value_or(0), table->modified.value_or(0),
            FileEntry::Kind::file, table->kind == TableInfo::Kind::view);
    return row(QStringLiteral(".."), 0, 0, FileEntry::Kind::directory, false);
}

void SQLModel::apply(QList<Item> items, int cursor)
{
    const SQLDialect dialect = currentDialect();
    QList<FileEntry> entries;
    entries.reserve(items.size());
    for (const Item& item : items)
        entries.append(entryOf(item, dialect));
    m_items = std::move(items);
    m_entries = std::move(entries);
    ++m_revision; // even for equal rows: the file table reloads on it
    publish(entriesChanged);
    moveCursor(std::min(cursor, std::max(int(m_items.size()) - 1, 0)));
}

} // namespace quon
