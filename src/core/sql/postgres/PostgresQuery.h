#pragma once

#include "core/sql/postgres/PostgresResults.h"

#include <QList>
#include <optional>

namespace quon {

class PostgresChannel;

// What one Query exchange brought.
struct PostgresQueryOutcome {
    QList<SQLResult> results;
    std::optional<PostgresNoticeFields> error; // the first ErrorResponse
    bool copyRefused = false;
};

// Sends `sql` (UTF-8, no NUL, small enough to frame) as one Query and reads
// until ReadyForQuery. A protocol or transport fault throws: the connection
// is lost then.
PostgresQueryOutcome postgresSimpleQuery(PostgresChannel& channel, const QByteArray& sql, PostgresBudget budget);

} // namespace quon
