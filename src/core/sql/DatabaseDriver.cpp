/*
 * Maps each DatabaseDriver to its stored name, title and default port through plain switches. The
 * way back from a name loops over the driver list and compares against rawValue, so both
 * directions share one table of names.
 */
#include "core/sql/DatabaseDriver.h"

namespace quon::DatabaseDrivers {

QString rawValue(DatabaseDriver driver)
{
    switch (driver) {
    case DatabaseDriver::mariadb:
        return QStringLiteral("mariadb");
    case DatabaseDriver::postgres:
        return QStringLiteral("postgres");
    case DatabaseDriver::sqlserver:
        return QStringLiteral("sqlserver");
    case DatabaseDriver::sqlite:
        return QStringLiteral("sqlite");
    }
    // Reached only by a value that is none of the enumerators; without a default case the compiler
    // can warn when a new driver is not handled.
    return {};
}

std::optional<DatabaseDriver> fromRaw(const QString& raw)
{
    for (DatabaseDriver driver : all) {
        // The comparison is case-sensitive: "sqlite" is found, "SQLite" gives none.
        if (rawValue(driver) == raw)
            return driver;
    }
    return std::nullopt;
}

QString title(DatabaseDriver driver)
{
    switch (driver) {
    case DatabaseDriver::mariadb:
        return QStringLiteral("MariaDB / MySQL");
    case DatabaseDriver::postgres:
        return QStringLiteral("PostgreSQL");
    case DatabaseDriver::sqlserver:
        return QStringLiteral("SQL Server");
    case DatabaseDriver::sqlite:
        return QStringLiteral("SQLite");
    }
    return {};
}

std::optional<int> defaultPort(DatabaseDriver driver)
{
    switch (driver) {
    case DatabaseDriver::mariadb:
        return 3306;
    case DatabaseDriver::postgres:
        return 5432;
    case DatabaseDriver::sqlserver:
        return 1433;
    case DatabaseDriver::sqlite:
        return std::nullopt;
    }
    return std::nullopt;
}

bool isFile(DatabaseDriver driver)
{
    return driver == DatabaseDriver::sqlite;
}

} // namespace quon::DatabaseDrivers
