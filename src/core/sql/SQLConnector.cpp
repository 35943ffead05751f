#include "core/sql/SQLConnector.h"

#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "core/sql/tds/TDSConnection.h"

namespace quon::SQLConnector {

QFuture<std::shared_ptr<SQLConnection>> connect(DatabaseDriver driver, const ConnectRequest& request)
{
    if (driver == DatabaseDriver::sqlserver)
        return TDSConnection::connect(request);
    return QtFuture::makeExceptionalFuture<std::shared_ptr<SQLConnection>>(
        std::make_exception_ptr(SQLError::unsupported(DatabaseDrivers::title(driver) + u" connections")));
}

} // namespace quon::SQLConnector
