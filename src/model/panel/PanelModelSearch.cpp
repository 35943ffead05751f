// Search-results mode: the rows are the hits of a file search, each naming
// its real place, while the walk goes on in the background.
#include "model/panel/PanelModel.h"

#include "core/base/Background.h"
#include "core/base/Deliver.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/fs/PathText.h"
#include "core/search/FileSearch.h"
#include "model/base/ErrorText.h"
#include "model/panel/SearchRun.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <algorithm>
#include <qcoro/qcorofuture.h>
#include <qcoro/qcorotask.h>
#include <sys/stat.h>

namespace quon {

void PanelModel::startSearch(const FileSearchQuery& query, const VirtualPath& root)
{
    cancelSearchRun();
    ++m_generation;
    m_navigating.reset();
    m_intake.clear();
    m_endOfSearch = {};
    publish(generationChanged);
    const int token = m_generation;
    const VirtualPath place = root.standardized();

    {
        const QScopedValueRollback batching(m_batching, true);
        assign(m_location, place, locationChanged);
        clearQuickFilter();
        setEntries({PanelListing::parentRow()});
        setMarked({});
        m_sizes.clear(place);
        m_git.enterSearch();
        assign(m_errorMessage, std::optional<QString>(), errorMessageChanged);
        assign(m_search, std::optional(SearchResults {query, place, {}, true, {}}), searchChanged);
        // Growing the map re-files every name at once: at half a million hits
        // a pause of a tenth of a second. Room for a million costs two megabytes.
        m_search->items.reserve(1 << 20);
        m_stats = summarize(m_entries);
        publish(statsChanged);
        bumpRevision();
    }
    moveCursor(0);
    m_preview->schedule();
    m_sizes.updateFreeSpace();
    stateChanged();

    const QPointer<PanelModel> self(this);
    //: Busy banner of a running file search; %1 is the folder searched.
    const QUuid banner = begin(tr("Searching %1…").arg(place.display()), [self] {
        if (self)
            self->stopSearch();
    });
    m_searchRun = std::make_shared<SearchRun>();
    runSearch(query, place, token, banner, m_searchRun);
}

void PanelModel::runSearch(
    const FileSearchQuery& query, const VirtualPath& root, int token, QUuid banner, std::shared_ptr<SearchRun> run)
{
    // Batches and the end travel the same queue to the main thread, so the
    // end never overtakes the last batch.
    const QPointer<PanelModel> self(this);
    const auto post = [self, run](std::function<void(PanelModel&)> step) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, run, step = std::move(step)] {
                if (self)
                    step(*self);
                run->taken();
            },
            Qt::QueuedConnection);
    };
    const auto report = [post, run, token](const FileSearchHits& hits, const QString& scanning) {
        run->waitForRoom();
        post([hits, scanning, token](PanelModel& panel) { panel.addHits(hits, scanning, token); });
    };
    inBackground([query, root, report, post, run, token, banner] {
        std::optional<QString> message;
        try {
            FileSearch::run(query, root, report, run->stop);
        } catch (const Cancelled&) {
        } catch (...) {
            message = ErrorText::describe(std::current_exception());
        }
        run->waitForRoom();
        post([token, banner, message](PanelModel& panel) { panel.finishSearch(token, banner, message); });
    });
}

void PanelModel::finishSearch(int token, const QUuid& banner, const std::optional<QString>& message)
{
    if (m_generation != token)
        return;
    if (m_merging || !m_intake.empty()) {
        // The search ends once its last hits are in the rows.
        m_endOfSearch = [this, token, banner, message] { finishSearch(token, banner, message); };
        return;
    }
    if (m_search && m_search->running) {
        m_search->running = false;
        publish(searchChanged);
    }
    finish(banner);
    if (message)
        assign(m_errorMessage, message, errorMessageChanged);
}

void PanelModel::cancelSearchRun()
{
    if (m_searchRun)
        std::exchange(m_searchRun, nullptr)->raise();
}

void PanelModel::stopSearch()
{
    cancelSearchRun();
    if (!m_search)
        return;
    if (m_search->running) {
        m_search->running = false;
        publish(searchChanged);
    }
    if (m_activity && m_activity->stop) {
        m_activity.reset();
        publish(activityChanged);
    }
}

void PanelModel::endSearch()
{
    cancelSearchRun();
    if (m_search && m_search->running && m_activity) {
        m_activity.reset();
        publish(activityChanged);
    }
    assign(m_search, std::optional<SearchResults>(), searchChanged);
    m_intake.clear();
    m_endOfSearch = {};
    m_leftSearch = true;
}

void PanelModel::addHits(const FileSearchHits& hits, const QString& scanning, int token)
{
    if (token != m_generation || !m_search)
        return;
    if (m_search->scanning != scanning) {
        m_search->scanning = scanning;
        publish(searchChanged);
    }
    addFound(hits);
}

