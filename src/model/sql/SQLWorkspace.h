#pragma once

#include "core/sql/TableInfo.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace quon {

class DatabaseSession;

// The right-hand pane of the SQL mode: which session, database and table it
// shows, and which of its tabs is in front. The navigator drives it.
class SQLWorkspace final : public QObject {
    Q_OBJECT
public:
    enum class Tab { content, structure, query };

    explicit SQLWorkspace(QObject* parent = nullptr) : QObject(parent) { }

    const std::shared_ptr<DatabaseSession>& session() const { return m_session; }
    const std::optional<QString>& database() const { return m_database; }
    const std::optional<TableInfo>& table() const { return m_table; }
    Tab tab() const { return m_tab; }
    // In the query tab: whether the query's results cover the table's rows.
    bool showsQueryResults() const { return m_showsQueryResults; }

    // Brings the table's rows forward: the content tab, or in the query tab the
    // rows instead of the query's results.
    void showRows();
    // Shows `table` of its database through `session`.
    void show(const TableInfo& table, std::shared_ptr<DatabaseSession> session);
    // Shows a session and database without a table.
    void showContext(std::shared_ptr<DatabaseSession> session, std::optional<QString> database);
    // Lets go of `session` when it is the one shown.
    void forget(const std::shared_ptr<DatabaseSession>& session);

signals:
    void changed();

private:
    std::shared_ptr<DatabaseSession> m_session;
    std::optional<QString> m_database;
    std::optional<TableInfo> m_table;
    Tab m_tab = Tab::content;
    bool m_showsQueryResults = false;
};

} // namespace quon
