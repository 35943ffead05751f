#include "model/sql/SQLWorkspace.h"

#include "core/sql/DatabaseSession.h"

namespace quon {

void SQLWorkspace::showRows()
{
    if (m_tab == Tab::query)
        m_showsQueryResults = false;
    else
        m_tab = Tab::content;
    emit changed();
}

void SQLWorkspace::show(const TableInfo& table, std::shared_ptr<DatabaseSession> session)
{
    m_session = std::move(session);
    m_database = table.ref.database;
    m_table = table;
    emit changed();
}

void SQLWorkspace::showContext(std::shared_ptr<DatabaseSession> session, std::optional<QString> database)
{
    m_session = std::move(session);
    m_database = std::move(database);
    m_table.reset();
    emit changed();
}

void SQLWorkspace::forget(const std::shared_ptr<DatabaseSession>& session)
{
    if (session && m_session == session)
        showContext(nullptr, std::nullopt);
}

} // namespace quon
