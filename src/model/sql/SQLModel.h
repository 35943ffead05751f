#pragma once

#include "core/base/Outcome.h"
#include "core/fs/EntrySort.h"
#include "core/fs/FileEntry.h"
#include "core/sql/DatabaseSession.h"
#include "core/sql/SQLError.h"
#include "model/panel/ChangeBatch.h"
#include "model/panel/CursorRequest.h"
#include "model/sql/CertificateQuestion.h"
#include "model/sql/ConnectionEditRequest.h"
#include "model/sql/NavigatorRow.h"
#include "model/sql/PendingRemoval.h"
#include "model/sql/SQLWorkspace.h"
#include "model/sql/UnencryptedQuestion.h"
#include "model/window/Activity.h"

#include <QFlags>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <variant>

namespace QCoro {
template<typename T> class Task;
}

namespace quon {

class ConnectionStore;
class SQLStop;

// The SQL mode of one tab: the navigator that walks from the saved
// connections to the databases of one and the tables of one database, shown
// as rows of the shared file table, with one database session per profile the
// user walked into, and the workspace pane that shows the table under the
// cursor. Lives on the main thread; the sessions do the waiting.
//
// Loads carry a generation: a result is applied only while no newer load,
// Stop or move has happened since it started; an older one is dropped.
class SQLModel final : public QObject {
    Q_OBJECT
public:
    using Level = NavigatorLevel;
    using Item = NavigatorItem;

    enum Change : quint32 {
        levelChanged = 1u << 0,
        profilesChanged = 1u << 1,
        entriesChanged = 1u << 2, // items, entries and revision
        cursorRequestChanged = 1u << 3,
        selectionChanged = 1u << 4, // selectedIndex and selectedRows
        activityChanged = 1u << 5,
        errorMessageChanged = 1u << 6,
        sortChanged = 1u << 7,
        workspaceFocusChanged = 1u << 8,
        questionChanged = 1u << 9, // unencryptedQuestion, certificateQuestion, pendingRemoval
        sessionsChanged = 1u << 10, // sessions and the connected state
        editingChanged = 1u << 11,
    };
    Q_DECLARE_FLAGS(Changes, Change)

    // How the model's sessions reach their servers; empty members take the
    // session's defaults (the drivers, and tunnels through the system's ssh).
    struct Reach {
        DatabaseSession::Connector connector;
        DatabaseSession::Tunneller tunneller;
    };

    // Reads the profiles and shows the connections, the cursor on the first.
    explicit SQLModel(ConnectionStore& store, Reach reach = {}, QObject* parent = nullptr);
    // Closes nothing: sessions end through `disconnect` and `disconnectAll`.
    ~SQLModel() override;

