#include "core/sql/SQLConnector.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "support/FutureFailure.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

// Each driver is built in and gets the request: none is there to answer it, and the
// driver's own error comes back unchanged.
TEST(SQLConnector, EachDriverGetsTheRequest)
{
    const ConnectRequest network(u"127.0.0.1"_s, 1, u"u"_s, {}, std::nullopt, TLSMode::disable, 1);
    ConnectRequest file = network;
    file.database = u"/nonexistent/quondeck.sqlite"_s;
    for (DatabaseDriver driver : DatabaseDrivers::all) {
        SCOPED_TRACE(DatabaseDrivers::title(driver).toStdString());
        const SQLError error
            = failureOf<SQLError>(SQLConnector::connect(driver, driver == DatabaseDriver::sqlite ? file : network));
        EXPECT_EQ(error.kind(), SQLError::Kind::connection) << error.message().toStdString();
    }
}
