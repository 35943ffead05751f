#include "core/sql/SQLConnector.h"
#include "core/sql/SQLConnection.h"
#include "core/sql/SQLError.h"
#include "support/FutureFailure.h"

#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

// A driver that is not built in refuses at once instead of leaving the caller waiting.
TEST(SQLConnector, DriversNotBuiltInFailAsUnsupported)
{
    const ConnectRequest request(u"localhost"_s, 1, u"u"_s, {}, std::nullopt, TLSMode::disable, 1);
    for (DatabaseDriver driver : DatabaseDrivers::all) {
        if (driver == DatabaseDriver::sqlserver)
            continue;
        const SQLError error = failureOf<SQLError>(SQLConnector::connect(driver, request));
        EXPECT_EQ(error.kind(), SQLError::Kind::unsupported);
    }
}

// SQL Server goes to its driver, which tries the network: nothing listens on port 1.
TEST(SQLConnector, SQLServerReachesItsDriver)
{
    const ConnectRequest request(u"127.0.0.1"_s, 1, u"u"_s, {}, std::nullopt, TLSMode::disable, 1);
    const SQLError error = failureOf<SQLError>(SQLConnector::connect(DatabaseDriver::sqlserver, request));
    EXPECT_EQ(error.kind(), SQLError::Kind::connection);
}
