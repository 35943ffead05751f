/*
 * Tries a connection profile out in a session of its own on a worker thread and returns a future
 * with a line of text or an error. The overload with a plain password wraps it in a password
 * source and goes on to the other one.
 */
#include "model/base/ErrorText.h"
#include "model/sql/SQLModel.h"

#include <QtConcurrent/QtConcurrentRun>

namespace quon {

QFuture<SQLModel::TestOutcome> SQLModel::test(const ConnectionProfile& profile, const QString& password, Reach reach)
{
    return test(profile, DatabaseSession::PasswordSource([password] { return password; }), std::move(reach));
}

QFuture<SQLModel::TestOutcome> SQLModel::test(
    const ConnectionProfile& profile, DatabaseSession::PasswordSource password, Reach reach)
{
    // Copies are captured, since the caller's references may be gone before the worker runs.
    return QtConcurrent::run([profile, password, reach = std::move(reach)] {
        auto session = std::make_shared<DatabaseSession>(profile, password, reach.connector, reach.tunneller);
        TestOutcome outcome;
        try {
            QFuture<QList<DatabaseInfo>> databases = session->databases();
            // result() waits for the list and rethrows its failure into the handlers below; an
            // empty list still counts as reached.
            const qsizetype count = databases.result().size();
            outcome.text = profile.driver == DatabaseDriver::sqlite
                ? /*: Connection sheet: the SQLite file opened */ tr("Opened.")
                : /*: Connection sheet: the test reached the server */ tr("Connected: %1 database(s) visible.")
                      .arg(count);
        } catch (const SQLError& error) {
            outcome.error = error;
        } catch (...) {
            outcome.error = SQLError::connection(ErrorText::describe(std::current_exception()));
        }
        // Nobody waits for the close; the session goes once it has ended.
        (void)QtConcurrent::run([session] { session->closeAll().waitForFinished(); });
        return outcome;
    });
}

} // namespace quon
