/*
 * Turns the positional cells of catalog query results into typed records. A list of results is
 * narrowed to the last one with rows, and those rows go to the reader for databases, tables,
 * columns or a CREATE text. The readers fetch most cells through helpers that give none past the
 * row's end, so a query may leave out trailing columns. Nothing is kept between calls.
 */
#include "core/sql/CatalogRows.h"

namespace quon::CatalogRows {

namespace {

std::optional<SQLValue> cellAt(const SQLRow& row, int position)
{
    // Positions count from 0 and must not be negative: only the upper end is tested.
    return position < row.size() ? std::optional(row.at(position)) : std::nullopt;
}

std::optional<QString> textAt(const SQLRow& row, int position)
{
    const std::optional<SQLValue> cell = cellAt(row, position);
    return cell ? cell->string() : std::nullopt;
}

std::optional<qint64> numberAt(const SQLRow& row, int position)
{
    const std::optional<SQLValue> cell = cellAt(row, position);
    return cell ? cell->int64() : std::nullopt;
}

// The name in the first cell; none skips the row.
std::optional<QString> nameOf(const SQLRow& row)
{
    return textAt(row, 0);
}

} // namespace

SQLResult lastRowResult(const QList<SQLResult>& results)
{
    // Searching from the back passes over trailing results without rows.
    for (auto result = results.crbegin(); result != results.crend(); ++result) {
        if (result->hasRows())
            return *result;
    }
    return {};
}

Rows lastRowSet(const QList<SQLResult>& results)
{
    return lastRowResult(results).rows;
}

QList<DatabaseInfo> databases(const Rows& rows, const std::optional<QString>& fixed)
{
    QList<DatabaseInfo> found;
    for (const SQLRow& row : rows) {
        const std::optional<QString> name = nameOf(row);
        // The comparison is exact, so "Shop" does not match a fixed "shop".
        if (!name || (fixed && *name != *fixed))
            continue;
        const std::optional<qint64> tables = numberAt(row, 2);
        found.append({*name, numberAt(row, 1), tables ? std::optional<int>(int(*tables)) : std::nullopt});
    }
    if (fixed && found.isEmpty())
        found.append({*fixed, std::nullopt, std::nullopt});
    return found;
}

QList<TableInfo> tables(const Rows& rows, const QString& database)
{
    QList<TableInfo> found;
    for (const SQLRow& row : rows) {
        const std::optional<QString> name = nameOf(row);
        if (!name)
            continue;
        TableInfo table;
        table.ref = {database, textAt(row, 6), *name};
        // A missing kind compares unequal to "VIEW", so it counts as a table, as does any other
        // text.
        table.kind = textAt(row, 1) == u"VIEW" ? TableInfo::Kind::view : TableInfo::Kind::table;
        table.rows = numberAt(row, 2);
        table.bytes = numberAt(row, 3);
        table.modified = numberAt(row, 4);
        table.detail = textAt(row, 5);
        found.append(table);
    }
    return found;
}

QList<ColumnInfo> columns(const Rows& rows)
{
    QList<ColumnInfo> found;
    for (const SQLRow& row : rows) {
        const std::optional<QString> name = nameOf(row);
        if (!name)
            continue;
        ColumnInfo column;
        column.name = *name;
        column.type = textAt(row, 1).value_or(QString());
        // A row of two cells leaves the column nullable, whereas the key flag below needs a fifth
        // cell to become true.
        column.nullable = row.size() < 3 || flag(row[2]);
        column.defaultValue = textAt(row, 3);
        column.isPrimaryKey = row.size() >= 5 && flag(row[4]);
        column.extra = textAt(row, 5).value_or(QString());
        found.append(column);
    }
    return found;
}

std::optional<QString> createStatement(const Rows& rows, DatabaseDriver driver)
{
    if (rows.isEmpty())
        return std::nullopt;
    return textAt(rows.at(0), driver == DatabaseDriver::mariadb ? 1 : 0);
}

bool flag(const SQLValue& value)
{
    // Text is matched against the list and not read as a number: integer 2 is true, text "2" is
    // false. Kinds without a case, like unknown text, mean no.
    switch (value.kind()) {
    case SQLValue::Kind::text: {
        static const QStringList yes {QStringLiteral("1"), QStringLiteral("t"), QStringLiteral("true"),
            QStringLiteral("yes"), QStringLiteral("y")};
        return yes.contains(std::get<QString>(value.payload()).toLower());
    }
    case SQLValue::Kind::boolean:
        return std::get<bool>(value.payload());
    case SQLValue::Kind::integer:
        return std::get<qint64>(value.payload()) != 0;
    default:
        return false;
    }
}

} // namespace quon::CatalogRows
