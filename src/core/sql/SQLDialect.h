#pragma once

#include "core/sql/DatabaseDriver.h"
#include "core/sql/SQLValue.h"
#include "core/sql/TableInfo.h"
#include "core/sql/TableRef.h"

#include <QList>
#include <QString>
#include <optional>
#include <utility>

namespace quon {

// The SQL that the client writes itself for one kind of server: catalog
// queries, browsing, cell edits, deletions and drops. Every name and value it
// inserts goes through `quote` or `literal`; a filter is the user's own SQL
// and goes in as typed. Its texts read the same whatever string mode the
// connection is in, so a session's dialect needs no connection.
class SQLDialect {
public:
    // The columns and values that pick one row.
    using Key = QList<std::pair<QString, SQLValue>>;

    explicit SQLDialect(DatabaseDriver driver) : m_driver(driver) { }

    DatabaseDriver driver() const { return m_driver; }
    // "public" for PostgreSQL, "dbo" for SQL Server, none for the others.
    std::optional<QString> defaultSchema() const;

    // An identifier: `name`, "name", [name], its closing character doubled inside.
    QString quote(const QString& name) const;
    // A text literal. A text holding a backslash is written in a form that
    // reads the same with and without backslash escapes: PostgreSQL E'…',
    // MariaDB/MySQL the hex of its UTF-8 bytes.
    QString literal(const QString& text) const;
    QString literal(const SQLValue& value) const;
    // The table's fully quoted name: MariaDB/MySQL by database, PostgreSQL by
    // schema, SQL Server by both, SQLite by name alone.
    QString qualified(const TableRef& ref) const;
    // The name the navigator shows: the schema in front unless it is none or
    // exactly the default one.
    QString displayName(const TableRef& ref) const;

    // The row count, under the user's filter when it is not blank.
    QString countQuery(const TableRef& ref, const QString& filter) const;
    // One page of rows, sorted by the column `orderBy` when given.
    QString pageQuery(const TableRef& ref, qint64 offset, qint64 limit, const std::optional<QString>& orderBy,
        bool ascending, const QString& filter) const;
    QString updateStatement(const TableRef& ref, const QString& column, const SQLValue& value, const Key& key) const;
    QString deleteStatement(const TableRef& ref, const Key& key) const;
    QString dropStatement(const TableInfo& table) const;

    // Rows of name, bytes or NULL, table count or NULL.
    QString databasesQuery() const;
    // Rows of name, 'VIEW' or 'BASE TABLE', rows, bytes, last change in seconds
    // since 1970, detail, schema; NULL where the server cannot tell.
    QString tablesQuery(const QString& database) const;
    // Rows of name, type, nullable, default or NULL, in the primary key, extra note.
    QString columnsQuery(const TableRef& ref) const;
    // The CREATE text: in the first row's second column on MariaDB/MySQL, its
    // first column elsewhere.
    QString createStatementQuery(const TableRef& ref) const;

private:
    // " WHERE (", the trimmed filter, "\n)": a trailing comment or a dangling
    // OR cannot swallow what follows. Empty for a blank filter.
    static QString whereClause(const QString& filter);
    QString keyCondition(const Key& key) const;

    DatabaseDriver m_driver;
};

} // namespace quon