void PanelModel::addFound(const FileSearchHits& hits)
{
    if (!m_search || hits.isEmpty())
        return;
    const size_t waiting = m_intake.size();
    for (const FileSearchHit& hit : hits) {
        if (m_search->items.contains(hit.entry.name))
            continue; // the first hit under a name keeps it
        m_search->items.insert(hit.entry.name, hit.location);
        m_intake.push_back(hit.entry);
    }
    if (m_intake.size() == waiting)
        return;
    publish(searchChanged);
    takeIntake();
}

namespace {

// Up to this many rows a batch is merged at once; beyond, copying the rows
// and collating names against them would hold up frames, so it happens in
// the background while batches arriving meanwhile wait to go in together.
constexpr qsizetype mergedAtOnce = 4096;

// Lets go of rows on a background thread: a million of them take a while to free.
void releaseInBackground(QList<FileEntry> rows)
{
    if (rows.size() > mergedAtOnce)
        inBackground([rows = std::move(rows)]() mutable { rows = {}; });
}

} // namespace

void PanelModel::takeIntake()
{
    while (!m_intake.empty() && !m_merging) {
        std::deque<FileEntry> batch = std::exchange(m_intake, {});
        const EntrySort sort = m_sortKey;
        const bool ascending = m_sortAscending;
        const bool numeric = EntrySort::numericNames();
        const auto mergeInto = [sort, ascending, numeric](QList<FileEntry> rows, std::deque<FileEntry> batch) {
            RowMerge merge = RowMerge::of(std::move(rows), {batch.begin(), batch.end()}, sort, ascending, numeric);
            merge.addedStats = summarize(merge.added);
            return merge;
        };
        if (m_allEntries.size() + qsizetype(batch.size()) <= mergedAtOnce) {
            installMerge(mergeInto(m_allEntries, std::move(batch)));
            continue;
        }
        m_merging = true;
        // Shared, so the merge moves out whole and the future keeps no rows alive.
        deliver(inBackground([mergeInto, rows = m_allEntries, batch = std::move(batch)]() mutable {
            return std::make_shared<RowMerge>(mergeInto(std::move(rows), std::move(batch)));
        }),
            this, [this, generation = m_generation](const QFuture<std::shared_ptr<RowMerge>>& merge) {
                merged(merge, generation);
            });
        return;
    }
    if (!m_merging && m_intake.empty() && m_endOfSearch)
        std::exchange(m_endOfSearch, {})();
}

void PanelModel::merged(QFuture<std::shared_ptr<RowMerge>> future, int generation)
{
    m_merging = false;
    if (m_generation == generation && m_search && !future.isCanceled() && future.resultCount() > 0) {
        RowMerge merge = std::move(*future.result());
        if (merge.before.constData() == m_allEntries.constData() && merge.before.size() == m_allEntries.size()) {
            installMerge(std::move(merge));
        } else {
            // The rows changed meanwhile (sorted, renamed, removed): merge the hits again.
            for (FileEntry& row : merge.added)
                if (m_search->items.contains(row.name))
                    m_intake.push_back(std::move(row));
        }
    }
    takeIntake(); // what came in meanwhile
}

void PanelModel::installMerge(RowMerge merge)
{
    if (m_shownRows.size() != size_t(m_allEntries.size())) {
        installRows(std::move(merge.rows));
        releaseInBackground(std::move(merge.before));
        return;
    }

    // Only lists are swapped here: the merge worked out everything that grows with the rows.
    const int cursor = m_selectedIndex;
    const bool onRow = isRow(cursor);
    RowInsertion inserted {m_revision, -1, std::move(merge.inserted)};
    m_entries = merge.rows;
    m_allEntries = std::move(merge.rows);
    releaseInBackground(std::move(merge.before));
    std::swap(m_shownRows, merge.everyRow);
    m_stats.files += merge.addedStats.files;
    m_stats.directories += merge.addedStats.directories;
    m_stats.bytes += merge.addedStats.bytes;
    releaseInBackground(std::move(merge.added));
    publish(entriesChanged | statsChanged);

    // The cursor and the selection stay on their rows, moved down by the rows put before them.
    const int index = onRow ? inserted.shifted(cursor) : (cursor < 0 ? cursor : clampedRow(cursor));
    RowSet selected;
    for (const int row : m_selectedRows)
        selected.insert(row == cursor ? index : inserted.shifted(row));
    selected.insert(index);

    // A view that has not seen the last insertion yet takes both at once.
    if (m_changes.pending().testFlag(revisionChanged) && m_insertion.revision == m_revision)
        m_insertion.add(inserted.rows);
    else
        m_insertion = std::move(inserted);
    bumpRevision();
    m_insertion.revision = m_revision;

    if (index == m_selectedIndex && selected == m_selectedRows)
        return;
    issueCursorRequest(index, std::move(selected), onRow);
}

