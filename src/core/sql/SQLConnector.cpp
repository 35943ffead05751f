#include "core/sql/SQLConnector.h"

#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "core/sql/mysql/MySQLConnection.h"

namespace quon::SQLConnector {

QFuture<std::shared_ptr<SQLConnection>> connect(DatabaseDriver driver, const ConnectRequest& request)
{
    if (driver == DatabaseDriver::mariadb)
        return MySQLConnection::connect(request);
    // No other driver is built in yet.
    return QtFuture::makeExceptionalFuture<std::shared_ptr<SQLConnection>>(
        std::make_exception_ptr(SQLError::unsupported(DatabaseDrivers::title(driver) + u" connections")));
}

} // namespace quon::SQLConnector
