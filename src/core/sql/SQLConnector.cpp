/*
 * Hands a connect request to the driver for the given kind of server and returns the future of a
 * new connection. The network drivers bring their own connect, while a SQLite file is opened here
 * by a job on the SQL pool.
 */
#include "core/sql/SQLConnector.h"

#include "core/base/Background.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "core/sql/SQLPool.h"
#include "core/sql/SQLiteConnection.h"
#include "core/sql/mysql/MySQLConnection.h"
#include "core/sql/postgres/PostgresConnection.h"
#include "core/sql/tds/TDSConnection.h"

namespace quon::SQLConnector {

QFuture<std::shared_ptr<SQLConnection>> connect(DatabaseDriver driver, const ConnectRequest& request)
{
    switch (driver) {
    case DatabaseDriver::sqlite:
        // Off the caller's thread: a file on a slow disk opens slowly.
        return inBackground(
            [path = request.database.value_or(QString())]() -> std::shared_ptr<SQLConnection> {
                // The job works on its own copy of the path, since the request is a reference that
                // may be gone before the pool runs this.
                return std::make_shared<SQLiteConnection>(path, true);
            },
            &sqlPool());
    case DatabaseDriver::postgres:
        return PostgresConnection::connect(request);
    case DatabaseDriver::mariadb:
        return MySQLConnection::connect(request);
    case DatabaseDriver::sqlserver:
        return TDSConnection::connect(request);
    }
    // Only a value outside the enumeration comes here.
    return QtFuture::makeExceptionalFuture<std::shared_ptr<SQLConnection>>(
        std::make_exception_ptr(SQLError::unsupported(DatabaseDrivers::title(driver) + u" connections")));
}

} // namespace quon::SQLConnector
