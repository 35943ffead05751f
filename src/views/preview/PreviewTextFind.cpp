/*
 * Runs the find for a text view and keeps its matches. update() compares what it is given with
 * what it holds, then starts a search or makes a step. runSearch() sends the text and options to a
 * background task, and a watcher brings the outcome to searched(), which stores, marks, selects
 * and reports. Stepping, marking and reporting share m_matches, whose order by location the binary
 * searches rely on. The stop flag and the text generation decide whether an outcome still counts.
 */
#include "views/preview/PreviewTextFind.h"

#include "core/base/Background.h"
#include "views/preview/PreviewTextView.h"

#include <QApplication>
#include <QFutureWatcher>

namespace quon {

PreviewTextFind::PreviewTextFind(PreviewTextView* view) : QObject(view), m_view(view)
{
    // Only the marks of the lines in view are handed to the text view: it walks all
    // of them for every line it paints.
    connect(view, &QPlainTextEdit::updateRequest, this, [this] { markMatches(false); });
    // An edit makes a running search stale; the next one starts once typing pauses and
    // leaves the selection where the user put it.
    m_editPause.setSingleShot(true);
    m_editPause.setInterval(300);
    connect(&m_editPause, &QTimer::timeout, this, [this] { runSearch(false); });
    connect(view, &QPlainTextEdit::textChanged, this, [this] {
        // A view that is not editable gets its new text announced through update() instead, and
        // without options there is no search to renew.
        if (!m_view->isEditable() || !m_options)
            return;
        ++m_textGeneration;
        stopSearch();
        // Starting again restarts the wait: edits at 0, 100 and 200 ms lead to one search at 500
        // ms.
        m_editPause.start();
    });
}

PreviewTextFind::~PreviewTextFind()
{
    // The worker is not waited for. It shares ownership of the flag, so it can still read it after
    // this object is gone.
    stopSearch();
}

void PreviewTextFind::update(
    PreviewSearch* search, const std::optional<TextSearch>& options, PreviewSearch::Step step, bool textReplaced)
{
    m_search = search;
    // The old matches are positions in the former text, so they and their marks go at once, before
    // the new search has an outcome.
    if (textReplaced) {
        m_editPause.stop();
        ++m_textGeneration;
        m_matches.clear();
        m_capped = false;
        markMatches(true);
    }
    const bool changed = options != m_options;
    m_options = options;
    if (changed || textReplaced)
        runSearch(true);

    if (!m_step) {
        m_step = step.count; // a new view only records the counter
        return;
    }
    if (step.count == *m_step)
        return;
    const int added = step.count - *m_step;
    m_step = step.count;
    // The matches are about to be replaced, so only the latest direction is kept; searched() then
    // makes that one step.
    if (isSearching()) {
        m_pendingStep = step.forward;
        return;
    }
    // One update may bring several steps: a counter going from 5 to 8 with ten matches makes three
    // moves. With no match a single move is tried, so the beep sounds once.
    const qsizetype count = m_matches.size() < 2 ? 1 : std::min<qsizetype>(std::max(added, 1), m_matches.size());
    bool moved = false;
    // move() stands first so that an earlier success does not short-circuit the later moves.
    for (qsizetype i = 0; i < count; ++i)
        moved = move(step.forward) || moved;
    if (moved)
        report();
}

// `select` tells whether the outcome may move the selection to a match: true for a new query or
// text, false after typing.
void PreviewTextFind::runSearch(bool select)
{
    m_editPause.stop();
    stopSearch();
    m_pendingStep.reset();
    if (!m_options) {
        const bool hadMatches = !m_matches.isEmpty();
        m_matches.clear();
        m_capped = false;
        if (hadMatches)
            markMatches(true);
        report();
        return;
    }
    // Each search gets its own flag, which also serves as its identity: a watcher whose flag is no
    // longer m_stop belongs to a search that was stopped.
    auto stop = std::make_shared<std::atomic<bool>>(false);
    m_stop = stop;
    auto* watcher = new QFutureWatcher<Outcome>(this);
    // Connected before setFuture(), so that a task which finishes quickly is not missed.
    connect(watcher, &QFutureWatcherBase::finished, this,
        [this, watcher, stop, generation = m_textGeneration, options = *m_options, select] {
            watcher->deleteLater();
            if (stop != m_stop || generation != m_textGeneration || m_options != options)
                return;
            // Reset first, so that isSearching() is already false while the outcome is handled.
            m_stop.reset();
            searched(watcher->result(), select);
        });
    // An edited text is joined on the worker: the pieces stay as they are while typing goes on.
    watcher->setFuture(inBackground([units = m_view->edited().units(), options = *m_options, stop]() -> Outcome {
        // A failure becomes a value on the worker, so both kinds of outcome reach searched() by
        // the same path.
        try {
            return options.matches(units.joined(), TextSearch::matchLimit, [&stop] { return stop->load(); });
        } catch (const TextSearch::Failure& failure) {
            return failure.kind;
        }
    }));
}

// Only asks the worker to stop, without waiting; dropping the flag makes its outcome stale at
// once.
void PreviewTextFind::stopSearch()
{
    if (m_stop)
        m_stop->store(true);
    m_stop.reset();
}

void PreviewTextFind::searched(const Outcome& outcome, bool select)
{
    if (const auto* failure = std::get_if<TextSearch::Failure::Kind>(&outcome)) {
        m_matches.clear();
        m_capped = false;
        markMatches(true);
        report(TextSearch::Failure(*failure).userText());
        return;
    }
    const auto& found = std::get<TextSearch::Found>(outcome);
    m_matches = found.ranges;
    m_capped = found.capped;
    markMatches(true);
    // A step asked for during the search takes the place of selecting the first match.
    if (m_pendingStep) {
        const bool forward = *m_pendingStep;
        m_pendingStep.reset();
        move(forward);
    } else if (select) {
        if (const std::optional<qsizetype> first = TextSearch::first(m_matches, m_view->selectedRange().first))
            show(m_matches[*first]);
    }
    report();
}

bool PreviewTextFind::move(bool forward)
{
    const auto [location, length] = m_view->selectedRange();
    const std::optional<qsizetype> next = TextSearch::step(m_matches, {location, length}, forward);
    if (!next) {
        QApplication::beep();
        return false;
    }
    show(m_matches[*next]);
    return true;
}

void PreviewTextFind::show(const TextSearch::Range& range)
{
    // Between an edit and the search that follows it, the matches are those of the older text and
    // may reach past the end.
    if (range.location + range.length <= m_view->edited().size())
        m_view->select(range.location, range.length);
}

// The find state learns of the results after the current update has finished.
void PreviewTextFind::report(const std::optional<QString>& error)
{
    if (!m_search)
        return;
    // Set only when the selection is exactly a match, and counted from 1: the match at index 0 is
    // reported as 1.
    std::optional<int> current;
    const auto [location, length] = m_view->selectedRange();
    if (const std::optional<qsizetype> index = TextSearch::first(m_matches, location);
        index && m_matches[*index] == TextSearch::Range {location, length})
        current = int(*index + 1);
    QMetaObject::invokeMethod(
        m_search,
        [search = m_search, count = int(m_matches.size()), current, capped = m_capped, error] {
            if (search)
                search->report(count, current, capped, error);
        },
        Qt::QueuedConnection);
}

// `changed` says that the matches themselves are new: the same indices may then mean other ranges,
// so the marks are set even if the indices are equal.
void PreviewTextFind::markMatches(bool changed)
{
    const qsizetype marked = std::min(m_matches.size(), markLimit);
    std::pair<qsizetype, qsizetype> range {0, 0};
    if (m_options && marked > 0) {
        // With matches at 0-3, 10-13, 20-23 and 30-33 and a view of 12 to 25, the first search
        // skips the one ending at 3 and the second stops at 30, giving the indices {1, 3}, end
        // excluded.
        const auto [from, to] = m_view->visibleRange();
        const auto begin = m_matches.cbegin();
        const auto first = std::partition_point(
            begin, begin + marked, [from = from](const TextSearch::Range& r) { return r.location + r.length <= from; });
        const auto last = std::partition_point(
            first, begin + marked, [to = to](const TextSearch::Range& r) { return r.location < to; });
        range = {first - begin, last - begin};
    }
    if (!changed && range == m_markedRange)
        return;
    // Stored before the marks are set: setting them can repaint the view, which calls back here
    // and must find nothing to do.
    m_markedRange = range;
    QTextCharFormat mark;
    mark.setBackground(QColor(255, 204, 0, 102)); // yellow at 0.4
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(range.second - range.first);
    const PositionMap& positions = m_view->positions();
    const qsizetype textEnd = m_view->edited().size();
    for (qsizetype i = range.first; i < range.second; ++i) {
        if (m_matches[i].location + m_matches[i].length > textEnd)
            continue; // found before an edit shortened the text
        QTextCursor cursor(m_view->document());
        cursor.setPosition(int(positions.toDocument(m_matches[i].location)));
        cursor.setPosition(
            int(positions.toDocument(m_matches[i].location + m_matches[i].length)), QTextCursor::KeepAnchor);
        marks.append({cursor, mark});
    }
    m_view->setExtraSelections(marks);
}

} // namespace quon
