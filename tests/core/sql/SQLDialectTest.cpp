/*
 * Compares the SQL that SQLDialect builds for four drivers with the exact text expected, then runs
 * the SQLite variant through the sqlite3 program on real files. expectPerDriver hands each of the
 * shared dialects to one lambda, so a test states a call once and lists the four texts side by
 * side. Whole strings are compared, line breaks included, so a change to a query's wording or
 * layout has to be repeated here. The texts for MariaDB, PostgreSQL and SQL Server are only
 * compared and never sent to a server.
 */
#include "core/sql/SQLDialect.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/SqliteFixtures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

const SQLDialect mariadb(DatabaseDriver::mariadb);
const SQLDialect postgres(DatabaseDriver::postgres);
const SQLDialect sqlserver(DatabaseDriver::sqlserver);
const SQLDialect sqlite(DatabaseDriver::sqlite);

// One text per driver, in the order mariadb, postgres, sqlserver, sqlite.
struct PerDriver {
    QString mariadb;
    QString postgres;
    QString sqlserver;
    QString sqlite;
};

// Calls `make` once with each dialect. A failure is reported at the lines in here, whichever case
// caused it, so the literal tests add a SCOPED_TRACE to tell their cases apart.
template<typename Make> void expectPerDriver(const PerDriver& expected, Make make)
{
    EXPECT_EQ(make(mariadb), expected.mariadb);
    EXPECT_EQ(make(postgres), expected.postgres);
    EXPECT_EQ(make(sqlserver), expected.sqlserver);
    EXPECT_EQ(make(sqlite), expected.sqlite);
}

// Has no schema, so the texts show what each driver puts in its place: "public", "dbo" or nothing.
const TableRef orders {u"shop"_s, std::nullopt, u"orders"_s};

} // namespace

TEST(SQLDialect, QuotesNamesWithTheirClosingCharacterDoubled)
{
    // The name holds a backtick, a double quote and a closing bracket. Each driver doubles only
    // the character that would end its own quoting and leaves the other two alone.
    expectPerDriver({u"`a``b\"c]`"_s, u"\"a`b\"\"c]\""_s, u"[a`b\"c]]]"_s, u"\"a`b\"\"c]\""_s},
        [](const SQLDialect& d) { return d.quote(u"a`b\"c]"_s); });
    // Only the closing bracket is doubled: the result is the outer [, then [x, then ]] for the
    // name's own bracket, then the outer ].
    EXPECT_EQ(sqlserver.quote(u"[x]"_s), u"[[x]]]"_s);
    EXPECT_EQ(mariadb.quote(QString()), u"``"_s);
}

