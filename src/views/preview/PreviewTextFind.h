#pragma once

#include "core/match/TextSearch.h"
#include "model/preview/PreviewSearch.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <variant>

namespace quon {

class PreviewTextView;

// Find in the text preview: runs the query over the shown text on a worker, keeps
// the sorted matches, marks them, selects and reveals the current one, steps on
// request and reports counts to the find state. At most one search runs; a newer one
// stops it, and a result that no longer fits the text or the query is dropped. In an
// editable view the matches follow typing a moment after it pauses.
class PreviewTextFind final : public QObject {
public:
    // Marks painted at most; the rest are counted and reached by stepping.
    static constexpr qsizetype markLimit = 20'000;

    explicit PreviewTextFind(PreviewTextView* view);
    ~PreviewTextFind() override;

    // Called by every update of the view; `textReplaced` when it shows a new text.
    void update(
        PreviewSearch* search, const std::optional<TextSearch>& options, PreviewSearch::Step step, bool textReplaced);

    const QList<TextSearch::Range>& matches() const { return m_matches; }
    bool capped() const { return m_capped; }
    bool isSearching() const { return m_stop != nullptr; }
    // The marks handed to the view now: those of the visible lines.
    qsizetype visibleMarks() const { return m_markedRange.second - m_markedRange.first; }

private:
    // The matches, or what went wrong.
    using Outcome = std::variant<TextSearch::Found, TextSearch::Failure::Kind>;

    void runSearch(bool select);
    void searched(const Outcome& outcome, bool select);
    void stopSearch();
    bool move(bool forward);
    void show(const TextSearch::Range& range);
    void report(const std::optional<QString>& error = std::nullopt);
    void markMatches(bool changed);

    PreviewTextView* m_view;
    QPointer<PreviewSearch> m_search;
    std::optional<TextSearch> m_options;
    std::optional<int> m_step;
    QList<TextSearch::Range> m_matches;
    bool m_capped = false;
    // The running search's stop flag; none while no search runs.
    std::shared_ptr<std::atomic<bool>> m_stop;
    int m_textGeneration = 0;
    std::optional<bool> m_pendingStep;
    // The indices of the matches marked now, so a scroll that shows the same ones sets nothing.
    std::pair<qsizetype, qsizetype> m_markedRange {0, 0};
    QTimer m_editPause;
};

} // namespace quon
