#pragma once

#include "core/sql/SQLLogEntry.h"
#include "core/sql/SQLResult.h"

#include <QFuture>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace quon {

// Hands every statement the client sends to the query history. Nothing is
// written anywhere else.
class SQLLog {
public:
    // Takes one entry and returns at once; called from any thread.
    using Sink = std::function<void(const SQLLogEntry&)>;
    using Operation = std::function<QFuture<QList<SQLResult>>()>;

    // The receiver of entries; none until the query history installs itself.
    static std::shared_ptr<const Sink> sink();
    // Sets the receiver, or clears it with an empty function. Set once, on
    // the main thread, before any statement runs; sessions read it from theirs.
    static void setSink(Sink sink);

    // Runs `operation` and, when a sink is set, hands it one entry on a pool
    // thread once the run has ended, before the results or the error pass on
    // unchanged.
    static QFuture<QList<SQLResult>> record(SQLLogEntry::Kind kind, const QString& connection,
        const std::optional<QString>& database, const QString& sql, const Operation& operation);
};

} // namespace quon
