/*
 * Wraps the run of a statement so that its timing and its outcome or error reach the installed
 * sink. record() starts the operation on the caller's thread and attaches a continuation that
 * builds the entry, then passes on the results or the error. The sink is shared state behind an
 * atomic pointer, so setting and reading it need no lock.
 */
#include "core/sql/SQLLog.h"

#include "core/base/Error.h"
#include "core/base/Then.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <atomic>
#include <exception>

namespace quon {

namespace {

// A function-local static is constructed on first use, so the slot is ready whichever caller comes
// first.
std::atomic<std::shared_ptr<const SQLLog::Sink>>& slot()
{
    static std::atomic<std::shared_ptr<const SQLLog::Sink>> sink;
    return sink;
}

// The text of a failure: an SQLError's description is the user's text already.
QString errorText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        return error.description();
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

std::shared_ptr<const SQLLog::Sink> SQLLog::sink()
{
    return slot().load();
}

void SQLLog::setSink(Sink sink)
{
    // An empty function is stored as a null pointer, so record() has only the pointer to test
    // before calling.
    slot().store(sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr);
}

QFuture<QList<SQLResult>> SQLLog::record(SQLLogEntry::Kind kind, const QString& connection,
    const std::optional<QString>& database, const QString& sql, const Operation& operation)
{
    const QDateTime start = QDateTime::currentDateTime();
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // The lambda captures by value because record() returns before the run has ended and its
    // reference parameters may be gone by then.
    return thenInBackground(operation(), [=](QFuture<QList<SQLResult>> finished) {
        QList<SQLResult> results;
        std::exception_ptr failure;
        try {
            // result() rethrows the operation's exception here; it is kept so that the entry can
            // be written first.
            results = finished.result();
        } catch (...) {
            failure = std::current_exception();
        }
        // The local shared pointer keeps the sink alive during the call, even if setSink()
        // replaces it meanwhile.
        if (const std::shared_ptr<const Sink> receiver = sink()) {
            const double seconds = static_cast<double>(clock->nsecsElapsed()) / 1e9;
            (*receiver)(SQLLogEntry(start, kind, connection, database, sql, seconds,
                failure ? std::nullopt : std::optional<QString>(SQLLogEntry::describe(results)),
                failure ? std::optional<QString>(errorText(failure)) : std::nullopt));
        }
        if (failure)
            std::rethrow_exception(failure);
        return results;
    });
}

} // namespace quon
