/*
 * Writes the SQL text that differs between the four kinds of server; nothing here talks to one.
 * Names go through quote, values through literal and table references through qualified, and the
 * page, count, change and catalog statements are put together from those. Each catalog query gives
 * its columns in one order for all drivers, with NULL where a server has nothing to tell, so that
 * a reader can go by position; a change to one branch has to keep that order. The switches name
 * each driver, and the return after them serves a value outside the enumeration.
 */
#include "core/sql/SQLDialect.h"

#include <QStringList>

namespace quon {

namespace {

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

// Quotes doubled, and `escape` doubled as well when given.
QString doubled(const QString& text, std::optional<QChar> escape = std::nullopt)
{
    QString inner = text;
    // The two passes do not disturb each other as long as the escape is not itself a quote: with a
    // backslash as escape, a\'b becomes a\\''b.
    inner.replace(u'\'', QStringLiteral("''"));
    if (escape)
        inner.replace(*escape, QString(2, *escape));
    return inner;
}

} // namespace

// PostgreSQL and SQL Server must have a value here, because qualified reads it for them without a
// check. The other two name their tables without a schema.
std::optional<QString> SQLDialect::defaultSchema() const
{
    switch (m_driver) {
    case DatabaseDriver::postgres:
        return QStringLiteral("public");
    case DatabaseDriver::sqlserver:
        return QStringLiteral("dbo");
    case DatabaseDriver::mariadb:
    case DatabaseDriver::sqlite:
        return std::nullopt;
    }
    return std::nullopt;
}

// Doubling the closing character is enough, since it is the one that could end the name early: on
// SQL Server a]b becomes [a]]b], while an opening bracket inside stays as it is. On MariaDB the
// backtick is used because double quotes mean a string there unless ANSI_QUOTES is on.
QString SQLDialect::quote(const QString& name) const
{
    QChar open = u'"';
    QChar close = u'"';
    if (m_driver == DatabaseDriver::mariadb) {
        open = close = u'`';
    } else if (m_driver == DatabaseDriver::sqlserver) {
        open = u'[';
        close = u']';
    }
    QString inner = name;
    inner.replace(close, QString(2, close));
    return open + inner + close;
}

QString SQLDialect::literal(const QString& text) const
{
    // Only MariaDB and PostgreSQL look at this; the other two read a backslash as a plain
    // character. On MariaDB the text a\b is written as _utf8mb4 X'615c62', where the prefix makes
    // the bytes text again instead of a binary string.
    const bool hasBackslash = text.contains(u'\\');
    switch (m_driver) {
    case DatabaseDriver::mariadb:
        // Without NO_BACKSLASH_ESCAPES a backslash escapes, with it it does
        // not; the bytes in hex read alike either way. A NUL goes the same way.
        if (hasBackslash || text.contains(QChar(0)))
            return u"_utf8mb4 X'" + hex(text.toUtf8()) + u'\'';
        return u'\'' + doubled(text) + u'\'';
    case DatabaseDriver::postgres:
        // With standard_conforming_strings off a backslash in '…' escapes the
        // quote after it; E'…' reads backslashes as escapes in every mode.
        if (hasBackslash)
            return u"E'" + doubled(text, u'\\') + u'\'';
        return u'\'' + doubled(text) + u'\'';
    case DatabaseDriver::sqlserver:
        // Without the N the server would convert the text to the code page of the database's
        // collation and lose characters that it lacks.
        return u"N'" + doubled(text) + u'\'';
    case DatabaseDriver::sqlite:
        return u'\'' + doubled(text) + u'\'';
    }
    return {};
}

// Writes a value so that the server reads it back with the right type. Text takes the overload
// above, with its rules for backslashes, and numbers go out without quotes.
QString SQLDialect::literal(const SQLValue& value) const
{
    switch (value.kind()) {
    case SQLValue::Kind::null:
        return QStringLiteral("NULL");
    case SQLValue::Kind::integer:
    case SQLValue::Kind::real:
        return value.display();
    case SQLValue::Kind::text:
        return literal(std::get<QString>(value.payload()));
    case SQLValue::Kind::bytes: {
        const QString digits = hex(std::get<QByteArray>(value.payload()));
        switch (m_driver) {
        case DatabaseDriver::postgres:
            // The server receives two backslashes, which E'…' reads as one, leaving the \x that
            // starts bytea's hex form. The bytes 0A FF become E'\\x0aff'::bytea here, 0x0aff on
            // SQL Server and X'0aff' on the others.
            return u"E'\\\\x" + digits + u"'::bytea";
        case DatabaseDriver::sqlserver:
            return u"0x" + digits;
        case DatabaseDriver::mariadb:
        case DatabaseDriver::sqlite:
            return u"X'" + digits + u'\'';
        }
        return {};
    }
    case SQLValue::Kind::boolean: {
        // PostgreSQL does not take the integer 1 for a boolean column, so it needs the keywords;
        // the others get 1 or 0.
        const bool flag = std::get<bool>(value.payload());
        if (m_driver == DatabaseDriver::postgres)
            return flag ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return flag ? QStringLiteral("1") : QStringLiteral("0");
    }
    }
    return {};
}

// How much of the path is written depends on what one connection can reach. MariaDB and SQL Server
// can name a table in another database, as in [shop].[dbo].[orders], while a PostgreSQL connection
// stays within its own, so the database is left out there.
QString SQLDialect::qualified(const TableRef& ref) const
{
    switch (m_driver) {
    case DatabaseDriver::mariadb:
        return quote(ref.database) + u'.' + quote(ref.name);
    case DatabaseDriver::postgres:
    case DatabaseDriver::sqlserver: {
        // The default schema is dereferenced even when the reference has a schema of its own, so
        // it must exist for both drivers of this case.
        const QString schema = quote(ref.schema.value_or(*defaultSchema())) + u'.' + quote(ref.name);
        return m_driver == DatabaseDriver::sqlserver ? QString(quote(ref.database) + u'.' + schema) : schema;
    }
    case DatabaseDriver::sqlite:
        return quote(ref.name);
    }
    return {};
}

// Text for people, neither quoted nor fit for a statement. On PostgreSQL the table users in public
// shows as users, and in sales as sales.users.
QString SQLDialect::displayName(const TableRef& ref) const
{
    if (!ref.schema || ref.schema == defaultSchema())
        return ref.name;
    return *ref.schema + u'.' + ref.name;
}

// The filter is SQL and goes in as written. The parentheses hold an OR inside it together as one
// condition, and the line break before the closing one keeps a trailing comment from swallowing
// it: "id > 5 -- new" still ends its clause properly. A blank filter gives no clause at all.
QString SQLDialect::whereClause(const QString& filter)
{
    const QString condition = filter.trimmed();
    return condition.isEmpty() ? QString() : QString(u" WHERE (" + condition + u"\n)");
}

// Takes the same clause as pageQuery, so that the count and the pages speak of the same rows.
QString SQLDialect::countQuery(const TableRef& ref, const QString& filter) const
{
    return u"SELECT COUNT(*) FROM " + qualified(ref) + whereClause(filter);
}

// The offset counts rows, not pages: the third page of 100 rows has offset 200 and ends in LIMIT
// 100 OFFSET 200. The direction matters only when a column to order by is given.
QString SQLDialect::pageQuery(const TableRef& ref, qint64 offset, qint64 limit, const std::optional<QString>& orderBy,
    bool ascending, const QString& filter) const
{
    QString sql = u"SELECT * FROM " + qualified(ref) + whereClause(filter);
    const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    if (m_driver == DatabaseDriver::sqlserver) {
        // OFFSET … FETCH needs an ORDER BY; "(SELECT NULL)" asks for no order.
        sql += u" ORDER BY " + (orderBy ? QString(quote(*orderBy) + direction) : QStringLiteral("(SELECT NULL)"));
        sql += u" OFFSET " + QString::number(offset) + u" ROWS FETCH NEXT " + QString::number(limit) + u" ROWS ONLY";
        return sql;
    }
    if (orderBy)
        sql += u" ORDER BY " + quote(*orderBy) + direction;
    sql += u" LIMIT " + QString::number(limit) + u" OFFSET " + QString::number(offset);
    return sql;
}

// A NULL in the key needs IS NULL, since "= NULL" is never true and the row would not be found. A
// key of id 7 and an empty code gives "id" = 7 AND "code" IS NULL. An empty key gives empty text,
// which leaves a bare WHERE that the server rejects as a syntax error instead of changing the
// whole table.
QString SQLDialect::keyCondition(const Key& key) const
{
    QStringList parts;
    for (const auto& [column, value] : key)
        parts.append(quote(column) + (value.isNull() ? QStringLiteral(" IS NULL") : QString(u" = " + literal(value))));
    return parts.join(u" AND ");
}

// A null value needs no special form here, because "=" after SET assigns. The statement changes
// each row that the key matches, so it is up to the key to single one out.
QString SQLDialect::updateStatement(
    const TableRef& ref, const QString& column, const SQLValue& value, const Key& key) const
{
    return u"UPDATE " + qualified(ref) + u" SET " + quote(column) + u" = " + literal(value) + u" WHERE "
        + keyCondition(key);
}

QString SQLDialect::deleteStatement(const TableRef& ref, const Key& key) const
{
    return u"DELETE FROM " + qualified(ref) + u" WHERE " + keyCondition(key);
}

QString SQLDialect::dropStatement(const TableInfo& table) const
{
    return (table.kind == TableInfo::Kind::view ? u"DROP VIEW " : u"DROP TABLE ") + qualified(table.ref);
}

QString SQLDialect::databasesQuery() const
{
    switch (m_driver) {
    // The left join keeps a database without tables in the list. COUNT of the table name skips the
    // NULL such a row carries and gives 0, where COUNT(*) would give 1.
    case DatabaseDriver::mariadb:
        return QStringLiteral("SELECT s.SCHEMA_NAME, SUM(t.DATA_LENGTH + t.INDEX_LENGTH), COUNT(t.TABLE_NAME)\n"
                              "FROM information_schema.SCHEMATA s\n"
                              "LEFT JOIN information_schema.TABLES t ON t.TABLE_SCHEMA = s.SCHEMA_NAME\n"
                              "GROUP BY s.SCHEMA_NAME ORDER BY s.SCHEMA_NAME");
    // Asking the size of a database the user may not connect to is an error that would fail the
    // whole list, so such a database gets NULL. Tables are not counted, because pg_class covers
    // just the connected database.
    case DatabaseDriver::postgres:
        return QStringLiteral("SELECT datname,\n"
                              "       CASE WHEN has_database_privilege(datname, 'CONNECT')\n"
                              "            THEN pg_database_size(datname) END,\n"
                              "       NULL\n"
                              "FROM pg_database\n"
                              "WHERE datallowconn AND NOT datistemplate\n"
                              "ORDER BY datname");
    // State 0 is online. Databases that are offline or closed to this login are left out.
    case DatabaseDriver::sqlserver:
        return QStringLiteral("SELECT name, NULL, NULL FROM sys.databases\n"
                              "WHERE HAS_DBACCESS(name) = 1 AND state = 0 ORDER BY name");
    case DatabaseDriver::sqlite:
        return QStringLiteral("SELECT name, NULL, NULL FROM pragma_database_list ORDER BY seq");
    }
    return {};
}

QString SQLDialect::tablesQuery(const QString& database) const
{
    switch (m_driver) {
    // A comparison sorts false before true, so base tables come ahead of the rest. The creation
    // time stands in where the server keeps no update time.
    case DatabaseDriver::mariadb:
        return u"SELECT TABLE_NAME, TABLE_TYPE, TABLE_ROWS, DATA_LENGTH + INDEX_LENGTH,\n"
               u"       UNIX_TIMESTAMP(COALESCE(UPDATE_TIME, CREATE_TIME)), ENGINE, NULL\n"
               u"FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
            + literal(database) + u"\nORDER BY TABLE_TYPE <> 'BASE TABLE', TABLE_NAME";
    case DatabaseDriver::postgres:
        // The connection is bound to its database already. The E'…' pattern
        // reads alike whatever standard_conforming_strings says.
        return QStringLiteral("SELECT c.relname,\n"
                              "       CASE WHEN c.relkind IN ('v', 'm') THEN 'VIEW' ELSE 'BASE TABLE' END,\n"
                              "       CASE WHEN c.reltuples >= 0 THEN c.reltuples::bigint END,\n"
                              "       pg_total_relation_size(c.oid), NULL,\n"
                              "       CASE c.relkind WHEN 'm' THEN 'materialized' WHEN 'p' THEN 'partitioned'\n"
                              "                      WHEN 'f' THEN 'foreign' END,\n"
                              "       n.nspname\n"
                              "FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace\n"
                              "WHERE c.relkind IN ('r', 'v', 'm', 'p', 'f')\n"
                              "  AND n.nspname NOT IN ('pg_catalog', 'information_schema')\n"
                              "  AND n.nspname NOT LIKE E'pg\\\\_toast%'\n"
                              "  AND NOT c.relispartition\n"
                              "ORDER BY n.nspname <> 'public', n.nspname, c.relkind IN ('v', 'm'), c.relname");
    case DatabaseDriver::sqlserver:
        // The pieces are joined with the quoted database name, which thus lands before each
        // ".sys.", so the catalog of that database is read without switching to it. A new catalog
        // table needs a cut of its own in the list. Pages are 8192 bytes, so 3 pages give 24576.
        // The left joins keep plain views, which have no partitions.
        return QStringList {
            QStringLiteral("SELECT o.name, CASE o.type WHEN 'V' THEN 'VIEW' ELSE 'BASE TABLE' END,\n"
                           "       SUM(CASE WHEN p.index_id IN (0, 1) THEN p.rows END),\n"
                           "       SUM(a.total_pages) * 8192,\n"
                           "       DATEDIFF_BIG(SECOND, '1970-01-01', o.modify_date), NULL, s.name\n"
                           "FROM "),
            QStringLiteral(".sys.objects o\nJOIN "),
            QStringLiteral(".sys.schemas s ON s.schema_id = o.schema_id\nLEFT JOIN "),
            QStringLiteral(".sys.partitions p ON p.object_id = o.object_id\nLEFT JOIN "),
            QStringLiteral(".sys.allocation_units a ON a.container_id = p.partition_id\n"
                           "WHERE o.type IN ('U', 'V') AND o.is_ms_shipped = 0\n"
                           "GROUP BY o.name, o.type, o.modify_date, s.name\n"
                           "ORDER BY CASE WHEN s.name = 'dbo' THEN 0 ELSE 1 END, s.name, o.type DESC, o.name"),
        }
            .join(quote(database));
    case DatabaseDriver::sqlite:
        // An unescaped underscore in LIKE matches any character, so without the ESCAPE a user's
        // table named sqliteXdata would be hidden along with SQLite's own.
        return QStringLiteral("SELECT name, CASE type WHEN 'view' THEN 'VIEW' ELSE 'BASE TABLE' END,\n"
                              "       NULL, NULL, NULL, NULL, NULL\n"
                              "FROM sqlite_master\n"
                              "WHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'\n"
                              "ORDER BY type = 'view', name COLLATE NOCASE");
    }
    return {};
}

QString SQLDialect::columnsQuery(const TableRef& ref) const
{
    // The empty fallback is for MariaDB and SQLite, whose branches do not use the schema.
    const QString schema = literal(ref.schema.value_or(defaultSchema().value_or(QString())));
    switch (m_driver) {
    case DatabaseDriver::mariadb:
        return u"SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE = 'YES', COLUMN_DEFAULT,\n"
               u"       COLUMN_KEY = 'PRI', EXTRA\n"
               u"FROM information_schema.COLUMNS\n"
               u"WHERE TABLE_SCHEMA = "
            + literal(ref.database) + u" AND TABLE_NAME = " + literal(ref.name) + u"\nORDER BY ORDINAL_POSITION";
    case DatabaseDriver::postgres:
        // Positive numbers leave out system columns, and dropped columns have to be filtered
        // because their rows stay in pg_attribute. Without a primary key the index join yields
        // NULL, which COALESCE turns into false.
        return u"SELECT a.attname, format_type(a.atttypid, a.atttypmod), NOT a.attnotnull,\n"
               u"       pg_get_expr(d.adbin, d.adrelid),\n"
               u"       COALESCE(a.attnum = ANY(i.indkey), false),\n"
               u"       CASE WHEN a.attidentity <> '' THEN 'identity'\n"
               u"            WHEN a.attgenerated <> '' THEN 'generated' ELSE '' END\n"
               u"FROM pg_attribute a\n"
               u"JOIN pg_class c ON c.oid = a.attrelid\n"
               u"JOIN pg_namespace n ON n.oid = c.relnamespace\n"
               u"LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum\n"
               u"LEFT JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary\n"
               u"WHERE n.nspname = "
            + schema + u" AND c.relname = " + literal(ref.name)
            + u"\n  AND a.attnum > 0 AND NOT a.attisdropped\nORDER BY a.attnum";
    case DatabaseDriver::sqlserver:
        // Joined with the database name as in tablesQuery. Here max_length counts bytes, so an
        // nvarchar(50) is stored as 100 and has to be halved, and -1 stands for max.
        return QStringList {
                   QStringLiteral(
                       "SELECT c.name,\n"
                       "       t.name + CASE\n"
                       "           WHEN t.name IN ('varchar', 'char', 'varbinary', 'binary')\n"
                       "               THEN '(' + CASE WHEN c.max_length = -1 THEN 'max' ELSE CAST(c.max_length AS "
                       "varchar) END + ')'\n"
                       "           WHEN t.name IN ('nvarchar', 'nchar')\n"
                       "               THEN '(' + CASE WHEN c.max_length = -1 THEN 'max' ELSE CAST(c.max_length / 2 "
                       "AS varchar) END + ')'\n"
                       "           WHEN t.name IN ('decimal', 'numeric')\n"
                       "               THEN '(' + CAST(c.precision AS varchar) + ',' + CAST(c.scale AS varchar) + ')'\n"
                       "           ELSE '' END,\n"
                       "       c.is_nullable, dc.definition,\n"
                       "       CASE WHEN ic.column_id IS NULL THEN 0 ELSE 1 END,\n"
                       "       CASE WHEN c.is_identity = 1 THEN 'identity'\n"
                       "            WHEN c.is_computed = 1 THEN 'computed' ELSE '' END\n"
                       "FROM "),
                   QStringLiteral(".sys.columns c\nJOIN "),
                   QStringLiteral(".sys.objects o ON o.object_id = c.object_id\nJOIN "),
                   QStringLiteral(".sys.schemas s ON s.schema_id = o.schema_id\nJOIN "),
                   QStringLiteral(".sys.types t ON t.user_type_id = c.user_type_id\nLEFT JOIN "),
                   QStringLiteral(".sys.default_constraints dc ON dc.object_id = c.default_object_id\nLEFT JOIN "),
                   QStringLiteral(
                       ".sys.indexes ix ON ix.object_id = o.object_id AND ix.is_primary_key = 1\nLEFT JOIN "),
                   QStringLiteral(".sys.index_columns ic ON ic.object_id = o.object_id\n"
                                  "     AND ic.index_id = ix.index_id AND ic.column_id = c.column_id\n"
                                  "WHERE s.name = "),
               }
                   .join(quote(ref.database))
            + schema + u" AND o.name = " + literal(ref.name) + u"\nORDER BY c.column_id";
    case DatabaseDriver::sqlite:
        return u"SELECT name, type, \"notnull\" = 0, dflt_value, pk > 0, ''\nFROM pragma_table_info("
            + literal(ref.name) + u") ORDER BY cid";
    }
    return {};
}

// Where the name is an argument it is quoted twice, first as an identifier and then as a string,
// because the server parses the string as a name: O'Hi becomes '"public"."O''Hi"'. MariaDB answers
// with the table's name first and the text second, the others with the text alone. PostgreSQL
// gives just a view's SELECT.
QString SQLDialect::createStatementQuery(const TableRef& ref) const
{
    switch (m_driver) {
    case DatabaseDriver::mariadb:
        return u"SHOW CREATE TABLE " + qualified(ref);
    case DatabaseDriver::postgres:
        return u"SELECT pg_get_viewdef(" + literal(qualified(ref)) + u"::regclass, true)";
    case DatabaseDriver::sqlserver:
        return u"SELECT OBJECT_DEFINITION(OBJECT_ID(" + literal(qualified(ref)) + u"))";
    case DatabaseDriver::sqlite:
        return u"SELECT sql FROM sqlite_master WHERE name = " + literal(ref.name);
    }
    return {};
}

} // namespace quon
