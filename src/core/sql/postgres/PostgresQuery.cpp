/*
 * Runs one simple query over a channel and gathers results until ReadyForQuery. A RowDescription
 * opens a builder, DataRows fill it, and CommandComplete, an empty query or an error closes it.
 * Notices go to the open builder, or wait in `pending` for the next result. The statements in one
 * text share a single byte budget.
 */
#include "core/sql/postgres/PostgresQuery.h"

#include "core/sql/SQLError.h"
#include "core/sql/postgres/PostgresChannel.h"

namespace quon {

PostgresQueryOutcome postgresSimpleQuery(PostgresChannel& channel, const QByteArray& sql, PostgresBudget budget)
{
    channel.write(PostgresFrontend::query(sql));
    PostgresQueryOutcome outcome;
    std::optional<PostgresResultBuilder> builder;
    PostgresNotices pending;
    bool skipCommandComplete = false;
    for (;;) {
        const PostgresMessage message = channel.next();
        switch (message.type) {
        case 'T':
            builder.emplace(message.body, std::move(pending));
            pending = {};
            break;
        case 'D':
            if (!builder)
                throw SQLError::protocolViolation(QStringLiteral("DataRow without a RowDescription"));
            builder->add(message.body, budget);
            break;
        case 'C': {
            PostgresReader reader(message.body, 'C');
            const PostgresCommandTag tag(QString::fromUtf8(reader.cString()));
            // The CommandComplete that ends a refused COPY TO makes no result; the exchange clears
            // the flag so that the next statement's counts again.
            if (std::exchange(skipCommandComplete, false))
                break;
            // A command without a row set, such as INSERT, still gives a result, built from an
            // empty builder.
            PostgresResultBuilder done = builder ? std::move(*builder) : PostgresResultBuilder();
            done.notices().append(std::move(pending));
            outcome.results.append(done.result(tag));
            builder.reset();
            break;
        }
        case 'I': {
            SQLResult empty;
            empty.messages = pending.take();
            outcome.results.append(std::move(empty));
            builder.reset();
            break;
        }
        case 'E':
            // The loop goes on after an error, because ReadyForQuery still follows and must be
            // read before another query.
            if (!outcome.error)
                outcome.error = PostgresNoticeFields(message.body, 'E');
            builder.reset();
            break;
        case 'N':
            (builder ? builder->notices() : pending).add(PostgresNotices::textOf(message.body));
            break;
        case 'G':
        case 'W':
            // The server is waiting for copy data, so without CopyFail the exchange would not end.
            channel.write(PostgresFrontend::copyFail());
            outcome.copyRefused = true;
            break;
        case 'H':
            skipCommandComplete = true;
            outcome.copyRefused = true;
            break;
        case 'A':
        case 'S':
        case 'c':
        case 'd':
            break;
        case 'Z':
            if (!pending.isEmpty() && !outcome.results.isEmpty())
                outcome.results.back().messages.append(pending.take());
            return outcome;
        default:
            throw SQLError::protocolViolation(
                u"unexpected message '" + postgresTypeLetter(message.type) + u"' in a query");
        }
    }
}

} // namespace quon