void PanelModel::replaceRows(QList<FileEntry> rows)
{
    installRows(m_sortKey.sorted(std::move(rows), m_sortAscending, EntrySort::numericNames()));
}

void PanelModel::installRows(QList<FileEntry> sorted)
{
    const std::optional<QString> cursor = cursorName();
    Names selected;
    for (const int row : m_selectedRows)
        if (isRow(row))
            selected.insert(m_entries.at(row).name);
    const int oldIndex = m_selectedIndex;

    {
        const QScopedValueRollback batching(m_batching, true);
        setEntries(std::move(sorted));
        m_stats = summarize(m_entries);
        publish(statsChanged);
        bumpRevision();
    }

    const int named = cursor ? firstRowNamed(*cursor) : -1;
    const bool keepsPlace = named >= 0;
    const int index = keepsPlace ? named : (oldIndex < 0 ? oldIndex : clampedRow(oldIndex));
    if (index == m_selectedIndex && selected.size() < 2)
        return;
    highlight(selected, index, keepsPlace);
}

void PanelModel::dropRows(const Names& names)
{
    if (names.isEmpty())
        return;
    if (m_search)
        for (const QString& name : names)
            m_search->items.remove(name);
    std::erase_if(m_intake, [&names](const FileEntry& row) { return names.contains(row.name); });
    publish(searchChanged);
    setMarked(m_marked - names);
    QList<FileEntry> kept;
    kept.reserve(m_allEntries.size());
    for (const FileEntry& entry : std::as_const(m_allEntries))
        if (!names.contains(entry.name))
            kept.append(entry);
    replaceRows(std::move(kept));
    m_preview->schedule();
}

void PanelModel::dropHits(const QList<VirtualPath>& places)
{
    if (!m_search || places.isEmpty())
        return;
    // A removed folder takes the hits below it along: their files are gone too.
    const auto removed = [&places](const VirtualPath& hit) {
        for (const VirtualPath& place : places) {
            if (hit == place)
                return true;
            if (hit.remote != place.remote)
                continue;
            if (place.inside ? hit.real == place.real && hit.inside
                        && (place.inside->isEmpty() || hit.inside->startsWith(*place.inside + u'/'))
                             : PathText::isAtOrBelow(hit.real, place.real))
                return true;
        }
        return false;
    };
    Names names;
    for (auto it = m_search->items.cbegin(); it != m_search->items.cend(); ++it)
        if (removed(it.value()))
            names.insert(it.key());
    dropRows(names);
}

QCoro::Task<void> PanelModel::pruneSearch()
{
    if (!m_search)
        co_return;
    // Names and local paths to look at; lstat runs off the main thread, where
    // a dead network mount can only hold up the check.
    QList<std::pair<QString, QString>> local;
    for (const FileEntry& entry : std::as_const(m_allEntries)) {
        if (entry.name == u"..")
            continue;
        const VirtualPath place = m_search->items.value(entry.name, m_location.entering(entry.name, false));
        if (place.isLocal())
            local.append({entry.name, place.real});
    }
    const int generation = m_generation;
    const QPointer<PanelModel> self(this);
    auto checking = inBackground([local] {
        Names missing;
        struct stat status;
        for (const auto& [name, path] : local)
            if (::lstat(FileName::encode(path).constData(), &status) != 0)
                missing.insert(name);
        return missing;
    });
    const Names gone = co_await checking;
    if (!self || m_generation != generation || !m_search)
        co_return;
    dropRows(gone);
}

void PanelModel::renameHit(const VirtualPath& from, const VirtualPath& to)
{
    if (!m_search)
        return;
    QString oldName;
    for (auto it = m_search->items.cbegin(); it != m_search->items.cend(); ++it)
        if (it.value() == from) {
            oldName = it.key();
            break;
        }
    const auto row = std::find_if(
        m_allEntries.cbegin(), m_allEntries.cend(), [&](const FileEntry& entry) { return entry.name == oldName; });
    if (oldName.isEmpty() || row == m_allEntries.cend())
        return;
    const qsizetype slash = oldName.lastIndexOf(u'/');
    const QString newName = slash < 0 ? to.leaf() : oldName.left(slash + 1) + to.leaf();
    m_search->items.remove(oldName);
    m_search->items.insert(newName, to);
    publish(searchChanged);

    QList<FileEntry> rows = m_allEntries;
    rows[row - m_allEntries.cbegin()] = row->renamed(newName);
    if (m_marked.contains(oldName)) {
        Names marked = m_marked;
        marked.remove(oldName);
        marked.insert(newName);
        setMarked(marked);
    }
    replaceRows(std::move(rows));
    const int moved = firstRowNamed(newName);
    if (moved >= 0)
        moveCursor(moved);
}

} // namespace quon
