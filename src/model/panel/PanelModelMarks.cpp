// Marks, the foot bar with its quick filter, and the rows an operation takes.
#include "model/panel/PanelModel.h"

#include <numeric>

namespace quon {

namespace {

// The length first: asked of every row of 100,000 marked ones, a full
// comparison with a literal costs more than the rest of the row's work.
bool isParentRow(const FileEntry& entry)
{
    return entry.name.size() == 2 && entry.name == u"..";
}

} // namespace

QList<FileEntry> PanelModel::rowsOf(const QList<FileEntry>& all, const std::vector<int>& rows)
{
    // Comparing counts is enough because passingRows gives each row at most once: as many rows as
    // entries means every entry.
    if (qsizetype(rows.size()) == all.size())
        return all; // every row passes: shared, not copied
    QList<FileEntry> shown;
    shown.reserve(qsizetype(rows.size()));
    for (const int row : rows)
        shown.append(all.at(row));
    return shown;
}

void PanelModel::setEntries(QList<FileEntry> all)
{
    // Remembered marked rows are indices into the old m_entries and mean nothing once it is
    // replaced.
    m_markedRows.forget();
    std::vector<int> rows = passingRows(all);
    assign(m_entries, rowsOf(all, rows), entriesChanged);
    // Kept in step with m_entries, because refilter compares against it to tell whether the shown
    // rows change.
    m_shownRows = std::move(rows);
    assign(m_allEntries, all, entriesChanged);
}

void PanelModel::refilter()
{
    std::vector<int> rows = passingRows(m_allEntries);
    // m_allEntries has not changed since m_shownRows was made, so equal indices mean equal rows
    // and no entries need comparing.
    if (rows == m_shownRows)
        return;
    m_markedRows.forget();
    m_entries = rowsOf(m_allEntries, rows);
    m_shownRows = std::move(rows);
    publish(entriesChanged);
}

void PanelModel::setMarked(Names marked)
{
    // Only a real change moves the generation on, so rows remembered for the same marks stay
    // usable.
    if (assign(m_marked, marked, markedChanged)) {
        ++m_marksGeneration;
        m_markedRows.forget();
    }
}

void PanelModel::toggleMark(int row)
{
    if (!isRow(row) || isParentRow(m_entries.at(row)))
        return;
    Names marked = m_marked;
    const QString& name = m_entries.at(row).name;
    // `remove` returns false for a name that was not there, so one lookup decides between
    // unmarking and marking.
    if (!marked.remove(name))
        marked.insert(name);
    setMarked(std::move(marked));
    bumpRevision();
}

void PanelModel::seedMarks()
{
    // A selection of two or more rows becomes the starting marks if there are none. With rows 2 to
    // 4 selected, inverting first marks those three, then unmarks them and marks the others. A
    // lone selected row seeds nothing.
    if (!m_marked.isEmpty() || m_selectedRows.size() < 2)
        return;
    Names seeded;
    for (const int row : m_selectedRows) {
        if (isRow(row) && !isParentRow(m_entries.at(row)))
            seeded.insert(m_entries.at(row).name);
    }
    setMarked(std::move(seeded));
}

void PanelModel::invertMarks(bool includeFolders)
{
    seedMarks();
    Names marked = m_marked;
    // Collects, in order, the shown rows that end up marked. Names hidden by the quick filter are
    // not visited and keep their marks.
    std::vector<int> rows;
    for (int row = 0; row < m_entries.size(); ++row) {
        const FileEntry& entry = m_entries.at(row);
        if (isParentRow(entry))
            continue;
        if (!includeFolders && entry.isDirectory()) {
            // A folder left out of the inversion keeps its mark, so its row must still be
            // collected. With folder "d" and file "a" marked and "b" not, the result is "d" and
            // "b".
            if (marked.contains(entry.name))
                rows.push_back(row);
            continue;
        }
        if (!marked.remove(entry.name)) {
            marked.insert(entry.name);
            rows.push_back(row);
        }
    }
    setMarked(std::move(marked));
    // Must follow setMarked, which forgets remembered rows and moves the generation on; done
    // earlier, the rows would be thrown away.
    m_markedRows.remember(m_entries, m_marksGeneration, std::move(rows));
    bumpRevision();
}

bool PanelModel::mark(const NameFilter& matching, bool adding, bool includeFolders)
{
    NameFilter::Predicate matches;
    try {
        // The pattern is compiled before seedMarks, so a failure leaves the marks untouched.
        matches = matching.matcher();
    } catch (const NameFilter::Failure&) {
        return false;
    }
    seedMarks();
    Names marked = m_marked;
    for (const FileEntry& entry : std::as_const(m_entries)) {
        // The folder test holds for removing too: a marked folder stays marked unless folders are
        // included.
        if (isParentRow(entry) || (!includeFolders && entry.isDirectory()) || !matches(entry.name))
            continue;
        if (adding)
            marked.insert(entry.name);
        else
            marked.remove(entry.name);
    }
    setMarked(std::move(marked));
    bumpRevision();
    return true;
}

void PanelModel::unmark(const QList<VirtualPath>& locations)
{
    if (m_marked.isEmpty())
        return;
    const QSet<VirtualPath> places(locations.cbegin(), locations.cend());
    Names kept;
    for (const QString& name : std::as_const(m_marked)) {
        // Compares places, not names, so a search hit is unmarked only if its own location is
        // listed.
        if (!places.contains(itemLocation(name)))
            kept.insert(name);
    }
    // `kept` is a subset of the marks, so equal sizes mean nothing was removed.
    if (kept.size() == m_marked.size())
        return;
    setMarked(std::move(kept));
    bumpRevision();
}

void PanelModel::startQuickFilter(const QString& typed)
{
    // Typing extends an open filter bar, so "re" and then "a" give "rea"; a select bar is replaced
    // by a new one.
    FootBar bar = m_footBar && m_footBar->mode.isFilter() ? *m_footBar : FootBar {};
    bar.text += typed;
    bar.focusToken = ++m_barFocusRequests;
    setFootBar(bar);
    applyFootBar();
}

void PanelModel::startSelectByMask(bool adding, bool includeFolders)
{
    // Stays "*" on a folder, on "..", or with no cursor row; a file suggests a mask from its name.
    QString mask = QStringLiteral("*");
    if (isRow(m_selectedIndex)) {
        const FileEntry& entry = m_entries.at(m_selectedIndex);
        if (!isParentRow(entry) && !entry.isDirectory())
            mask = NameFilter::suggestedMask(entry.name);
    }
    FootBar bar;
    bar.mode = FootBar::Mode::select(adding);
    bar.text = mask;
    bar.includeFolders = includeFolders;
    bar.focusToken = ++m_barFocusRequests;
    if (m_footBar) {
        bar.caseSensitive = m_footBar->caseSensitive;
        bar.regex = m_footBar->regex;
    }
    // Only opens the bar: unlike startQuickFilter, nothing is applied here and no marks change.
    setFootBar(bar);
}

void PanelModel::setFootBar(const std::optional<FootBar>& bar)
{
    assign(m_footBar, bar, footBarChanged);
}

void PanelModel::applyFootBar()
{
    if (!m_footBar || !m_footBar->mode.isFilter())
        return;
    const NameFilter filter {
        m_footBar->text, NameFilter::Kind::contains, m_footBar->caseSensitive, m_footBar->wholeWord, m_footBar->regex};
    // Applying an unchanged filter again must not move the cursor.
    if (m_quickFilter == filter)
        return;
    // Taken before refilter, after which the same index may belong to another file.
    const std::optional<QString> name = cursorName();
    assign(m_quickFilter, filter.text.isEmpty() ? std::nullopt : std::optional(filter), quickFilterChanged);
    refilter();
    bumpRevision();

    // ".." passes every filter, so staying on it would hide the result: the cursor goes to the
    // first real row instead, or to row 0 if there is none. A named file that still passes keeps
    // the cursor.
    const int kept = name && *name != u".." ? firstRowNamed(*name) : -1;
    if (kept >= 0) {
        moveCursor(kept);
        return;
    }
    const auto first = std::find_if_not(m_entries.cbegin(), m_entries.cend(), isParentRow);
    moveCursor(first == m_entries.cend() ? 0 : int(first - m_entries.cbegin()));
}

std::vector<int> PanelModel::passingRows(const QList<FileEntry>& list)
{
    NameFilter::Predicate matches;
    bool invalid = false;
    if (m_quickFilter && !m_quickFilter->text.isEmpty()) {
        try {
            matches = m_quickFilter->matcher();
        } catch (const NameFilter::Failure&) {
            invalid = true;
        }
    }
    // Set here so that both callers, setEntries and refilter, keep the flag in step with the
    // filter they apply.
    assign(m_quickFilterInvalid, invalid, quickFilterChanged);
    std::vector<int> rows;
    if (!matches) {
        rows.resize(size_t(list.size()));
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }
    // The names lie scattered over the heap: ask for the next ones while testing this one.
    constexpr qsizetype ahead = 8;
    const qsizetype count = list.size();
    const FileEntry* entries = list.constData();
    rows.reserve(size_t(count));
    for (qsizetype row = 0; row < count; ++row) {
        // The bound keeps the look-ahead inside the list; the prefetch is a hint and does not
        // affect which rows pass.
        if (row + ahead < count)
            __builtin_prefetch(entries[row + ahead].name.constData());
        // The parent row always passes, so the way up stays visible. Rows are added in ascending
        // order, which keeps the listing's sort order in rowsOf.
        if (isParentRow(entries[row]) || matches(entries[row].name))
            rows.push_back(int(row));
    }
    return rows;
}

void PanelModel::closeFootBar()
{
    if (!m_footBar)
        return;
    const bool wasFilter = m_footBar->mode.isFilter();
    setFootBar(std::nullopt);
    // Closing a select bar leaves a quick filter in force.
    if (!wasFilter || !m_quickFilter)
        return;
    const std::optional<QString> name = cursorName();
    assign(m_quickFilter, std::optional<NameFilter>(), quickFilterChanged);
    refilter();
    bumpRevision();
    // Dropping the filter only brings rows back, so the cursor's file is still there; row 0 serves
    // when there was no cursor row.
    const int row = name ? firstRowNamed(*name) : -1;
    moveCursor(std::max(row, 0));
}

void PanelModel::clearQuickFilter()
{
    assign(m_quickFilter, std::optional<NameFilter>(), quickFilterChanged);
    // passingRows does not run here, so the flag is cleared by hand. The shown rows stay as they
    // are until the caller sets or filters entries again.
    assign(m_quickFilterInvalid, false, quickFilterChanged);
    if (m_footBar && m_footBar->mode.isFilter())
        setFootBar(std::nullopt);
}

PanelModel::RowSet PanelModel::actionRows() const
{
    // Once anything is marked, the selection no longer counts, even if the quick filter hides all
    // marked rows and the set comes out empty. The rows may include ".." or an index without a
    // row, so callers check for both.
    if (!m_marked.isEmpty()) {
        RowSet rows;
        for (int row = 0; row < m_entries.size(); ++row) {
            if (m_marked.contains(m_entries.at(row).name))
                rows.insert(row);
        }
        return rows;
    }
    if (!m_selectedRows.empty())
        return m_selectedRows;
    return {m_selectedIndex};
}

QList<FileEntry> PanelModel::actionableEntries() const
{
    QList<FileEntry> result;
    if (!m_marked.isEmpty()) {
        // Rows remembered by invertMarks serve only while the marks' generation matches; they
        // never include "..", so no test is needed.
        if (const std::vector<int>* rows = m_markedRows.rowsFor(m_entries, m_marksGeneration)) {
            result.reserve(qsizetype(rows->size()));
            for (const int row : *rows)
                result.append(m_entries.at(row));
            return result;
        }
        // The marked rows in order, without a set of row numbers between.
        result.reserve(m_marked.size());
        for (const FileEntry& entry : m_entries)
            if (m_marked.contains(entry.name) && !isParentRow(entry))
                result.append(entry);
        return result;
    }
    for (const int row : actionRows()) {
        if (isRow(row) && !isParentRow(m_entries.at(row)))
            result.append(m_entries.at(row));
    }
    return result;
}

QList<VirtualPath> PanelModel::actionableLocations() const
{
    QList<VirtualPath> result;
    // itemLocation gives each search hit its own folder, so the result may span several folders.
    for (const FileEntry& entry : actionableEntries())
        result.append(itemLocation(entry.name));
    return result;
}

QStringList PanelModel::actionablePaths() const
{
    QStringList result;
    for (const VirtualPath& place : actionableLocations()) {
        // Places that are not local are left out, so the list can be shorter than the actionable
        // entries.
        if (place.isLocal())
            result.append(place.real);
    }
    return result;
}

std::optional<SelectionStats> PanelModel::selectionStats() const
{
    // The cursor row alone is no selection here, although actionRows would fall back to it.
    if (m_selectedRows.empty() && m_marked.isEmpty())
        return std::nullopt;
    SelectionStats stats;
    for (const int row : m_marked.isEmpty() ? m_selectedRows : actionRows()) {
        if (!isRow(row) || isParentRow(m_entries.at(row)))
            continue;
        const FileEntry& entry = m_entries.at(row);
        ++stats.count;
        if (!entry.isDirectory()) {
            stats.bytes += entry.size;
            continue;
        }
        const auto size = directorySizes().constFind(entry.name);
        const std::optional<qint64> bytes = size == directorySizes().cend() ? std::nullopt : size->bytes();
        // A folder without a known total counts as unsized, not as zero bytes. A 100-byte file, a
        // folder measured at 400 and an unmeasured one give count 3, bytes 500, unsized 1.
        if (bytes)
            stats.bytes += *bytes;
        else
            ++stats.unsized;
    }
    // Nothing is reported when only ".." or rows that no longer exist were selected.
    return stats.count == 0 ? std::nullopt : std::optional(stats);
}

} // namespace quon
