#pragma once

#include "core/sql/ColumnInfo.h"
#include "core/sql/DatabaseDriver.h"
#include "core/sql/DatabaseInfo.h"
#include "core/sql/SQLResult.h"
#include "core/sql/TableInfo.h"

#include <QList>
#include <optional>

namespace quon {

// Reads the rows of the dialects' catalog queries into records. A row without
// a usable name is skipped; a missing or unreadable value becomes none or the
// field's default: no catalog read fails on a malformed row.
namespace CatalogRows {

using Rows = SQLRows;

// The last result that has columns; an empty one when no result has.
SQLResult lastRowResult(const QList<SQLResult>& results);
// That result's rows.
Rows lastRowSet(const QList<SQLResult>& results);

// Name, bytes, table count. With `fixed`, only that database, or a bare entry
// of its name when the server lists none.
QList<DatabaseInfo> databases(const Rows& rows, const std::optional<QString>& fixed);
// Name, kind, rows, bytes, last change, detail, schema; all in `database`.
QList<TableInfo> tables(const Rows& rows, const QString& database);
// Name, type, nullable, default, in the primary key, extra.
QList<ColumnInfo> columns(const Rows& rows);
// The CREATE text: second column on MariaDB/MySQL, first elsewhere, of the first row.
std::optional<QString> createStatement(const Rows& rows, DatabaseDriver driver);

// A catalog's yes or no: "1", "t", "true", "yes", "y" in any case, a true
// flag, a non-zero integer.
bool flag(const SQLValue& value);

} // namespace CatalogRows

} // namespace quon
