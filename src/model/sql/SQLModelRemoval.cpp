/*
 * Removes a saved connection or drops the selected tables, in two steps. A request only stores
 * what is to go, under a fresh id, and publishes the question; the confirmation gets that record
 * back and acts on it, not on the selection of that moment. The slow work runs off the main thread
 * or as a coroutine, and its failure ends up in the model's error message.
 */
#include "core/base/Deliver.h"
#include "core/base/Outcome.h"
#include "core/sql/ConnectionStore.h"
#include "core/sql/SQLError.h"
#include "model/base/ErrorText.h"
#include "model/sql/SQLModel.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace quon {

// The marks count only while the cursor is among them: with rows 2 and 3 marked and the cursor on
// 5, just row 5 is taken. Rows that hold no table are skipped, so the result may be empty.
QList<TableInfo> SQLModel::selectedTables() const
{
    const std::set<int> rows = m_selectedRows.contains(m_selectedIndex) ? m_selectedRows : std::set {m_selectedIndex};
    QList<TableInfo> tables;
    for (const int row : rows)
        if (row >= 0 && row < m_items.size())
            if (const auto* table = std::get_if<TableInfo>(&m_items[row]))
                tables.append(*table);
    return tables;
}

void SQLModel::requestRemoval()
{
    const Item* item = selectedItem();
    if (!item)
        return;
    if (const auto* profile = std::get_if<ConnectionProfile>(item)) {
        m_pendingRemoval = PendingRemoval {QUuid::createUuid(), *profile};
    } else if (std::holds_alternative<TableInfo>(*item)) {
        // The session is kept with the question, so that moving to another level before the answer
        // cannot send the drop elsewhere.
        std::shared_ptr<DatabaseSession> session = currentSession();
        QList<TableInfo> tables = selectedTables();
        if (!session || tables.isEmpty())
            return;
        m_pendingRemoval
            = PendingRemoval {QUuid::createUuid(), PendingRemoval::Tables {std::move(tables), std::move(session)}};
    } else {
        return;
    }
    publish(questionChanged);
}

void SQLModel::dismissRemoval()
{
    m_pendingRemoval.reset();
    publish(questionChanged);
}

void SQLModel::confirmRemoval(PendingRemoval removal)
{
    // Resets m_pendingRemoval; `removal` is taken by value, so it outlives this.
    dismissRemoval();
    if (const auto* profile = std::get_if<ConnectionProfile>(&removal.what))
        removeConnection(*profile);
    else
        drop(std::get<PendingRemoval::Tables>(std::move(removal.what)));
}

void SQLModel::removeConnection(const ConnectionProfile& profile)
{
    // An open question about this profile would have nothing left to store its answer in.
    if (m_unencryptedQuestion && m_unencryptedQuestion->profile.id == profile.id)
        dismissUnencryptedQuestion();
    if (m_certificateQuestion && m_certificateQuestion->profile.id == profile.id)
        dismissCertificateQuestion();
    disconnect(profile);
    // The keyring may wait for an unlock prompt: off this thread.
    deliver(QtConcurrent::run([store = &m_store, id = profile.id] { return store->remove(id); }), this,
        [this](const QFuture<bool>& removed) {
            // result() rethrows what the store threw; here it becomes outcome.failure, so the list
            // is read again either way.
            const Outcome<bool> outcome = outcomeOfCall([&] { return removed.result(); });
            assign(m_profiles, m_store.profiles(), profilesChanged);
            showConnections(std::nullopt);
            // The keyring refused: the entry stays, and the user reads why.
            if (outcome.failure)
                assign(m_errorMessage, std::optional(ErrorText::describe(outcome.failure)), errorMessageChanged);
        });
}

QCoro::Task<void> SQLModel::drop(PendingRemoval::Tables tables)
{
    // The model may be destroyed during a co_await. The loop therefore uses only `tables`, which
    // lives in the coroutine's frame, and members are touched only after the check below.
    const QPointer<SQLModel> self(this);
    std::exception_ptr failure;
    // One after another, no transaction: what went before a failure stays dropped.
    for (const TableInfo& table : std::as_const(tables.entries)) {
        const QString statement = tables.session->dialect().dropStatement(table);
        const Outcome<std::optional<qint64>> done
            = co_await outcomeOf(tables.session->perform(statement, table.ref.database));
        if (done.failure) {
            failure = done.failure;
            // With A, B and C chosen and B failing, A is gone and C is not tried.
            break;
        }
    }
    if (!self)
        co_return;
    // The re-read clears the line, so the failure is set after it.
    reload();
    if (failure)
        assign(m_errorMessage, std::optional(ErrorText::describe(failure)), errorMessageChanged);
}

} // namespace quon
