// The content tab's reads: a page and, beside it, the table's row count.
#include "core/base/Outcome.h"
#include "core/sql/DatabaseSession.h"
#include "core/sql/SQLStop.h"
#include "model/base/ErrorText.h"
#include "model/sql/SQLWorkspace.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QUuid>

namespace quon {

// What one read asked for, captured when it started.
struct SQLWorkspace::Read {
    int generation = 0;
    std::shared_ptr<DatabaseSession> session;
    TableInfo table;
    qint64 offset = 0;
    std::optional<QString> orderBy;
    bool ascending = true;
    QString filter;
    std::shared_ptr<SQLStop> pageStop;
    std::shared_ptr<SQLStop> countStop;
};

void SQLWorkspace::stopReads(bool count)
{
    if (m_pageStop)
        std::exchange(m_pageStop, nullptr)->stop();
    if (count && m_countStop)
        std::exchange(m_countStop, nullptr)->stop();
}

void SQLWorkspace::loadPage(bool counting)
{
    if (!m_session || !m_table)
        return;
    // The page under way is unwanted now, and so is the count a new count replaces.
    stopReads(counting);
    const int generation = ++m_contentGeneration;
    m_contentError.reset();
    m_pageStop = std::make_shared<SQLStop>();
    auto read = std::make_shared<Read>(
        Read {generation, m_session, *m_table, m_offset, m_orderBy, m_ascending, m_appliedFilter, m_pageStop, {}});

    const QString name = m_table->ref.name;
    const QString text = m_appliedFilter.isEmpty()
        //: Busy banner of the SQL content tab while it reads a page of the table
        ? tr("Reading %1…").arg(name)
        //: Busy banner of the SQL content tab while it reads the rows that match the filter
        : tr("Filtering %1: WHERE %2").arg(name, m_appliedFilter);
    const QPointer<SQLWorkspace> self(this);
    const auto stop = [self, generation] {
        // Copied first: resetting the activity destroys this closure.
        const QPointer<SQLWorkspace> workspace = self;
        if (!workspace || workspace->m_contentGeneration != generation)
            return;
        ++workspace->m_contentGeneration;
        workspace->m_contentActivity.reset();
        workspace->stopReads(false);
        emit workspace->changed();
    };
    m_contentActivity = Activity {QUuid::createUuid(), text, QDateTime::currentDateTime(), stop};
    if (counting) {
        m_total.reset();
        m_countStop = std::make_shared<SQLStop>();
        read->countStop = m_countStop;
    }
    emit changed();
    // Started last: a read refused at once ends before these return.
    readPage(read);
    if (counting)
        readCount(read);
}

QCoro::Task<void> SQLWorkspace::readPage(std::shared_ptr<Read> read)
{
    const QPointer<SQLWorkspace> self(this);
    Outcome<SQLResult> page = co_await outcomeOf(read->session->page(
        read->table.ref, read->offset, pageSize, read->orderBy, read->ascending, read->filter, read->pageStop));
    if (!self || m_contentGeneration != read->generation)
        co_return;
    m_contentActivity.reset();
    if (m_pageStop == read->pageStop)
        m_pageStop.reset();
    if (page.value) {
        m_content = std::move(*page.value);
        m_loadedFilter = read->filter;
        ++m_contentRevision;
    } else {
        clearContent();
        m_contentError = ErrorText::describe(page.failure);
    }
    emit changed();
}

QCoro::Task<void> SQLWorkspace::readCount(std::shared_ptr<Read> read)
{
    const QPointer<SQLWorkspace> self(this);
    Outcome<qint64> counted = co_await outcomeOf(read->session->count(read->table.ref, read->filter, read->countStop));
    if (!self || m_session != read->session || m_table != read->table || m_appliedFilter != read->filter)
        co_return;
    if (m_countStop == read->countStop)
        m_countStop.reset();
    // A failed count leaves the rows uncounted, without a word.
    if (!counted.value || m_total == counted.value)
        co_return;
    m_total = counted.value;
    emit changed();
}

} // namespace quon
