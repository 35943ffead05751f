#pragma once

#include "core/sql/ConnectRequest.h"
#include "core/sql/DatabaseDriver.h"

#include <QFuture>
#include <memory>

namespace quon {

class SQLConnection;

// Opens connections: picks the driver of a kind of server and hands it the request.
namespace SQLConnector {

// A new connection on every call; the driver's SQLError passes through unchanged.
QFuture<std::shared_ptr<SQLConnection>> connect(DatabaseDriver driver, const ConnectRequest& request);

} // namespace SQLConnector

} // namespace quon
