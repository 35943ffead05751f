/*
 * Keeps a filtered, newest-first list of the statement history for a view, and copies statements
 * from it. Rows hold serial numbers rather than indexes, because each new entry shifts the indexes
 * of the older ones; a row is turned into an index only when it is read. A changed search or
 * switch, or an emptied history, rebuilds the list, while one appended entry only trims the tail
 * and may add a row in front.
 */
#include "model/sql/QueryHistoryList.h"

#include "core/base/FoldedSearch.h"
#include "model/sql/QueryHistory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtConcurrent/QtConcurrentMap>
#include <vector>

namespace quon {

namespace {

constexpr qsizetype searchSlice = 25; // entries a pool thread searches at a time

void putOnClipboard(const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

} // namespace

QueryHistoryList::QueryHistoryList(QueryHistory& history, QObject* parent)
    : QAbstractListModel(parent), m_history(history)
{
    connect(&history, &QueryHistory::appended, this, &QueryHistoryList::historyAppended);
    // Serial numbers start again at zero once the history is emptied, so the old rows must go
    // before new entries could take their numbers.
    connect(&history, &QueryHistory::cleared, this, [this] {
        refilter();
        emit stateChanged();
    });
    refilter();
}

void QueryHistoryList::setSearch(const QString& search)
{
    if (search == m_search)
        return;
    m_search = search;
    refilter();
    emit stateChanged();
}

void QueryHistoryList::setShowsCatalog(bool shows)
{
    if (shows == m_showCatalog)
        return;
    m_showCatalog = shows;
    refilter();
    emit stateChanged();
}

qsizetype QueryHistoryList::historyIndex(int row) const
{
    return m_history.indexOf(m_rows.at(row));
}

// The row must be in range and its entry still in the history, since an index of -1 is passed on
// unchecked. The reference points into the history's own list, so it holds only until that list
// changes.
const SQLLogEntry& QueryHistoryList::entry(int row) const
{
    return m_history.entry(historyIndex(row));
}

int QueryHistoryList::shownLines(int row) const
{
    return m_history.shownLines(historyIndex(row));
}

void QueryHistoryList::copyMarked(int row)
{
    copy(row);
    const QUuid id = entry(row).id;
    if (m_copied == id)
        return;
    // The earlier mark is kept for the repaint below; when there was none, the empty optional
    // equals no row's id.
    const std::optional<QUuid> before = std::exchange(m_copied, id);
    // Both rows repaint: the mark leaves one and lands on the other.
    for (int shown = 0; shown < rowCount(); ++shown) {
        const QUuid shownId = entry(shown).id;
        if (shownId == id || shownId == before)
            emit dataChanged(index(shown), index(shown));
    }
    emit stateChanged();
}

void QueryHistoryList::copy(int row) const
{
    putOnClipboard(entry(row).sql);
}

void QueryHistoryList::copyAll() const
{
    putOnClipboard(script());
}

QString QueryHistoryList::script() const
{
    QList<SQLLogEntry> listed;
    listed.reserve(m_rows.size());
    for (int row = 0; row < rowCount(); ++row)
        listed.append(entry(row));
    return QueryHistory::script(listed);
}

void QueryHistoryList::clearHistory()
{
    // The rows themselves go through the cleared signal, which leads back to refilter().
    m_history.clear();
}

int QueryHistoryList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant QueryHistoryList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || role != Qt::DisplayRole)
        return {};
    return entry(index.row()).sql;
}

bool QueryHistoryList::passes(const SQLLogEntry& entry, const FoldedSearch& search) const
{
    if (!m_showCatalog && entry.kind == SQLLogEntry::Kind::catalog)
        return false;
    // Exactly empty: blanks are searched for like any text.
    return m_search.isEmpty() || search.isIn(entry.sql) || search.isIn(entry.connection);
}

void QueryHistoryList::refilter()
{
    // A full history holds hundreds of megabytes of text: the pool reads it in
    // slices side by side while the main thread waits, bounded by the limits.
    const FoldedSearch search(m_search);
    const qsizetype size = m_history.size();
    // A char for each entry, not vector<bool>: pool threads write neighbouring results at the same
    // time, and packed bits would share storage.
    std::vector<char> passed(size_t(size), 0);
    std::vector<std::pair<qsizetype, qsizetype>> slices;
    // 60 entries make the slices 0 to 25, 25 to 50 and 50 to 60, the end of each not included.
    for (qsizetype from = 0; from < size; from += searchSlice)
        slices.emplace_back(from, std::min(size, from + searchSlice));
    QtConcurrent::blockingMap(slices, [&](const std::pair<qsizetype, qsizetype>& slice) {
        for (qsizetype index = slice.first; index < slice.second; ++index)
            passed[size_t(index)] = passes(m_history.entry(index), search);
    });
    // The reset starts only after the pool is done, so the rows are rebuilt on this thread alone
    // and in history order, however the slices finished.
    beginResetModel();
    m_rows.clear();
    for (qsizetype index = 0; index < size; ++index) {
        if (passed[size_t(index)])
            m_rows.append(m_history.serial(index));
    }
    endResetModel();
}

void QueryHistoryList::historyAppended()
{
    // The dropped entries are the oldest, so the last rows if listed at all.
    int gone = 0;
    // When entry 2001 arrives and 2000 are kept, serial 0 works out to index 2000, past the end,
    // so indexOf() gives -1 and its row goes.
    while (gone < rowCount() && m_history.indexOf(m_rows.at(rowCount() - 1 - gone)) < 0)
        ++gone;
    if (gone > 0) {
        beginRemoveRows({}, rowCount() - gone, rowCount() - 1);
        m_rows.resize(m_rows.size() - gone);
        endRemoveRows();
    }
    if (passes(m_history.entry(0), FoldedSearch(m_search))) {
        beginInsertRows({}, 0, 0);
        m_rows.prepend(m_history.serial(0));
        endInsertRows();
    }
    if (m_history.size() == 1)
        emit stateChanged(); // no longer empty
}

} // namespace quon
