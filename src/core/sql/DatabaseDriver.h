#pragma once

#include <QHashFunctions>
#include <QString>
#include <array>
#include <optional>

namespace quon {

// The kind of database server a connection talks to.
enum class DatabaseDriver { mariadb, postgres, sqlserver, sqlite };

namespace DatabaseDrivers {

// Every driver, in the order the connection sheet offers them.
inline constexpr std::array<DatabaseDriver, 4> all {
    DatabaseDriver::mariadb, DatabaseDriver::postgres, DatabaseDriver::sqlserver, DatabaseDriver::sqlite};

// The stored name, also the picker's identity: "mariadb", "postgres", "sqlserver", "sqlite".
QString rawValue(DatabaseDriver driver);
// Exactly one of the stored names.
std::optional<DatabaseDriver> fromRaw(const QString& raw);
// The product name: "MariaDB / MySQL", "PostgreSQL", "SQL Server", "SQLite".
QString title(DatabaseDriver driver);
// The server's usual TCP port; none for a file.
std::optional<int> defaultPort(DatabaseDriver driver);
// Whether the database is a local file rather than a server.
bool isFile(DatabaseDriver driver);

} // namespace DatabaseDrivers

inline size_t qHash(DatabaseDriver driver, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<int>(driver), seed);
}

} // namespace quon
