#pragma once

#include <QString>

namespace quon {
class SQLModel;
}

namespace quon::TabTitle {

// `path` with the home folder written "~": the home itself gives "~", a path
// below it "~/" and the rest. Exact, case-sensitive comparison; a home of "" or
// "/" shortens nothing.
QString abbreviatingHome(const QString& path, const QString& home);

// A SQL tab's title: "Shop — sales — orders" from the connection, the database
// (not for SQLite) and the table under the cursor; "SQL" outside a connection.
QString ofSQL(const SQLModel* sql);

} // namespace quon::TabTitle