    const Level& level() const { return m_level; }
    const QList<ConnectionProfile>& profiles() const { return m_profiles; }
    const QList<Item>& items() const { return m_items; }
    const QList<FileEntry>& entries() const { return m_entries; }
    qint64 revision() const { return m_revision; }
    const CursorRequest& cursorRequest() const { return m_cursorRequest; }
    int selectedIndex() const { return m_selectedIndex; }
    const std::set<int>& selectedRows() const { return m_selectedRows; }
    const std::optional<Activity>& activity() const { return m_activity; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    EntrySort::Key sortKey() const { return m_sortKey; }
    bool sortAscending() const { return m_sortAscending; }
    SQLWorkspace& workspace() const { return *m_workspace; }
    bool workspaceFocused() const { return m_workspaceFocused; }
    void setWorkspaceFocused(bool focused);
    const std::optional<UnencryptedQuestion>& unencryptedQuestion() const { return m_unencryptedQuestion; }
    // The alert's Cancel: the session stays and the next attempt asks again.
    void dismissUnencryptedQuestion();
    ConnectionStore& store() const { return m_store; }
    const std::optional<PendingRemoval>& pendingRemoval() const { return m_pendingRemoval; }
    // Asks before removing the connection under the cursor, or dropping the
    // selected tables and views; nothing on other rows.
    void requestRemoval();
    // The alert's Cancel.
    void dismissRemoval();
    // The alert's yes. A copy: the removal in the model's field goes first.
    void confirmRemoval(PendingRemoval removal);
    // The tables and views of the marked rows when they hold the cursor, else
    // of the cursor row, in row order.
    QList<TableInfo> selectedTables() const;

    const Item* selectedItem() const;
    std::optional<ConnectionProfile> currentProfile() const;
    std::shared_ptr<DatabaseSession> currentSession() const;

    // "Connections › profile › database", the path header.
    QString path() const;
    // "3 connections", "2 databases", "4 tables, 1 view".
    QString statusText() const;

    // The profile's session, made when there is none or the profile changed
    // since; it opens nothing until its first request.
    std::shared_ptr<DatabaseSession> session(const ConnectionProfile& profile);
    // Closes and forgets the profile's session.
    void disconnect(const ConnectionProfile& profile);
    // Closes every session: the tab closes.
    void disconnectAll();
    // The profile has a session that has completed a load.
    bool isConnected(const ConnectionProfile& profile) const;

    // The file table's questions and actions.
    QHash<QString, QString> columnTitles() const;
    // None lets the file table draw the entry's own field.
    std::optional<QString> cellText(int row, const QString& column) const;
    // The theme icon of a row, and whether it wears the connected mark; none for "..".
    struct RowIcon {
        QString name;
        bool connected = false;
        bool operator==(const RowIcon&) const = default;
    };
    std::optional<RowIcon> icon(int row) const;
    // The name a row is found by: its entry's name.
    QString entryName(const Item& item) const;
    void setSort(EntrySort::Key key, bool ascending);
    void moveCursor(int row);
    void reportSelection(int index, const std::set<int>& rows);

    // Enter: into a connection or database, onto a table, or up.
    void activateSelection();
    // On a table row: its rows in front, whichever workspace tab was.
    void showSelectedRows();
    void goUp();
    // Reads the level again through the same sessions; at the connections the
    // profiles from the store.
    void reload();
    // "Connect Without Encryption": stores the consent and retries the load.
    // A copy: the question in the model's field goes first.
    void connectUnencrypted(UnencryptedQuestion question);
    const std::optional<CertificateQuestion>& certificateQuestion() const { return m_certificateQuestion; }
    // The alert's Cancel: nothing is stored, and the next attempt asks again.
    void dismissCertificateQuestion();
    // "Trust This Certificate": pins its fingerprint in the profile and retries.
    void trustCertificate(CertificateQuestion question);

    // The connection sheet's request while it shows.
    const std::optional<ConnectionEditRequest>& editing() const { return m_editing; }
    // Opens the sheet for a new profile.
    void newConnection();
    // Opens the sheet for the connection under the cursor, else the one the
    // navigator is in, else a new one. Whether a password is kept is asked
    // off the main thread, so the sheet follows a moment later.
    void editSelectedConnection();
    // The sheet closed, saved or not.
    void closeEditing();
    // Stores a profile from the sheet: a password of none keeps the stored
    // one, the empty text removes it. The consent to unencrypted logins stays
    // only while the server stays the same. The keyring is written off the
    // main thread; `done` gets the reason when it refused, and nothing was
    // stored then. Closes the profile's session, whatever changed.
    void save(ConnectionProfile profile, std::optional<QString> password,
        std::function<void(std::optional<QString> failure)> done);

    // The connection sheet's test: opens a session of its own, lists the
    // databases and closes it. Settles with "Opened." or "Connected: N
    // database(s) visible.", or the SQLError; never with another failure.
    struct TestOutcome {
        std::optional<QString> text;
        std::optional<SQLError> error;
    };
    static QFuture<TestOutcome> test(
        const ConnectionProfile& profile, DatabaseSession::PasswordSource password, Reach reach = {});
    static QFuture<TestOutcome> test(const ConnectionProfile& profile, const QString& password, Reach reach = {});
    // The tab's sessions reach their servers so; the sheet's test does too.
    const Reach& reach() const { return m_reach; }

    // How long the cursor rests on a table before the workspace shows it.
    static constexpr int followDelayMs = 180;

signals:
    void changed(quon::SQLModel::Changes changes);

private:
    using Again = std::function<void(const ConnectionProfile&)>;
    struct Load;

    void publish(Changes changes) { m_changes.add(changes); }
    template<typename T> bool assign(T& field, const T& value, Change change)
    {
        return m_changes.assign(field, value, change);
    }

    std::optional<ConnectionProfile> profileWithId(const QUuid& id) const;
    std::optional<QString> sessionFixedDatabase() const;
    std::optional<QString> selectedName() const;
    SQLDialect currentDialect() const;
    FileEntry entryOf(const Item& item, const SQLDialect& dialect) const;
    QList<Item> sorted(QList<Item> items) const;
    void apply(QList<Item> items, int cursor);
    void follow();
    void closeInBackground(std::shared_ptr<DatabaseSession> session);

    void showConnections(const std::optional<QUuid>& selecting);
    void showConnectionsNamed(const std::optional<QString>& name);
    void enterConnection(const ConnectionProfile& profile);
    void showDatabases(const ConnectionProfile& profile, const std::optional<QString>& selecting);
    void showTables(const ConnectionProfile& profile, const QString& database, const std::optional<QString>& selecting);
    void load(
        const Level& level, const ConnectionProfile& profile, const std::optional<QString>& selecting, Again again);
    QCoro::Task<void> awaitLoad(std::shared_ptr<Load> load, Level level, std::optional<QString> selecting, Again again);
    static QCoro::Task<Outcome<QList<Item>>> fetch(
        std::shared_ptr<DatabaseSession> session, Level level, std::shared_ptr<SQLStop> stop);
    void stop(const std::shared_ptr<Load>& load);
    void loaded(const Level& level, QList<Item> fetched, const std::optional<QString>& selecting);
    void failed(const Level& level, const std::exception_ptr& failure, Again again);
    void removeConnection(const ConnectionProfile& profile);
    // Stores what the user answered about the server of `asked` and retries,
    // unless the profile is gone or names another server since.
    void storeAnswer(
        const ConnectionProfile& asked, const std::function<void(ConnectionProfile&)>& answer, const Again& again);
    void dropNeedlessConsent(const ConnectionProfile& profile, const SQLConnection& connection);
    QCoro::Task<void> drop(PendingRemoval::Tables tables);
    QString waitText(const ConnectionProfile& profile, const std::optional<QString>& reading) const;

    Level m_level;
    QList<ConnectionProfile> m_profiles;
    QList<Item> m_items;
    QList<FileEntry> m_entries;
    qint64 m_revision = 0;
    CursorRequest m_cursorRequest;
    int m_selectedIndex = 0;
    std::set<int> m_selectedRows {0};
    std::optional<Activity> m_activity;
    std::optional<QString> m_errorMessage;
    EntrySort::Key m_sortKey = EntrySort::name;
    bool m_sortAscending = true;
    SQLWorkspace* m_workspace; // a child, never replaced
    bool m_workspaceFocused = false;
    std::optional<UnencryptedQuestion> m_unencryptedQuestion;
    std::optional<PendingRemoval> m_pendingRemoval;
    std::optional<CertificateQuestion> m_certificateQuestion;
    std::optional<ConnectionEditRequest> m_editing;
    ConnectionStore& m_store;
    const Reach m_reach;
    QHash<QUuid, std::shared_ptr<DatabaseSession>> m_sessions;
    qint64 m_generation = 0;
    QTimer m_follow; // single shot: the table the cursor rests on
    std::optional<std::pair<TableInfo, std::shared_ptr<DatabaseSession>>> m_followed;
    QSet<QUuid> m_connectedOnce;
    ChangeBatch<Changes> m_changes;
};

} // namespace quon

Q_DECLARE_OPERATORS_FOR_FLAGS(quon::SQLModel::Changes)