TEST(SQLDialect, TextLiteralsReadAlikeInEveryStringMode)
{
    // A quote alone is doubled everywhere. With a backslash, MariaDB gets hex, because whether it
    // reads escapes depends on the server's mode: a\'b is the UTF-8 bytes 61 5c 27 62, hence
    // X'615c2762'. PostgreSQL gets an E'' string with the backslash doubled, which reads the same
    // under either setting, while SQL Server and SQLite take a backslash as an ordinary character.
    // A NUL character switches only MariaDB to hex.
    const struct {
        QString text;
        PerDriver literal;
    } cases[] = {
        {u"plain"_s, {u"'plain'"_s, u"'plain'"_s, u"N'plain'"_s, u"'plain'"_s}},
        {QString(), {u"''"_s, u"''"_s, u"N''"_s, u"''"_s}},
        {u"it's"_s, {u"'it''s'"_s, u"'it''s'"_s, u"N'it''s'"_s, u"'it''s'"_s}},
        // A backslash would escape the quote after it where the server reads escapes.
        {u"a\\'b"_s, {u"_utf8mb4 X'615c2762'"_s, u"E'a\\\\''b'"_s, u"N'a\\''b'"_s, u"'a\\''b'"_s}},
        {u"\u00e9\\"_s, {u"_utf8mb4 X'c3a95c'"_s, u"E'\u00e9\\\\'"_s, u"N'\u00e9\\'"_s, u"'\u00e9\\'"_s}},
        {u"a"_s + QChar(0) + u"b",
            {u"_utf8mb4 X'610062'"_s, u"'a"_s + QChar(0) + u"b'", u"N'a"_s + QChar(0) + u"b'",
                u"'a"_s + QChar(0) + u"b'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        expectPerDriver(c.literal, [&](const SQLDialect& d) { return d.literal(c.text); });
        // Plain text and a text SQLValue are two ways in and must give the same literal.
        expectPerDriver(c.literal, [&](const SQLDialect& d) { return d.literal(SQLValue::text(c.text)); });
    }
}

TEST(SQLDialect, ValueLiteralsByCase)
{
    // The real number 3 is written as 3.0 so that it does not turn into an integer. Bytes become
    // hex in each driver's own form; for PostgreSQL the E'' string holds two backslashes, read as
    // the one that starts \x, and is cast to bytea. Only PostgreSQL gets TRUE and FALSE, the
    // others 1 and 0.
    const struct {
        SQLValue value;
        PerDriver literal;
    } cases[] = {
        {SQLValue(), {u"NULL"_s, u"NULL"_s, u"NULL"_s, u"NULL"_s}},
        {SQLValue::integer(-42), {u"-42"_s, u"-42"_s, u"-42"_s, u"-42"_s}},
        {SQLValue::real(3), {u"3.0"_s, u"3.0"_s, u"3.0"_s, u"3.0"_s}},
        {SQLValue::real(1e-7), {u"1e-07"_s, u"1e-07"_s, u"1e-07"_s, u"1e-07"_s}},
        {SQLValue::bytes({}), {u"X''"_s, u"E'\\\\x'::bytea"_s, u"0x"_s, u"X''"_s}},
        {SQLValue::bytes(QByteArray::fromHex("00ab5c27")),
            {u"X'00ab5c27'"_s, u"E'\\\\x00ab5c27'::bytea"_s, u"0x00ab5c27"_s, u"X'00ab5c27'"_s}},
        {SQLValue::boolean(true), {u"1"_s, u"TRUE"_s, u"1"_s, u"1"_s}},
        {SQLValue::boolean(false), {u"0"_s, u"FALSE"_s, u"0"_s, u"0"_s}},
    };
    for (const auto& c : cases) {
        // The cases have no names, so their SQLite text serves as one.
        SCOPED_TRACE(c.literal.sqlite.toStdString());
        expectPerDriver(c.literal, [&](const SQLDialect& d) { return d.literal(c.value); });
    }
}

TEST(SQLDialect, NamesTablesAsEachServerDoes)
{
    // Each part holds a different quoting character, so the expected texts show which parts a
    // driver uses and that each part is quoted separately. MariaDB leaves out the schema,
    // PostgreSQL the database, and SQLite both.
    const TableRef inSchema {u"sh]op"_s, u"Sa\"les"_s, u"or`ders"_s};
    expectPerDriver({u"`shop`.`orders`"_s, u"\"public\".\"orders\""_s, u"[shop].[dbo].[orders]"_s, u"\"orders\""_s},
        [](const SQLDialect& d) { return d.qualified(orders); });
    expectPerDriver(
        {u"`sh]op`.`or``ders`"_s, u"\"Sa\"\"les\".\"or`ders\""_s, u"[sh]]op].[Sa\"les].[or`ders]"_s, u"\"or`ders\""_s},
        [&](const SQLDialect& d) { return d.qualified(inSchema); });

    // The schema is hidden only where it equals the driver's default, compared with case: "public"
    // vanishes for PostgreSQL, but "Public" is another schema and stays. Display names are not
    // quoted.
    const struct {
        std::optional<QString> schema;
        PerDriver shown;
    } cases[] = {
        {std::nullopt, {u"t"_s, u"t"_s, u"t"_s, u"t"_s}},
        {u"public"_s, {u"public.t"_s, u"t"_s, u"public.t"_s, u"public.t"_s}},
        {u"Public"_s, {u"Public.t"_s, u"Public.t"_s, u"Public.t"_s, u"Public.t"_s}},
        {u"dbo"_s, {u"dbo.t"_s, u"dbo.t"_s, u"t"_s, u"dbo.t"_s}},
    };
    for (const auto& c : cases) {
        const TableRef ref {u"db"_s, c.schema, u"t"_s};
        expectPerDriver(c.shown, [&](const SQLDialect& d) { return d.displayName(ref); });
    }
}

TEST(SQLDialect, BrowseQueriesKeepTheFilterInsideItsParentheses)
{
    // A trailing comment or a dangling OR must not reach the ORDER BY, LIMIT and OFFSET.
    const QString filter = u"\n  id > 5 OR -- big ones\n  "_s;
    // The filter is trimmed, then followed by a line break before the closing parenthesis. Without
    // that break the parenthesis would belong to the "-- big ones" comment and the condition would
    // never be closed.
    const QString where = u" WHERE (id > 5 OR -- big ones\n)"_s;
    expectPerDriver(
        {u"SELECT COUNT(*) FROM `shop`.`orders`"_s + where, u"SELECT COUNT(*) FROM \"public\".\"orders\""_s + where,
            u"SELECT COUNT(*) FROM [shop].[dbo].[orders]"_s + where, u"SELECT COUNT(*) FROM \"orders\""_s + where},
        [&](const SQLDialect& d) { return d.countQuery(orders, filter); });
    // The numbers are the offset, 100, and then the row limit, 50; `false` asks for descending
    // order. SQL Server has no LIMIT and states the offset first, then the rows to fetch.
    expectPerDriver(
        {u"SELECT * FROM `shop`.`orders`"_s + where + u" ORDER BY `id` DESC LIMIT 50 OFFSET 100"_s,
            u"SELECT * FROM \"public\".\"orders\""_s + where + u" ORDER BY \"id\" DESC LIMIT 50 OFFSET 100"_s,
            u"SELECT * FROM [shop].[dbo].[orders]"_s + where
                + u" ORDER BY [id] DESC OFFSET 100 ROWS FETCH NEXT 50 ROWS ONLY"_s,
            u"SELECT * FROM \"orders\""_s + where + u" ORDER BY \"id\" DESC LIMIT 50 OFFSET 100"_s},
        [&](const SQLDialect& d) { return d.pageQuery(orders, 100, 50, u"id"_s, false, filter); });
    // A blank filter adds nothing; without a sort column only SQL Server needs an order.
    expectPerDriver(
        {u"SELECT * FROM `shop`.`orders` LIMIT 10 OFFSET 0"_s,
            u"SELECT * FROM \"public\".\"orders\" LIMIT 10 OFFSET 0"_s,
            u"SELECT * FROM [shop].[dbo].[orders] ORDER BY (SELECT NULL) OFFSET 0 ROWS FETCH NEXT 10 ROWS ONLY"_s,
            u"SELECT * FROM \"orders\" LIMIT 10 OFFSET 0"_s},
        [](const SQLDialect& d) { return d.pageQuery(orders, 0, 10, std::nullopt, true, u" \t\r\n "_s); });
    EXPECT_EQ(sqlite.countQuery(orders, u"\n"_s), u"SELECT COUNT(*) FROM \"orders\""_s);
    // An offset of 3000000000 is beyond a 32-bit int, whose largest value is 2147483647, so it
    // must travel as a wider type to come out unchanged.
    EXPECT_EQ(sqlite.pageQuery(orders, 3000000000, 1, u"n"_s, true, {}),
        u"SELECT * FROM \"orders\" ORDER BY \"n\" ASC LIMIT 1 OFFSET 3000000000"_s);
}

TEST(SQLDialect, EditStatementsPickRowsByKey)
{
    // The NULL in the key is the point: `note` = NULL is never true in SQL, so the condition must
    // use IS NULL or the row would not be found. In the SET part, = NULL is an assignment and
    // stays.
    const SQLDialect::Key key {
        {u"id"_s, SQLValue::integer(7)}, {u"note"_s, SQLValue()}, {u"b"_s, SQLValue::boolean(true)}};
    expectPerDriver(
        {u"UPDATE `shop`.`orders` SET `qty` = NULL WHERE `id` = 7 AND `note` IS NULL AND `b` = 1"_s,
            u"UPDATE \"public\".\"orders\" SET \"qty\" = NULL WHERE \"id\" = 7 AND \"note\" IS NULL AND \"b\" = TRUE"_s,
            u"UPDATE [shop].[dbo].[orders] SET [qty] = NULL WHERE [id] = 7 AND [note] IS NULL AND [b] = 1"_s,
            u"UPDATE \"orders\" SET \"qty\" = NULL WHERE \"id\" = 7 AND \"note\" IS NULL AND \"b\" = 1"_s},
        [&](const SQLDialect& d) { return d.updateStatement(orders, u"qty"_s, SQLValue(), key); });
    // The new value and the key both go through the literal rules: x with a backslash needs the
    // E'' form, while a with a quote only needs the quote doubled.
    EXPECT_EQ(postgres.updateStatement(orders, u"n"_s, SQLValue::text(u"x\\"_s), {{u"k"_s, SQLValue::text(u"a'"_s)}}),
        u"UPDATE \"public\".\"orders\" SET \"n\" = E'x\\\\' WHERE \"k\" = 'a'''"_s);
    EXPECT_EQ(mariadb.deleteStatement(orders, key),
        u"DELETE FROM `shop`.`orders` WHERE `id` = 7 AND `note` IS NULL AND `b` = 1"_s);
    // The server rejects an empty condition; nothing here invents one.
    EXPECT_EQ(sqlite.deleteStatement(orders, {}), u"DELETE FROM \"orders\" WHERE "_s);

    // The two differ only in kind, which alone decides between DROP VIEW and DROP TABLE.
    const TableInfo view {orders, TableInfo::Kind::view};
    const TableInfo table {orders, TableInfo::Kind::table};
    EXPECT_EQ(sqlserver.dropStatement(view), u"DROP VIEW [shop].[dbo].[orders]"_s);
    EXPECT_EQ(sqlserver.dropStatement(table), u"DROP TABLE [shop].[dbo].[orders]"_s);
}

TEST(SQLDialect, CatalogQueriesAsTheServersRunThem)
{
    // A single quote in each part shows where a name ends up: doubled inside a text literal,
    // unchanged inside a quoted identifier.
    const TableRef odd {u"it's"_s, u"sa'les"_s, u"o'rders"_s};
    // The four queries share one row shape: name, size, number of tables. A driver whose query
    // does not supply a value selects NULL there to keep the positions.
    expectPerDriver(
        {u"SELECT s.SCHEMA_NAME, SUM(t.DATA_LENGTH + t.INDEX_LENGTH), COUNT(t.TABLE_NAME)\nFROM information_schema.SCHEMATA s\nLEFT JOIN information_schema.TABLES t ON t.TABLE_SCHEMA = s.SCHEMA_NAME\nGROUP BY s.SCHEMA_NAME ORDER BY s.SCHEMA_NAME"_s,
            u"SELECT datname,\n       CASE WHEN has_database_privilege(datname, 'CONNECT')\n            THEN pg_database_size(datname) END,\n       NULL\nFROM pg_database\nWHERE datallowconn AND NOT datistemplate\nORDER BY datname"_s,
            u"SELECT name, NULL, NULL FROM sys.databases\nWHERE HAS_DBACCESS(name) = 1 AND state = 0 ORDER BY name"_s,
            u"SELECT name, NULL, NULL FROM pragma_database_list ORDER BY seq"_s},
        [](const SQLDialect& d) { return d.databasesQuery(); });
    // Seven columns in each query: name, kind, rows, size, time of change, a further detail and
    // schema. PostgreSQL reports a negative row estimate as NULL, and lists a partitioned table
    // without its partitions. Its LIKE pattern is escaped twice, once for the E'' string and once
    // for LIKE, so the underscore in pg_toast is literal. SQL Server counts pages of 8192 bytes,
    // and takes rows only from index 0 or 1, the heap or clustered index, so that other indexes
    // add none.
    expectPerDriver(
        {u"SELECT TABLE_NAME, TABLE_TYPE, TABLE_ROWS, DATA_LENGTH + INDEX_LENGTH,\n       UNIX_TIMESTAMP(COALESCE(UPDATE_TIME, CREATE_TIME)), ENGINE, NULL\nFROM information_schema.TABLES WHERE TABLE_SCHEMA = 'it''s'\nORDER BY TABLE_TYPE <> 'BASE TABLE', TABLE_NAME"_s,
            u"SELECT c.relname,\n       CASE WHEN c.relkind IN ('v', 'm') THEN 'VIEW' ELSE 'BASE TABLE' END,\n       CASE WHEN c.reltuples >= 0 THEN c.reltuples::bigint END,\n       pg_total_relation_size(c.oid), NULL,\n       CASE c.relkind WHEN 'm' THEN 'materialized' WHEN 'p' THEN 'partitioned'\n                      WHEN 'f' THEN 'foreign' END,\n       n.nspname\nFROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace\nWHERE c.relkind IN ('r', 'v', 'm', 'p', 'f')\n  AND n.nspname NOT IN ('pg_catalog', 'information_schema')\n  AND n.nspname NOT LIKE E'pg\\\\_toast%'\n  AND NOT c.relispartition\nORDER BY n.nspname <> 'public', n.nspname, c.relkind IN ('v', 'm'), c.relname"_s,
            u"SELECT o.name, CASE o.type WHEN 'V' THEN 'VIEW' ELSE 'BASE TABLE' END,\n       SUM(CASE WHEN p.index_id IN (0, 1) THEN p.rows END),\n       SUM(a.total_pages) * 8192,\n       DATEDIFF_BIG(SECOND, '1970-01-01', o.modify_date), NULL, s.name\nFROM [it's].sys.objects o\nJOIN [it's].sys.schemas s ON s.schema_id = o.schema_id\nLEFT JOIN [it's].sys.partitions p ON p.object_id = o.object_id\nLEFT JOIN [it's].sys.allocation_units a ON a.container_id = p.partition_id\nWHERE o.type IN ('U', 'V') AND o.is_ms_shipped = 0\nGROUP BY o.name, o.type, o.modify_date, s.name\nORDER BY CASE WHEN s.name = 'dbo' THEN 0 ELSE 1 END, s.name, o.type DESC, o.name"_s,
            u"SELECT name, CASE type WHEN 'view' THEN 'VIEW' ELSE 'BASE TABLE' END,\n       NULL, NULL, NULL, NULL, NULL\nFROM sqlite_master\nWHERE type IN ('table', 'view') AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'\nORDER BY type = 'view', name COLLATE NOCASE"_s},
        [](const SQLDialect& d) { return d.tablesQuery(u"it's"_s); });
    // Only MariaDB/MySQL and SQL Server name the database in the tables query.
    EXPECT_EQ(postgres.tablesQuery(u"a"_s), postgres.tablesQuery(u"b"_s));
    EXPECT_EQ(sqlite.tablesQuery(u"a"_s), sqlite.tablesQuery(u"b"_s));
    // The database is named before each of the four system views the query joins: objects,
    // schemas, partitions and allocation_units. Missing it on one would read that view from the
    // current database.
    EXPECT_EQ(sqlserver.tablesQuery(u"a]b"_s).count(u"[a]]b].sys."_s), 4);

    // Six columns in each query: name, type, nullable, default, primary key and extra. SQL Server
    // stores lengths in bytes, so nvarchar and nchar are halved: a max_length of 100 is shown as
    // 50, and -1 as max.
    expectPerDriver(
        {u"SELECT COLUMN_NAME, COLUMN_TYPE, IS_NULLABLE = 'YES', COLUMN_DEFAULT,\n       COLUMN_KEY = 'PRI', EXTRA\nFROM information_schema.COLUMNS\nWHERE TABLE_SCHEMA = 'it''s' AND TABLE_NAME = 'o''rders'\nORDER BY ORDINAL_POSITION"_s,
            u"SELECT a.attname, format_type(a.atttypid, a.atttypmod), NOT a.attnotnull,\n       pg_get_expr(d.adbin, d.adrelid),\n       COALESCE(a.attnum = ANY(i.indkey), false),\n       CASE WHEN a.attidentity <> '' THEN 'identity'\n            WHEN a.attgenerated <> '' THEN 'generated' ELSE '' END\nFROM pg_attribute a\nJOIN pg_class c ON c.oid = a.attrelid\nJOIN pg_namespace n ON n.oid = c.relnamespace\nLEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum\nLEFT JOIN pg_index i ON i.indrelid = c.oid AND i.indisprimary\nWHERE n.nspname = 'sa''les' AND c.relname = 'o''rders'\n  AND a.attnum > 0 AND NOT a.attisdropped\nORDER BY a.attnum"_s, u"SELECT c.name,\n       t.name + CASE\n           WHEN t.name IN ('varchar', 'char', 'varbinary', 'binary')\n               THEN '(' + CASE WHEN c.max_length = -1 THEN 'max' ELSE CAST(c.max_length AS varchar) END + ')'\n           WHEN t.name IN ('nvarchar', 'nchar')\n               THEN '(' + CASE WHEN c.max_length = -1 THEN 'max' ELSE CAST(c.max_length / 2 AS varchar) END + ')'\n           WHEN t.name IN ('decimal', 'numeric')\n               THEN '(' + CAST(c.precision AS varchar) + ',' + CAST(c.scale AS varchar) + ')'\n           ELSE '' END,\n       c.is_nullable, dc.definition,\n       CASE WHEN ic.column_id IS NULL THEN 0 ELSE 1 END,\n       CASE WHEN c.is_identity = 1 THEN 'identity'\n            WHEN c.is_computed = 1 THEN 'computed' ELSE '' END\nFROM [it's].sys.columns c\nJOIN [it's].sys.objects o ON o.object_id = c.object_id\nJOIN [it's].sys.schemas s ON s.schema_id = o.schema_id\nJOIN [it's].sys.types t ON t.user_type_id = c.user_type_id\nLEFT JOIN [it's].sys.default_constraints dc ON dc.object_id = c.default_object_id\nLEFT JOIN [it's].sys.indexes ix ON ix.object_id = o.object_id AND ix.is_primary_key = 1\nLEFT JOIN [it's].sys.index_columns ic ON ic.object_id = o.object_id\n     AND ic.index_id = ix.index_id AND ic.column_id = c.column_id\nWHERE s.name = N'sa''les' AND o.name = N'o''rders'\nORDER BY c.column_id"_s,
            u"SELECT name, type, \"notnull\" = 0, dflt_value, pk > 0, ''\nFROM pragma_table_info('o''rders') ORDER BY cid"_s},
        [&](const SQLDialect& d) { return d.columnsQuery(odd); });
    // The default schemas stand in for none.
    const TableRef plain {u"db"_s, std::nullopt, u"t"_s};
    EXPECT_TRUE(postgres.columnsQuery(plain).contains(u"WHERE n.nspname = 'public' AND c.relname = 't'\n"_s));
    EXPECT_TRUE(sqlserver.columnsQuery(plain).contains(u"WHERE s.name = N'dbo' AND o.name = N't'\n"_s));

    // For PostgreSQL and SQL Server the name is quoted twice, first as an identifier and then as a
    // text literal, which doubles its single quotes. MariaDB takes the identifier itself, and
    // SQLite searches for the bare name as a value.
    expectPerDriver({u"SHOW CREATE TABLE `it's`.`o'rders`"_s,
                        u"SELECT pg_get_viewdef('\"sa''les\".\"o''rders\"'::regclass, true)"_s,
                        u"SELECT OBJECT_DEFINITION(OBJECT_ID(N'[it''s].[sa''les].[o''rders]'))"_s,
                        u"SELECT sql FROM sqlite_master WHERE name = 'o''rders'"_s},
        [&](const SQLDialect& d) { return d.createStatementQuery(odd); });
}

namespace {

// The rows sqlite3 prints for `sql` on the file, fields joined by "|", NULL as "NULL".
QStringList sqliteRows(const QString& path, const QString& sql)
{
    // shellQuote keeps quotes and backslashes in the SQL from being read by the shell. Both
    // arguments go into one arg call, which fills them in a single pass, so a %2 inside the path
    // would not be replaced.
    const ShellResult run = shell(u"sqlite3 -nullvalue NULL %1 %2"_s.arg(shellQuote(path), shellQuote(sql)));
    EXPECT_EQ(run.status, 0) << run.output.toStdString();
    // Dropping empty parts removes the one after the last line break. A value that holds a line
    // break would come out as two rows.
    return run.output.split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

TEST(SQLDialect, SQLiteCatalogReadsARealFile)
{
    const TempDir dir;
    // AUTOINCREMENT and ANALYZE make SQLite create tables of its own, which gives the tables query
    // something to leave out. "sqliteX" checks the escaped underscore in its pattern: unescaped,
    // it would match any character and hide this table too.
    const QString path = makeDatabase(dir, u"shop.db"_s,
        uR"(CREATE TABLE "Orders" (id INTEGER PRIMARY KEY AUTOINCREMENT, note TEXT DEFAULT 'none', qty INT NOT NULL);
            CREATE TABLE apple (a, b, PRIMARY KEY (b, a));
            CREATE TABLE "it's" (x);
            CREATE TABLE sqliteX (z);
            CREATE VIEW "Big orders" AS SELECT * FROM "Orders" WHERE qty > 10;
            CREATE VIEW aview AS SELECT 1;
            INSERT INTO "Orders" (qty) VALUES (1);
            ANALYZE;)"_s);

    EXPECT_EQ(sqliteRows(path, sqlite.databasesQuery()), QStringList({u"main|NULL|NULL"_s}));
    // Tables before views, by name in any case; SQLite's own tables left out,
    // while a name that merely starts with "sqlite" stays.
    EXPECT_EQ(sqliteRows(path, sqlite.tablesQuery(u"main"_s)),
        QStringList({
            u"apple|BASE TABLE|NULL|NULL|NULL|NULL|NULL"_s,
            u"it's|BASE TABLE|NULL|NULL|NULL|NULL|NULL"_s,
            u"Orders|BASE TABLE|NULL|NULL|NULL|NULL|NULL"_s,
            u"sqliteX|BASE TABLE|NULL|NULL|NULL|NULL|NULL"_s,
            u"aview|VIEW|NULL|NULL|NULL|NULL|NULL"_s,
            u"Big orders|VIEW|NULL|NULL|NULL|NULL|NULL"_s,
        }));
    // The third field is 1 for nullable, and `id` has it because a primary key is not reported as
    // NOT NULL unless declared so. The default comes back as SQL text, quotes included.
    EXPECT_EQ(sqliteRows(path, sqlite.columnsQuery({u"main"_s, std::nullopt, u"Orders"_s})),
        QStringList({u"id|INTEGER|1|NULL|1|"_s, u"note|TEXT|1|'none'|0|"_s, u"qty|INT|0|NULL|0|"_s}));
    // The key is (b, a), so SQLite numbers a as 2 and b as 1 within it. Testing for more than zero
    // turns both into 1, and the rows stay in column order.
    EXPECT_EQ(sqliteRows(path, sqlite.columnsQuery({u"main"_s, std::nullopt, u"apple"_s})),
        QStringList({u"a||1|NULL|1|"_s, u"b||1|NULL|1|"_s}));
    const TableRef quoted {u"main"_s, std::nullopt, u"it's"_s};
    EXPECT_EQ(sqliteRows(path, sqlite.columnsQuery(quoted)), QStringList({u"x||1|NULL|0|"_s}));
    EXPECT_EQ(sqliteRows(path, sqlite.createStatementQuery(quoted)), QStringList({u"CREATE TABLE \"it's\" (x)"_s}));
}

TEST(SQLDialect, SQLiteBrowseAndEditStatementsRunOnARealFile)
{
    const TempDir dir;
    const QString path = makeDatabase(dir, u"t.db"_s, uR"(CREATE TABLE "we""ird" (k TEXT, v BLOB, n INT);
            INSERT INTO "we""ird" VALUES ('a''b\', X'00ff', 1), (NULL, NULL, 2), ('c', NULL, 3);)"_s);
    const TableRef ref {u"main"_s, std::nullopt, u"we\"ird"_s};
    // The comment would hide the ORDER BY, LIMIT and OFFSET if the filter were not closed off.
    const QString filter = u"n >= 2 -- all but the first\n"_s;
    // Of the rows 1, 2 and 3, the filter leaves two.
    EXPECT_EQ(sqliteQuery(path, sqlite.countQuery(ref, filter)), u"2"_s);
    // In descending order they are 3 and 2; skipping one and taking one gives the row with n = 2,
    // whose other fields are NULL.
    EXPECT_EQ(sqliteRows(path, sqlite.pageQuery(ref, 1, 1, u"n"_s, false, filter)), QStringList({u"NULL|NULL|2"_s}));

    // A key holding a quote, a backslash and a NULL finds exactly its row.
    const QString setBlob = sqlite.updateStatement(ref, u"v"_s, SQLValue::bytes(QByteArray::fromHex("0102")),
        {{u"k"_s, SQLValue::text(u"a'b\\"_s)}, {u"v"_s, SQLValue::bytes(QByteArray::fromHex("00ff"))}});
    const QString clearNull = sqlite.deleteStatement(ref, {{u"k"_s, SQLValue()}, {u"n"_s, SQLValue::integer(2)}});
    // Both statements run in a single call, the first changing row 1 and the second deleting row
    // 2.
    EXPECT_EQ(shell(u"sqlite3 %1 %2"_s.arg(shellQuote(path), shellQuote(setBlob + u";\n" + clearNull))).status, 0);
    // The blob is read as hex because its raw bytes would not print as text. hex of NULL is an
    // empty text and not NULL, which is why row 3 reads "c||3".
    EXPECT_EQ(sqliteRows(path, u"SELECT k, hex(v), n FROM \"we\"\"ird\" ORDER BY n"_s),
        QStringList({u"a'b\\|0102|1"_s, u"c||3"_s}));
}
